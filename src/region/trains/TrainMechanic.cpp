/*
 * Stores a duration and its starting clock, so 30 seconds set 12.5 seconds ago read as 17.5; one
 * delayed call announces the end.
 */
#include "region/trains/TrainMechanic.h"

#include "region/trains/TrainClock.h"

void TrainMechanic::setMechanicDuration(int seconds) {
    mRemainingMechanic = seconds;
    mMechanicTimeSet = nowSeconds();
    if (!hasMechanic())
        return;
    releaseDelayCall();
    delayCall(timerDelayMs(seconds), mOnEnd);
}

double TrainMechanic::remainingMechanic() const {
    return mRemainingMechanic - (nowSeconds() - mMechanicTimeSet);
}
