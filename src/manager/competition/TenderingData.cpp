/*
 * Moves a competition through its statuses with a chain of timers and asks for new standings after
 * deliveries that matter. The constructor derives the first status from the server's times; after
 * that each timer advances it by one step, announces the step and arms the next timer.
 */
#include "manager/competition/TenderingData.h"

#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"

#include <algorithm>

TenderingData::TenderingData(const Value& data) : mData(data) {
    const int start = getStartTime();
    // Times are in seconds relative to the answer: 5000 is inactive, 600 is announced, and -100
    // with a duration of 600 is active. The 1.0 makes the sum a double, which cannot overflow as
    // an int could.
    mStatus = start > TIME_ANNOUNCMENT          ? STATUS_INACTIVE
              : start > 0                       ? STATUS_ANNOUNCEMENT
              : 1.0 * start + getDuration() > 0 ? STATUS_ACTIVE
                                                : STATUS_FINISHED;
    armStatusTimer(start);
}

void TenderingData::onCreate() {
    // Runs here because a virtual call in the constructor would not reach the subclass. The copy
    // keeps the argument from being mData itself while update() assigns to it. The participants
    // must be filled in before onActive() reads them.
    update(Value(mData));
    if (mStatus == STATUS_ACTIVE)
        onActive();
}

void TenderingData::update(const Value& data) {
    mData = data;
    mTimeSet = {};
}

void TenderingData::armStatusTimer(double secondsToStart) {
    if (mStatus == STATUS_FINISHED)
        return;
    // The offset from the start to the next change: an inactive record starting in 5000 seconds
    // waits 1400, an active one begun 100 seconds ago with a duration of 600 waits 500.
    const int afterStart = mStatus == STATUS_INACTIVE ? -TIME_ANNOUNCMENT
                           : mStatus == STATUS_ACTIVE ? getDuration()
                                                      : 0;
    delayCall(timerDelayOf(secondsToStart + afterStart), {this, &TenderingData::advanceStatus});
}

void TenderingData::advanceStatus() {
    // Indexed by the status being left, so the order must match the enum.
    constexpr const char* EVENT_ON_LEAVING[] = {EVENT_ANNOUNCEMENT_START, EVENT_START, EVENT_FINISH};
    const Status left = std::exchange(mStatus, static_cast<Status>(mStatus + 1));
    dispatchEvent(EVENT_ON_LEAVING[left], this);
    // A listener may have disposed of the record during the dispatch.
    if (isDisposed())
        return;
    armStatusTimer(getRemainingTimeTillStart());
    if (mStatus == STATUS_ACTIVE)
        onActive();
}

void TenderingData::listenToDeliveries(const std::string& cityID) {
    registerEventListener(core()->objectManager()->getCity(cityID), City::DELIVER_EVENT,
                          {this, &TenderingData::onDelivery});
}

void TenderingData::onDelivery(Event& event) {
    const std::string cityID = event.target().as<City>()->getID();
    const Value cargo = event.getParam()["cargo"];
    const auto isCounted = [&](const Value::Member& load) { return counts(cityID, Value(load.key).toInt()); };
    // A delivery without cargo details still leads to a refresh, as it cannot be ruled out. While
    // one is pending, further deliveries are covered by it.
    if (mIsRefreshPending || (cargo && std::ranges::none_of(cargo.members(), isCounted)))
        return;
    mIsRefreshPending = true;
    delayCall(DELIVERY_REFRESH_DELAY, {this, [this] {
                                           mIsRefreshPending = false;
                                           doDeliverCall();
                                       }});
}
