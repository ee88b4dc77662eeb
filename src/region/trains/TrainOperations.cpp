/*
 * Shows or removes the flag of a waiting train, and carries out the player's orders: cancel a
 * wait, sell, or send the train to a place. Sending goes in rounds: beginDispatch fetches a fresh
 * record, sendDispatch builds a route from it and offers it to the server, and repeatDispatch
 * starts over when the time is bad. The Dispatch is copied from step to step and carries the
 * target, the callback and the count of attempts. The callback gets true once the server accepts,
 * and false when the train gives up.
 */
#include "base/GUIDUtil.h"
#include "base/Log.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/WaggonManager.h"
#include "region/Region2D.h"
#include "region/tracks/Pathfinder.h"
#include "region/trains/FXRegion.h"
#include "region/trains/Train.h"
#include "region/trains/TrainClock.h"
#include "region/trains/TrainIndicator.h"
#include "region/trains/WaitingTrainLayer.h"

#include <cmath>

// A train's flag, and what the player can have a single train do.

namespace {

constexpr int MAX_DISPATCH_ATTEMPTS = 10;
constexpr int DISPATCH_RETRY_MS = 500;
constexpr double POLL_AFTER_DISPATCH = 0.5;
/// So close to an arrival, the server may see the train at another stop than the client does.
constexpr double ARRIVING_SECONDS = 0.25;
constexpr int SCHEDULE_ACCEPTED = 1;
/// The number of the failure that asks for another try.
constexpr int TRAIN_IS_BUSY = 103;

} // namespace

/// A train on its way to being sent somewhere.
struct Train::Dispatch {
    std::string endID;
    Callback<bool> onDone;
    int attempt = 1;
};

void Train::setWaitMode() {
    const TrainIndicator::Mode mode = TrainIndicator::modeOf(*this);
    // A broken-down train shows no flag, nor does one whose mode is loading while it does not
    // wait.
    if (mTrainProperties->reliability() == 0 || (mode == TrainIndicator::LOADING_INDICATOR && !isWaiting())) {
        removeTrainIndicatorFromLayer();
        return;
    }
    // A flag that still exists is kept and only changes its mode. One that was disposed of is
    // replaced.
    if (!mTrainIndicator || mTrainIndicator->isDisposed()) {
        mTrainIndicator = make<TrainIndicator>(this);
        region()->getFX()->getWaitingTrainLayer()->addItem(mTrainIndicator);
    }
    mTrainIndicator->updateIndicatorMode(region()->getMapObject(mTrainNavigation->lastStop()));
}

void Train::stopWait() {
    if (!mTrainIndicator)
        return;
    removeTrainIndicatorFromLayer();
    updateData();
}

void Train::removeTrainIndicatorFromLayer() {
    // The member is cleared before the layer is touched, and without a flag or a layer nothing
    // more happens.
    const Ref<TrainIndicator> flag = std::exchange(mTrainIndicator, nullptr);
    if (const Ref<WaitingTrainLayer> layer = flag ? flag->ancestor<WaitingTrainLayer>() : nullptr)
        layer->removeItem(flag);
}

void Train::updateCancelCosts(const Callback<int>& callback) {
    serverCall("Train", "cancelWaitCosts", {},
               {this, [callback](const DataObject& answer) { callback(answer.value.toInt()); }});
}

void Train::cancelWait(const Callback<>& callback) {
    const auto onAnswer = [this, callback] {
        // The callback does not wait for this update, so it may still see the old record.
        updateData();
        callback();
    };
    serverCall("Train", "cancelWait", {mID}, {this, onAnswer});
}

void Train::sellTrain(const Callback<>& callback) {
    const auto onFailed = [this](const DataObject& failure) {
        mIsBeingSold = false;
        onStdFailed(failure);
    };
    // The mark is set only when the call went out, and a failure takes it back.
    if (serverCall("Train", "sellTrain", {mID}, {this, [this, callback] { onSold(callback); }}, {this, onFailed}))
        mIsBeingSold = true;
}

void Train::onSold(const Callback<>& callback) {
    showTrainNotice(SMSData::NOTIFICATION_ENGINE_SOLD);
    const Ref<CorporationManager> association = core()->corporationManager();
    if (const Ref<ChatManager> chat = core()->chatManager(); chat && association->hasCorporation())
        chat->sendInfoObject(association->getMembers(false, false), Value::record({{"text", "UPDATE_CHAINING"}}));
    const Ref<TrainManager> manager = core()->trainManager();
    // The train leaves the manager before the others are updated, and the caller hears of the sale
    // last.
    manager->removeTrain(this);
    manager->updateAll();
    callback();
}

