#pragma once

#include "system/basic/RootObject.h"

/// The countdown of a bought speed boost.
class TrainBoost final : public RootObject {
public:
    /// `onEnd` runs when a countdown runs out.
    TrainBoost(int speedBoost, Callback<> onEnd) : mOnEnd(std::move(onEnd)), mSpeedBoost(speedBoost) {}

    void setBoostDuration(int seconds);
    /// Whole seconds; not above 0 once it is over.
    int remainingSpeedBoost() const;
    bool hasSpeedBoost() const { return remainingSpeedBoost() > 0; }
    /// The km/h that a boost adds.
    int speedBoost() const { return mSpeedBoost; }

private:
    Callback<> mOnEnd;
    int mSpeedBoost;
    int mRemainingBoost = 0;
    int mBoostTimeSet = 0;
};
