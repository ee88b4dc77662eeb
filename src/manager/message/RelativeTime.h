#pragma once

#include "base/Clock.h"
#include "base/Numbers.h"

/// A moment that the server gave in seconds from the time of its answer, negative in the past.
class RelativeTime {
public:
    explicit RelativeTime(int secondsFromNow = 0) : mClockSeconds(clockSeconds() + secondsFromNow) {}

    int secondsFromNow() const { return toInt32(static_cast<double>(mClockSeconds - clockSeconds())); }

private:
    static std::int64_t clockSeconds() { return nowMs() / MS_PER_SECOND; }

    std::int64_t mClockSeconds;
};
