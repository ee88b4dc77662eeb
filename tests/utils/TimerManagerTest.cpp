/*
 * Checks in which frame and order timers fire, with a test clock that moves time frame by frame.
 * The `note` callback adds its timer's name to a log, which `firedAfter` hands over and empties,
 * so an expectation sees only what fired since the last one.
 */
#include "utils/timer/TimerManager.h"
#include "support/platform/TestClock.h"

#include <gtest/gtest.h>

namespace {

class TimerTest : public testing::Test {
protected:
    std::string firedAfter(int ms) {
        clock.frameAfter(ms);
        return std::exchange(fired, "");
    }

    TestClock clock;
    std::string fired;
    Ref<TimerManager> timers = TimerManager::getInstance();
    TimerCallback note = TimerCallback::unowned([this](const Value& name) { fired += name.toString(); });
};

} // namespace

TEST_F(TimerTest, FiresSingleShotsSoonestFirstThenRepeatersOncePerFrame) {
    const auto repeater = timers->addTimer(100, note, "r", true);
    const auto late = timers->addTimer(500, note, "c");
    timers->addTimer(100, note, "b");
    timers->addTimer(0, note, "a");
    EXPECT_EQ(fired, "");
    EXPECT_EQ(firedAfter(99), "a");
    // At 550 ms b and c are overdue and go in order of time; r, due at 100, comes after them and
    // only once, though five of its periods have passed.
    EXPECT_EQ(firedAfter(451), "bcr");
    EXPECT_EQ(firedAfter(99), "") << "the next delay counts from the frame that fired";
    EXPECT_EQ(firedAfter(1), "r");

    EXPECT_FALSE(timers->removeTimer(late));
    EXPECT_FALSE(timers->removeTimer(nullptr));
    EXPECT_TRUE(timers->removeTimer(repeater));
    EXPECT_EQ(firedAfter(1000), "");
}

TEST_F(TimerTest, ACallbackMayAddAndRemoveTimers) {
    // Due at 20, in the same 30 ms frame as its remover at 10, it must not fire. The timer added
    // there with no delay waits for the next frame.
    const auto victim = timers->addTimer(20, note, "removed");
    timers->addTimer(10, TimerCallback::unowned([&] {
                         timers->removeTimer(victim);
                         timers->addTimer(0, note, "added");
                     }));
    EXPECT_EQ(firedAfter(30), "");
    EXPECT_EQ(firedAfter(0), "added");
}

TEST_F(TimerTest, DisposingTheManagerInACallbackDropsEveryTimer) {
    timers->addTimer(10, TimerCallback::unowned([&] { timers->dispose(); }));
    timers->addTimer(20, note, "single");
    timers->addTimer(20, note, "repeating", true);
    EXPECT_EQ(firedAfter(30), "");
    // Asks `getInstance` anew rather than use `timers`, which holds the disposed manager.
    TimerManager::getInstance()->addTimer(0, note, "fresh");
    EXPECT_EQ(firedAfter(30), "fresh");
}
