#pragma once

#include "system/basic/RootObject.h"

/// The countdown of a hired mechanic.
class TrainMechanic final : public RootObject {
public:
    /// `onEnd` runs when a countdown runs out.
    explicit TrainMechanic(Callback<> onEnd) : mOnEnd(std::move(onEnd)) {}

    void setMechanicDuration(int seconds);
    /// Seconds; not above 0 once it is over.
    double remainingMechanic() const;
    bool hasMechanic() const { return remainingMechanic() > 0; }

private:
    Callback<> mOnEnd;
    double mRemainingMechanic = 0;
    double mMechanicTimeSet = 0;
};
