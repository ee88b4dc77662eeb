/*
 * Builds the picture of a hidden present, centred on its place on the map, and makes the sprite
 * take the tap as one object.
 */
#include "region/layer/MinigameSearchMapSprite.h"

#include "platform/display/Image.h"
#include "system/UI/fxUI/LibraryManager.h"

namespace {

Ref<Image> centredPicture(std::string_view name, double size, bool smooth) {
    const auto picture = make<Image>(LibraryManager::getInstance()->getAsset(name));
    picture->centerPivot();
    // A picture without a width keeps its scale, as there is nothing to divide by. One 128 pixels
    // wide would get 44 / 128, about 0.34.
    if (picture->width() > 0)
        picture->setScale(size / picture->width());
    picture->setSmoothing(smooth);
    return picture;
}

} // namespace

MinigameSearchMapSprite::MinigameSearchMapSprite(const MapPresent& present, bool smooth)
    : mPresent(centredPicture(present.special ? "Icons/IcoPresentHiddenGold-128" : "Icons/IcoPresentHiddenRed-128",
                              PRESENT_SIZE, smooth)),
      mOnFound(present.onFound) {
    addChild(mPresent);
    setPosition(present.position.x, present.position.y);
}

bool MinigameSearchMapSprite::smoothing() const {
    return mPresent->smoothing();
}

Ref<DisplayObject> MinigameSearchMapSprite::hitTest(Point point) {
    // Answers with the sprite rather than the image inside, so that the finder of the hit holds
    // the object that has `reportFind`.
    return DisplayContainer::hitTest(point) ? Ref<DisplayObject>(this) : nullptr;
}
