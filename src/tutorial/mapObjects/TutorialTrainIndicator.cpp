/*
 * Dresses the flag in a skin from the map's icon layer, places it once beside the home town and
 * hands it to that layer. The set-up in onCreate needs both the layer and a living train; without
 * them the pie stays null and setWait does nothing. The train is held weakly, so the flag doesn't
 * keep it alive.
 */
#include "tutorial/mapObjects/TutorialTrainIndicator.h"

#include "region/objects/MapObject.h"
#include "region/trains/TrainIndicator.h"
#include "system/UI/fxUI/FXPieChart.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"

namespace {

/// From the home town's middle to the flag's left edge, in map pixels.
constexpr double OFFSET_X = 40;

} // namespace

TutorialTrainIndicator::TutorialTrainIndicator(const Ref<TutorialTrain>& train, const std::string& /*location*/)
    : mTrain(train) {}

void TutorialTrainIndicator::onCreate() {
    FXGroup::onCreate();
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr;
    const Ref<TutorialMapIconLayer> layer = map ? map->iconLayer() : nullptr;
    const Ref<TutorialTrain> train = mTrain.lock();
    if (!layer || !train)
        return;
    mSkin = layer->createElement(SKIN);
    mProgress = TrainIndicator::dress(*this, mSkin, train->getIconName());
    const Ref<FXUI> root = FXUI::getInstance();
    setScaleX(root->scaleX());
    setScaleY(root->scaleY());
    if (core->tutorialAccount())
        mMapObject = map->tutorialObject(core->tutorialAccount()->hometownID());
    if (mMapObject) {
        setX(mMapObject->getPosition().x + OFFSET_X);
        // Taking off the height rests the flag's lower edge on the town's y. A town at x 500 gives
        // a left edge at 540.
        setY(mMapObject->getPosition().y - height());
    }
    // The flag is added even when no home town was found, then without a position set here.
    layer->addItem(this);
}

void TutorialTrainIndicator::setWait(double progress, double duration) {
    if (!mProgress)
        return;
    // The maximum goes first, so that the value is read against the new duration: progress 5 of 20
    // leaves 15.
    mProgress->setMax(duration);
    mProgress->setProgress(duration - progress);
}

Ref<TutorialTrain> TutorialTrainIndicator::getTrain() const {
    return mTrain.lock();
}

void TutorialTrainIndicator::disabledIndicator() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr;
    // Removal from the layer also disposes the flag. Without a layer nothing else would do it, so
    // it disposes itself.
    if (const Ref<TutorialMapIconLayer> layer = map ? map->iconLayer() : nullptr)
        layer->removeItem(this);
    else
        dispose();
}

void TutorialTrainIndicator::dispose() {
    mSkin = nullptr;
    mTrain = nullptr;
    mProgress = nullptr;
    mMapObject = nullptr;
    FXGroup::dispose();
}
