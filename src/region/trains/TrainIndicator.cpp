/*
 * Chooses a train's flag from its museum block and its next stop, and runs the flag's countdown.
 * updateIndicatorMode records the location, the wait and its start, and showMode swaps the skin.
 * countDown then reads that state and hands over to the train at the end: through updateData after
 * a museum block, through stopWait after loading. The flag must already hang below a
 * WaitingTrainLayer when its mode is set, since that layer creates the skins.
 */
#include "region/trains/TrainIndicator.h"

#include "base/GUIDUtil.h"
#include "base/Numbers.h"
#include "region/trains/Train.h"
#include "region/trains/TrainClock.h"
#include "region/trains/WaitingTrainLayer.h"
#include "system/UI/fxUI/FXPieChart.h"

namespace {

/// The pie moves in these steps, as each change lays it out again.
constexpr double FLAG_PIE_STEPS = 360;

std::string_view flagTemplateOf(TrainIndicator::Mode mode) {
    switch (mode) {
    case TrainIndicator::MUSEUM_INDICATOR:
        return "tUITrainFlagMuseum";
    case TrainIndicator::LOADING_INDICATOR:
        return "tUITrainFlagLoading";
    default:
        return "tUITrainFlagSleeping";
    }
}

} // namespace

TrainIndicator::TrainIndicator(const Ref<Train>& train) : mTrain(train) {
    setUpdatesEveryFrame(false);
}

void TrainIndicator::dispose() {
    mTrain = nullptr;
    mMapObject = nullptr;
    mSkin = nullptr;
    mProgress = nullptr;
    FXGroup::dispose();
}

Ref<Train> TrainIndicator::getTrain() const {
    return mTrain.lock();
}

TrainIndicator::Mode TrainIndicator::modeOf(const Train& train) {
    // The museum block comes first, so a blocked train shows it even when it has a next stop.
    if (train.getRemainingMuseumTime() > 0)
        return MUSEUM_INDICATOR;
    const TrainNavigation& leg = *train.trainNavigation();
    const bool goesNowhere = leg.nextStop() == NIL_GUID || leg.nextStop() == leg.lastStop();
    return goesNowhere ? IDLE_INDICATOR : LOADING_INDICATOR;
}

void TrainIndicator::updateIndicatorMode(const Ref<MapObject>& location) {
    const Mode mode = modeOf(*getTrain());
    if (mode == mMode && location == mMapObject)
        return;
    mMapObject = location;
    mTimeToWait = mTrain->trainNavigation()->waitTime();
    mWaitStart = nowSeconds();
    showMode(mode);
}

void TrainIndicator::showMode(Mode mode) {
    const Ref<WaitingTrainLayer> layer = ancestor<WaitingTrainLayer>();
    mMode = mode;
    kill(mSkin);
    mSkin = layer->createElement(flagTemplateOf(mode));
    mProgress = dress(*this, mSkin, mTrain->getIconName());
    layer->updateList();
}

Ref<FXPieChart> TrainIndicator::dress(FXGroup& flag, const Ref<FXElement>& skin, const std::string& trainIcon) {
    skin->require("mImgPanel.mImgTrain")->setImage(trainIcon);
    flag.addChild(skin);
    flag.setWidth(skin->width());
    flag.setHeight(skin->height());
    return skin->search<FXPieChart>("mBarLoading");
}

int TrainIndicator::remainingWait() const {
    return toInt32(mTimeToWait - (nowSeconds() - mWaitStart));
}

void TrainIndicator::countDown() {
    const Ref<Train> train = getTrain();
    if (mMode == MUSEUM_INDICATOR) {
        if (const double remaining = train->getRemainingMuseumTime(); remaining > 0) {
            setWait(remaining, Train::CONST_MUSEUM_TIME);
        } else {
            // Leaving museum mode before asking for the record keeps the next call from asking
            // again, as an idle flag has no countdown.
            showMode(IDLE_INDICATOR);
            train->updateData();
        }
    } else if (mMode == LOADING_INDICATOR) {
        if (const double remaining = mTimeToWait - (nowSeconds() - mWaitStart); remaining > 0)
            setWait(remaining, mTimeToWait);
        else
            train->stopWait();
    }
}

void TrainIndicator::setWait(double remaining, double duration) {
    // Not every skin has a pie, and a hidden one needs no new layout.
    if (!mProgress || !visible())
        return;
    mProgress->setMax(FLAG_PIE_STEPS);
    // With 150 of 600 seconds left the pie stands at 90 of 360, and it moves about every 1.7
    // seconds.
    mProgress->setProgress(roundHalfUp(remaining / duration * FLAG_PIE_STEPS));
}
