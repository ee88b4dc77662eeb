/*
 * Fills the sky round the camera with birds and one aircraft, and moves them in each update. The
 * aircraft depends on the era, which may not be known when the sky is filled, so an event gives it
 * a second chance to join. The list of flyers and the children are filled and emptied together,
 * and an empty list means that no sky is up.
 */
#include "region/layer/sky/Sky.h"

#include "base/Random.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "platform/display/TextureAtlas.h"
#include "platform/window/Stage.h"
#include "region/layer/sky/SkyField.h"
#include "region/layer/sky/SkyObjects.h"

namespace {
constexpr int FLOCK_COUNT = 20;
}

Sky::Sky(Ref<TextureAtlas> atlas) : mAtlas(std::move(atlas)), mHalfExtent(skyHalfExtent()) {
    setTouchable(false);
}

void Sky::onCreate() {
    DisplayContainer::onCreate();
    core()->addEventListener(CoreEvents::EVENT_UPDATE_ERA, {this, &Sky::onEraKnown});
}

void Sky::dispose() {
    // The listener points to this object, so it has to go before the rest is torn down.
    core()->removeEventListenersOf(this);
    removeFlyingObjects();
    mAtlas = nullptr;
    DisplayContainer::dispose();
}

void Sky::showSky(bool show) {
    if (!show)
        removeFlyingObjects();
    else if (mSkyObjects.empty())
        showFlyingObjects();
    mShow = show;
}

void Sky::showFlyingObjects() {
    for (int i = 0; i < FLOCK_COUNT; ++i)
        addSkyObject(make<Birds>(randomPlace(), *mAtlas));
    addAirplane();
}

void Sky::onEraKnown() {
    // A hidden sky stays empty, and an aircraft already flying is not replaced until the sky is
    // hidden and shown again.
    if (!mSkyObjects.empty() && !mHasAirplane)
        addAirplane();
}

void Sky::addAirplane() {
    // An era below 0 counts as not known yet. The flag then stays false, and `onEraKnown` can try
    // again.
    if (const Ref<GameManager> game = core()->gameManager(); game && game->getEra() >= 0) {
        addSkyObject(make<Airplane>(randomPlace(), *mAtlas, game->getEra()));
        mHasAirplane = true;
    }
}

void Sky::removeFlyingObjects() {
    disposeChildren();
    mSkyObjects.clear();
    mHasAirplane = false;
}

void Sky::addSkyObject(const Ref<BasicSkyObject>& object) {
    mSkyObjects.push_back(object);
    addChild(object);
}

Point Sky::randomPlace() const {
    // The range is three half extents long, just the period in which flyers wrap, so they start
    // spread evenly over it.
    return {Random::shared().uniform(-mHalfExtent.x, 2 * mHalfExtent.x),
            Random::shared().uniform(-mHalfExtent.y, 2 * mHalfExtent.y)};
}

void Sky::update(double seconds, double mapScale) {
    const Ref<Stage> stage = Stage::getInstance();
    // On a stage 1920 wide, a map scale of 0.5 gives half of 3840 map pixels, which is 1920.
    const Point halfVisible = Point{double(stage->stageWidth()), double(stage->stageHeight())} / (2 * mapScale);
    for (const Ref<BasicSkyObject>& object : mSkyObjects)
        object->update(seconds, {{x(), y()}, halfVisible, mHalfExtent});
}
