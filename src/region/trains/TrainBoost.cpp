/*
 * Works out the remainder from the clock whenever asked, while one delayed call, renewed with each
 * positive duration, announces the end.
 */
#include "region/trains/TrainBoost.h"

#include "region/trains/TrainClock.h"

void TrainBoost::setBoostDuration(int seconds) {
    mRemainingBoost = seconds;
    mBoostTimeSet = toInt32(nowSeconds());
    if (!hasSpeedBoost())
        return;
    releaseDelayCall();
    delayCall(timerDelayMs(seconds), mOnEnd);
}

int TrainBoost::remainingSpeedBoost() const {
    return toInt32(mRemainingBoost - (nowSeconds() - mBoostTimeSet));
}
