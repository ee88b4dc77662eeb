/*
 * Keeps the leg from the server's records and works out how much of it is done. A record may be
 * partial: fields it lacks keep their values. progressAfter divides two results of calcWay, so
 * their unit cancels out.
 */
#include "region/trains/TrainNavigation.h"

#include "rules/TrainRules.h"

#include <algorithm>

void TrainNavigation::updateNavigation(const Value& record) {
    for (const auto& [key, field] : {std::pair{"ArrivalTime", &mArrivalTime},
                                     {"StartTime", &mStartTime},
                                     {"AccelerationTime", &mAccelerationTime},
                                     {"Speed", &mSpeedMPS}}) {
        if (record.has(key))
            *field = record[key].toNumber();
    }
    if (record.has("LastStop"))
        mLastStop = record["LastStop"].toString();
    if (record.has("NextStop"))
        mNextStop = record["NextStop"].toString();
    if (record.has("Next"))
        mNext = record["Next"].toInt();
}

double TrainNavigation::speedKMH() const {
    return roundHalfUp(mSpeedMPS * KMH_PER_MPS);
}

double TrainNavigation::calcWay(double seconds, double acceleration) const {
    const double speed = speedKMH();
    const double runUp = mAccelerationTime > 0 ? mAccelerationTime : 0;
    const double accelerating = std::min(runUp, seconds);
    // At 60 km/h, an acceleration of 5 and a run-up of 10 s, 4 s give 4 * (60 - 5 * 6) = 120. A
    // leg of 20 s gives 1200, so progress is then 0.1.
    return speed * std::max(0.0, seconds - runUp) + accelerating * (speed - acceleration * (runUp - accelerating));
}

double TrainNavigation::progressAfter(double seconds, double acceleration) const {
    if (seconds >= mOverallTime)
        return 1;
    const double progress = calcWay(seconds, acceleration) / calcWay(mOverallTime, acceleration);
    // Early in a steep run-up the way can come out negative, which counts as 0 here.
    return speedKMH() > 0 && progress > 0 ? std::min(progress, 1.0) : 0;
}
