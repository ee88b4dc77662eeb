/*
 * Stacks flags over their stations and handles clicks on them. Adding, removing or rescaling only
 * marks the layout as stale, and the next `update` lays out all flags at once. A click on a
 * loading train's flag offers to end the wait for a price, which leads to a server call and then
 * to new data for the train; other flags open the train's details.
 */
#include "region/trains/WaitingTrainLayer.h"

#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "region/trains/TrainIndicator.h"
#include "system/UI/fxUI/FXButton.h"

#include <map>

namespace {

/// In map pixels, right of the station.
constexpr double FLAG_OFFSET_X = 40;
/// In design pixels.
constexpr double FLAG_SPACING = 77;

} // namespace

void WaitingTrainLayer::addItem(const Ref<TrainIndicator>& item) {
    mItems.push_back(item);
    addChild(item);
    updateList();
}

void WaitingTrainLayer::removeItem(const Ref<TrainIndicator>& item) {
    std::erase(mItems, item);
    kill(item);
    updateList();
}

// The argument is ignored: the scale is read from the parent, which must be set. At a parent scale
// of 0.5 the flags get 2, and so keep their size on screen.
void WaitingTrainLayer::setScale(double) {
    const Point flagScale = {1 / parent()->scaleX(), 1 / parent()->scaleY()};
    if (std::exchange(mFlagScale, flagScale) != flagScale)
        updateList();
}

void WaitingTrainLayer::layOutFlags() {
    std::map<const MapObject*, int> stackHeights;
    for (const Ref<TrainIndicator>& flag : mItems) {
        const Ref<MapObject>& station = flag->getMapObject();
        if (!station)
            continue;
        // With flags 60 high, the first at a station rises 60 and the second 60 + 77 = 137, before
        // scaling.
        const double above = flag->height() + stackHeights[station.get()]++ * FLAG_SPACING;
        flag->setScaleX(mFlagScale.x);
        flag->setScaleY(mFlagScale.y);
        flag->setX(station->getPosition().x + FLAG_OFFSET_X);
        flag->setY(station->getPosition().y - above * mFlagScale.y);
    }
}

void WaitingTrainLayer::update(double delta) {
    // From the back, as a flag may leave.
    for (std::size_t index = mItems.size(); index-- > 0;) {
        // This reference keeps the flag alive should the countdown remove it from the list.
        const Ref<TrainIndicator> flag = mItems[index];
        flag->setVisible(flag->getMapObject() && flag->getMapObject()->visible());
        flag->countDown();
    }
    // Comes after the countdowns, so that a stack closes up in the same frame in which a flag
    // leaves.
    if (std::exchange(mNeedsLayout, false))
        layOutFlags();
    FXScreen::update(delta);
}

void WaitingTrainLayer::onButtonClick(FXButton& button) {
    // In this mode the click ends here, without reaching the base class either.
    if (core()->requireHud().isWoPMode())
        return;
    if (const Ref<TrainIndicator> flag = button.parent().as<TrainIndicator>()) {
        if (flag->indicatorType() == TrainIndicator::LOADING_INDICATOR)
            offerToEndWait(flag);
        else
            flag->getTrain()->openDetails();
    }
    FXScreen::onButtonClick(button);
}

void WaitingTrainLayer::offerToEndWait(const Ref<TrainIndicator>& flag) {
    const auto pay = [this, flag](int price) { cancelWait(flag, price); };
    core()->requireHud().offerToEndWait(flag->getTrain(), flag->remainingWait(), {this, pay});
}

void WaitingTrainLayer::cancelWait(const Ref<TrainIndicator>& flag, int price) {
    // The train may have gone while the offer was open.
    if (!flag->getTrain())
        return;
    const std::string trainID = flag->getTrain()->getID();
    // Holds the ID, not the train, which is looked up again once the answer is there.
    const auto onEnded = [trainID, price](const DataObject& answer) {
        if (!answer.value)
            return;
        if (const Ref<Train> train = core()->trainManager()->getTrain(trainID)) {
            train->removeTrainIndicatorFromLayer();
            train->setData(answer.value);
        }
        // The purchase is tracked even if the train no longer exists.
        core()->trackPurchase(TrackingEvents::GOLD_TRAIN_SKIP_WAIT, price);
    };
    serverCall("Train", "cancelWait", {trainID}, {this, onEnded});
}

void WaitingTrainLayer::dispose() {
    killArray(mItems);
    FXScreen::dispose();
}
