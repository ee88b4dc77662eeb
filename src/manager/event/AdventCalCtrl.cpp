/*
 * Loads the calendar once, keeps its model, and moves it on from door to door. init has the
 * manager fetch the days, and onDays builds the model from them and sets a timer for the next
 * change of door. That timer sets itself again in onNewDay for as long as a door is active.
 * Opening a door goes through the manager to the server and comes back in onDoor. Other code hears
 * of changes through core events.
 */
#include "manager/event/AdventCalCtrl.h"

#include "enums/vestrel/EventType.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/event/AdventCalManager.h"
#include "manager/event/AdventCalPrizeData.h"
#include "manager/event/EventManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/AccountManager.h"
#include "utils/timer/TimerManager.h"

namespace {

/// After the end of a day, so that the next one has surely begun.
constexpr int NEW_DAY_MARGIN = 2;

Ref<EventDataEvent> adventEvent() {
    const auto events = core()->eventManager();
    return events ? events->getEventDataByType(EventType::ADVENT_CALENDAR) : nullptr;
}

} // namespace

void AdventCalCtrl::init(const Callback<>& onReady) {
    // A manager that exists already means that loading was begun, so a second call loads nothing.
    if (!adventEvent() || mManager)
        return onReady();
    mManager = make<AdventCalManager>();
    mManager->init({this, &AdventCalCtrl::onDays}, onReady);
}

void AdventCalCtrl::onDays(const std::vector<AdventCalDay>& days, const Callback<>& onReady) {
    // The event is looked up again because loading takes time and it may have ended. The start
    // then counts as 0, which makes no door active and sets no timer.
    const Ref<EventDataEvent> event = adventEvent();
    mModel = make<AdventCalModel>(days, event ? event->runningSince() : 0);
    if (mModel->activeDay())
        armNewDayTimer();
    // The event strip may have been built before the doors came in, and shows the calendar only once it has them.
    core()->dispatchEvent(CoreEvents::ADVENT_CALENDAR_UPDATE);
    onReady();
}

// Needs an active door. For the door with day 2, which ends at 259200, a call at 250000 waits 9200
// + 2 seconds.
void AdventCalCtrl::armNewDayTimer() {
    kill(mNewDayTimer);
    const int seconds = mModel->activeDay()->endTime() - mModel->runningSince() + NEW_DAY_MARGIN;
    mNewDayTimer = TimerManager::getInstance()->addTimer(seconds * 1000, {this, &AdventCalCtrl::onNewDay});
}

void AdventCalCtrl::onNewDay() {
    // Cleared first, so that armNewDayTimer does not kill the timer that is just firing. After the
    // last door nothing is armed, but the update still goes out.
    mNewDayTimer = nullptr;
    if (mModel->activeDay())
        armNewDayTimer();
    core()->dispatchEvent(CoreEvents::ADVENT_CALENDAR_UPDATE);
}

void AdventCalCtrl::openDoor(const Ref<AdventCalObjectModel>& door, const Callback<>& callback) {
    mManager->openDoor(door, {this, &AdventCalCtrl::onDoor}, callback);
}

void AdventCalCtrl::onDoor(bool opened, const Ref<AdventCalObjectModel>& door, const Callback<>& callback) {
    door->opened = opened;
    if (opened)
        core()->dispatchEvent(door->day == AdventCalModel::LAST_DAY ? CoreEvents::ADVENT_CALENDAR_OPEN_LAST_DOOR
                                                                    : CoreEvents::ADVENT_CALENDAR_OPEN_DOOR);
    // These two prizes change what other managers hold, so the lottery or the accounts are asked
    // to update.
    const auto lottery = core()->lotteryManager();
    const auto accounts = core()->accountManager();
    if (door->rewardName == AdventCalPrizeData::LOTTERY && lottery)
        lottery->updateInfo();
    else if (door->rewardName == AdventCalPrizeData::PLUS && accounts)
        accounts->updateAccounts();
    callback();
}

void AdventCalCtrl::dispose() {
    mModel = kill(mModel);
    mManager = kill(mManager);
    mNewDayTimer = kill(mNewDayTimer);
    RootObject::dispose();
}
