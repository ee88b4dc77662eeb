#pragma once

#include "base/Clock.h"
#include "base/Numbers.h"

/// The second in which an answer arrived. The server's times are relative to it, and are counted down from here.
class ArrivalTime {
public:
    /// Whole seconds from now to the moment that the answer gave as `seconds`; negative once it is past.
    int secondsUntil(double seconds) const {
        return toInt32(static_cast<double>(mSecond) + seconds - static_cast<double>(nowMs()) / MS_PER_SECOND);
    }

private:
    std::int64_t mSecond = nowMs() / MS_PER_SECOND;
};

/// A delay for a timer: at least a millisecond, and no more than a timer can hold.
inline int timerDelayOf(double seconds) {
    constexpr double LONGEST = 0x7fffffff;
    const double ms = seconds * MS_PER_SECOND;
    return toInt32(ms > LONGEST ? LONGEST : ms > 1 ? ms : 1);
}