void Train::sendToLocation(const std::string& endID, const Callback<bool>& onDone) {
    beginDispatch({.endID = endID, .onDone = onDone});
}

void Train::beginDispatch(const Dispatch& dispatch) {
    // Each round starts from a new record, because the stop that the route begins at may have
    // changed since the last one.
    updateData({this, [this, dispatch] { sendDispatch(dispatch); }},
               {this, [this, dispatch] { giveUpDispatch(dispatch); }});
}

void Train::repeatDispatch(Dispatch dispatch, int delayMs) {
    // Attempts count from 1, so the tenth is the last: a further repeat raises the count to 11 and
    // gives up.
    if (++dispatch.attempt > MAX_DISPATCH_ATTEMPTS)
        giveUpDispatch(dispatch);
    else
        delayCall(delayMs, Callback<>(this, [this, dispatch] { beginDispatch(dispatch); }));
}

void Train::giveUpDispatch(const Dispatch& dispatch) {
    logWarning("train {} could not be sent to {}", mID, dispatch.endID);
    dispatch.onDone(false);
}

void Train::sendDispatch(const Dispatch& dispatch) {
    // Measured both ways: 0.2 s before or after the arrival puts the order off, 0.3 s does not.
    if (std::abs(mTrainNavigation->arrivalTime() - nowSeconds()) < ARRIVING_SECONDS) {
        repeatDispatch(dispatch, DISPATCH_RETRY_MS);
        return;
    }
    const ScheduleRows route = routeTo(dispatch.endID);
    if (route.empty())
        return giveUpDispatch(dispatch);

    const auto onAnswer = [this, dispatch](const DataObject& answer) {
        if (!answer.value.looseEquals(SCHEDULE_ACCEPTED)) {
            repeatDispatch(dispatch, 0);
            return;
        }
        core()->waggonManager()->setWaggonsForTrain(mID);
        pollIn(POLL_AFTER_DISPATCH);
        dispatch.onDone(true);
    };
    const auto onFailed = [this, dispatch](const DataObject& failure) {
        // A busy train is tried again without telling the player. Other failures are shown and end
        // the order.
        if (failure.value["number"].toInt() == TRAIN_IS_BUSY)
            return repeatDispatch(dispatch, DISPATCH_RETRY_MS);
        onStdFailed(failure);
        giveUpDispatch(dispatch);
    };
    // A call that did not go out counts as a failure, so that the caller still gets an answer.
    if (!serverCall("Train", "setSchedule", {mID, writeScheduleRows(route)}, {this, onAnswer}, {this, onFailed}))
        giveUpDispatch(dispatch);
}

/// Empty when there is no way.
ScheduleRows Train::routeTo(const std::string& endID) const {
    const TrainNavigation& leg = *mTrainNavigation;
    if (leg.lastStop().empty() || leg.lastStop() == NIL_GUID)
        return {};
    const Ref<Pathfinder> pathfinder = core()->pathfinder();

    std::string from = leg.lastStop();
    // A train that has left cannot turn round on the track, so its route begins at the next stop
    // on its way: ahead[1] is B for a path A, B, C.
    if (toInt32(leg.startTime()) < 0) {
        if (const auto ahead = pathfinder->findPath(from, leg.nextVisibleLocation()); ahead.size() > 1)
            from = ahead[1];
    }
    // Loaded waggons are emptied first, and the way to the target then begins where the last of
    // these rows ends.
    ScheduleRows route = hasWaggonsLoaded() ? getScheduleTillEmptyWaggons() : ScheduleRows();
    const bool unloadsFirst = !route.empty();
    const std::vector<std::string> path =
        pathfinder->findPath(unloadsFirst ? route.back().targetPosition : from, endID);
    // After unloading rows the path's first stop is already in the route and is skipped. With two
    // such rows and a path C, D, E, D becomes row 2 and points to 3, and E becomes row 3, whose
    // pointer is then set to END.
    for (std::size_t step = unloadsFirst ? 1 : 0; step < path.size(); ++step)
        route.push_back({.targetPosition = path[step], .nextTarget = int(route.size()) + 1});
    if (!route.empty())
        route.back().nextTarget = ScheduleRow::END;
    return route;
}
