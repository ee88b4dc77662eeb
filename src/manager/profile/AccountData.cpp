#include "manager/profile/AccountData.h"

#include "base/Numbers.h"

#include <algorithm>

void AccountData::update(const Value& record) {
    mType = record["type"].toInt();
    mEndTime = record["endTime"].toDouble();
    mArrival = ArrivalTime();
    releaseDelayCall();
    awaitExpiry(mEndTime);
    dispatchEvent(EVENT_ACCOUNT_UPDATE);
}

void AccountData::awaitExpiry(double seconds) {
    // A delay of many weeks does not fit its milliseconds, so a long wait is made of several.
    constexpr double LONGEST_WAIT = 20 * SECONDS_PER_DAY;
    const auto onWaited = [this, seconds] {
        if (seconds > LONGEST_WAIT)
            awaitExpiry(getRemainingTime());
        else
            dispatchEvent(EVENT_ACCOUNT_EXPIRED, this);
    };
    delayCall(std::max(1, toInt32(std::clamp(seconds, 0.0, LONGEST_WAIT) * MS_PER_SECOND)), {this, onWaited});
}

int AccountData::getRemainingTime() const {
    return mArrival.secondsUntil(mEndTime);
}
