/*
 * Lets a fixed number of clouds drift with the wind over the map and wraps them round the camera,
 * so that they never run out. Each cloud has a random speed, which also decides how strongly it
 * answers to scrolling and tilting. `showClouds` makes or disposes the whole set, and `update`
 * moves it in each step.
 */
#include "region/layer/sky/Clouds.h"

#include "base/Random.h"
#include "platform/display/TextureAtlas.h"
#include "platform/window/Stage.h"
#include "region/layer/sky/SkyField.h"

#include <fmt/format.h>

namespace {

constexpr int CLOUD_COUNT = 40;
constexpr int CLOUD_PICTURES = 2;
/// In map pixels a second.
constexpr Point CLOUD_WIND = {-30, -10};
constexpr double CLOUD_TILT_SHIFT = 250;
/// The stage height at which a cloud of average size shows its picture unscaled.
constexpr double CLOUD_STAGE_HEIGHT = 1024;

} // namespace

Cloud::Cloud(Point position, const Ref<Texture>& picture)
    : Image(picture), mPosition(position), mSpeed(Random::shared().uniform(1, 1.4)) {
    centerPivot();
    // Clouds grow with the stage: one of average size is drawn at twice its picture's size on a
    // stage 2048 high.
    setScale(Random::shared().uniform(0.5, 1.5) * Stage::getInstance()->stageHeight() / CLOUD_STAGE_HEIGHT);
}

void Cloud::update(double seconds, Point scrolled, Point tilt, Point halfExtent) {
    mPosition = mPosition + CLOUD_WIND * (seconds * mSpeed);
    // The drift itself is never wrapped; only the shown place is. At a speed of 1.2, a camera move
    // of 100 pixels shifts the cloud by 120 within the layer, the other way. Tilt does nothing at
    // a speed of 1 and most at 1.4.
    const Point shown = (mPosition + scrolled + tilt * (CLOUD_TILT_SHIFT * (mSpeed - 1))) * mSpeed;
    setPosition(wrapInto(shown.x, -halfExtent.x, 2 * halfExtent.x), wrapInto(shown.y, -halfExtent.y, 2 * halfExtent.y));
}

Clouds::Clouds(Ref<TextureAtlas> atlas) : mAtlas(std::move(atlas)) {
    setTouchable(false);
}

void Clouds::dispose() {
    mVecClouds.clear();
    mAtlas = nullptr;
    DisplayContainer::dispose();
}

void Clouds::showClouds(bool show) {
    mShow = show;
    if (!show) {
        disposeChildren();
        mVecClouds.clear();
    } else if (mVecClouds.empty()) {
        // Only an empty layer is filled, so a second call to show keeps the clouds where they are.
        const Point extent = skyHalfExtent();
        for (int i = 0; i < CLOUD_COUNT; ++i)
            addCloud({Random::shared().uniform(-extent.x, extent.x), Random::shared().uniform(-extent.y, extent.y)});
    }
}

void Clouds::addCloud(Point position) {
    const std::string name = fmt::format("Clouds{:02}_america", Random::shared().between(1, CLOUD_PICTURES));
    addChild(mVecClouds.emplace_back(make<Cloud>(position, mAtlas->getTexture(name))));
}

void Clouds::update(double seconds, Point tilt) {
    const Point halfExtent = skyHalfExtent();
    for (const Ref<Cloud>& cloud : mVecClouds)
        cloud->update(seconds, {-x(), -y()}, tilt, halfExtent);
}
