/*
 * Stacks the map's UI layers in one group and moves and scales them together. Each layer is a
 * child of the group and has a handler in `mLayers`, through which `setPos` passes the scale on.
 * The order of adding is the stacking order, with later layers on top.
 */
#include "region/trains/FXRegion.h"

#include "region/layer/EndgameMegacitiesLayer.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/WaitingTrainLayer.h"
#include "system/UI/fxUI/FXUI.h"

FXRegion::FXRegion(bool endgame, bool tutorial) {
    // Markers scroll with the map, off the stage and over each other.
    setProperty("lint", "offscreen overlap");
    if (tutorial)
        return;
    mRailButtonLayer = make<FXRailBuyLayer>();
    mScheduleLayer = make<FXScheduleLayer>();
    mWaitingTrainLayer = make<WaitingTrainLayer>();
    addLayer(mRailButtonLayer, {mRailButtonLayer, &FXRailBuyLayer::setScale});
    addLayer(mWaitingTrainLayer, {mWaitingTrainLayer, &WaitingTrainLayer::setScale});
    addLayer(mScheduleLayer, {mScheduleLayer, &FXScheduleLayer::setScale});
    if (endgame)
        updateEndgame();
}

void FXRegion::updateEndgame() {
    // Does nothing on a second call, nor in the tutorial, which has no rail button layer to stand
    // above.
    if (mEndgameLayer || !mRailButtonLayer)
        return;
    mEndgameLayer = make<EndgameMegacitiesLayer>();
    // Inserted right above the rail buttons, and so below the other layers; `addLayer` would put
    // it on top.
    addChildAt(mEndgameLayer, getChildIndex(mRailButtonLayer) + 1);
    mLayers.emplace_back(mEndgameLayer, &EndgameMegacitiesLayer::setScale);
}

void FXRegion::setTutorialLayer(const Ref<FXElement>& layer, const ScaleHandler& setScale) {
    mTutorialLayer = layer;
    addLayer(layer, setScale);
}

void FXRegion::addLayer(const Ref<FXElement>& layer, const ScaleHandler& setScale) {
    addChild(layer);
    mLayers.push_back(setScale);
}

void FXRegion::setPos(double x, double y, double scale) {
    const Ref<FXUI> root = FXUI::getInstance();
    // Divides out the interface's own scale: a map scale of 1.5 under a root scale of 2 sets 0.75
    // here, while the handlers get 1.5.
    setX(x / root->scaleX());
    setY(y / root->scaleY());
    setScaleX(scale / root->scaleX());
    setScaleY(scale / root->scaleY());
    for (const ScaleHandler& setScale : mLayers)
        setScale(scale);
}

void FXRegion::dispose() {
    mLayers.clear();
    mRailButtonLayer = kill(mRailButtonLayer);
    mScheduleLayer = kill(mScheduleLayer);
    mWaitingTrainLayer = kill(mWaitingTrainLayer);
    mEndgameLayer = kill(mEndgameLayer);
    mTutorialLayer = kill(mTutorialLayer);
    FXGroup::dispose();
}
