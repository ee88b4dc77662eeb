/*
 * Supplies the time from an installed clock or, without one, from the system's. nowMs and
 * wallNowMs ask anew on each call, so a change of clock takes effect at once.
 */
#include "base/Clock.h"

#include <chrono>

namespace {

class SystemClock final : public Clock {
public:
    std::int64_t monotonicMs() const override { return toMs(std::chrono::steady_clock::now() - mStart); }
    std::int64_t wallMs() const override { return toMs(std::chrono::system_clock::now().time_since_epoch()); }

private:
    static std::int64_t toMs(std::chrono::nanoseconds duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    }

    // Zero for monotonicMs: the moment of the first call to Clock::current, which builds the
    // single SystemClock.
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// Atomic, as other threads may read the time while a clock is being installed.
std::atomic<Clock*> sInstalledClock = nullptr;

} // namespace

Clock& Clock::current() {
    static SystemClock systemClock;
    Clock* installed = sInstalledClock;
    return installed ? *installed : systemClock;
}

void Clock::install(Clock* clock) {
    sInstalledClock = clock;
}

std::int64_t nowMs() {
    return Clock::current().monotonicMs();
}

std::int64_t wallNowMs() {
    return Clock::current().wallMs();
}
