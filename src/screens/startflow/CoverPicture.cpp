/*
 * Computes the smallest centred rectangle of fixed aspect that covers an area, and places a
 * picture by it on the stage's overlay.
 */
#include "screens/startflow/CoverPicture.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "platform/window/Stage.h"
#include "utils/Utils.h"

// A landscape area of 1600 by 900 gives a picture of 1600 by 1200 at y -150, so 150 are cut off at
// the top and bottom.
Rect coverRect(double width, double height) {
    const double aspect = Utils::isPortraitMode() ? 2.0 / 3 : 4.0 / 3;
    const double pictureWidth = std::max(width, height * aspect);
    const double pictureHeight = pictureWidth / aspect;
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

void showOverEverything(Image& picture) {
    const Ref<Stage> stage = Stage::getInstance();
    const Rect place = coverRect(stage->stageWidth(), stage->stageHeight());
    picture.setSize(place.width, place.height);
    picture.setX(place.x);
    picture.setY(place.y);
    stage->overlay()->addChild(&picture);
}
