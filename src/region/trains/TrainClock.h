#pragma once

#include "base/Clock.h"
#include "base/Numbers.h"

/// The clock in the unit of the trains' records.
inline double nowSeconds() {
    return double(nowMs()) / MS_PER_SECOND;
}

/// A delay for a timer; what is too long for one is cut to the longest.
inline int timerDelayMs(double seconds) {
    constexpr double LONGEST = std::numeric_limits<int>::max();
    const double delay = seconds * MS_PER_SECOND;
    return toInt32(delay > LONGEST ? LONGEST : delay);
}
