#pragma once

#include "base/Clock.h"
#include "platform/loop/EventLoop.h"

/// Installs a manual clock for as long as it lives.
class TestClock {
public:
    TestClock() { Clock::install(&mClock); }
    ~TestClock() { Clock::install(nullptr); }

    /// Moves the clock on and runs one frame.
    void frameAfter(std::int64_t ms) {
        mClock.advance(ms);
        EventLoop::instance()->frame();
    }

private:
    ManualClock mClock;
};
