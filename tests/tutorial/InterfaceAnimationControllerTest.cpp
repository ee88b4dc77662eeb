/*
 * Runs property tweens on an element against a test clock and checks the values they write, the
 * finished event and the running state. A test builds a tween, starts it and hands expectRun a
 * list of moments. For each moment the clock is moved, the tween updated by hand and the property
 * read back.
 */
#include "tutorial/InterfaceAnimationController.h"
#include "support/platform/TestClock.h"
#include "system/UI/fxUI/FXElement.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    std::int64_t afterMs;
    double value;
};

class InterfaceAnimation : public testing::Test {
protected:
    /// The property after each time, counted from the start.
    void expectRun(const Ref<InterfaceAnimationController>& tween, double (FXElement::*read)() const,
                   const std::vector<Sample>& samples) {
        std::int64_t passed = 0;
        for (const auto& [afterMs, value] : samples) {
            // The clock moves by the gap to the previous sample, so samples must ascend. A second
            // call counts from zero again: 280 and then 400 in a new call is 680 ms after the
            // start.
            clock.frameAfter(afterMs - passed);
            passed = afterMs;
            tween->update();
            EXPECT_NEAR(((*element).*read)(), value, 1e-9) << afterMs << " ms";
        }
    }

    TestClock clock;
    Ref<FXElement> element = make<FXElement>();
};

TEST_F(InterfaceAnimation, LoopingTweenSwingsForEverAndNeverFinishes) {
    const auto tween = make<InterfaceAnimationController>(element, 10, 60, 0.5, "y", true);
    bool finished = false;
    tween->addEventListener(InterfaceAnimationController::ANIMATION_FINISHED,
                            Listener::unowned([&](Event&) { finished = true; }));
    tween->start();
    // Each leg takes 500 ms, so 750 ms is halfway back from 60 to 10, at 35.
    expectRun(tween, &FXElement::y, {{250, 35}, {500, 60}, {750, 35}, {1000, 10}, {1250, 35}});
    EXPECT_FALSE(finished);
    EXPECT_TRUE(tween->running());
}

TEST_F(InterfaceAnimation, AFrameLateEndOvershootsOnceAndFinishes) {
    const auto tween = make<InterfaceAnimationController>(element, 0, 1, 0.25, "alpha");
    int finished = 0;
    tween->addEventListener(InterfaceAnimationController::ANIMATION_FINISHED,
                            Listener::unowned([&](Event&) { ++finished; }));
    tween->start();
    EXPECT_DOUBLE_EQ(element->alpha(), 0);
    // The end value is not clamped: 280 of 250 ms is 1.12 of the way.
    expectRun(tween, &FXElement::alpha, {{280, 1.12}});
    EXPECT_EQ(finished, 1);
    expectRun(tween, &FXElement::alpha, {{400, 1.12}});
    EXPECT_EQ(finished, 1);
}

TEST_F(InterfaceAnimation, FallsFromStartToEndAndStopKeepsTheValue) {
    const auto tween = make<InterfaceAnimationController>(element, 1, 0, 1, "alpha");
    tween->start();
    expectRun(tween, &FXElement::alpha, {{250, 0.75}});
    tween->stop();
    expectRun(tween, &FXElement::alpha, {{500, 0.75}});
    tween->start();
    EXPECT_DOUBLE_EQ(element->alpha(), 1);
}

TEST_F(InterfaceAnimation, WritesNothingOnceDisposed) {
    const auto tween = make<InterfaceAnimationController>(element, 0, 100, 1, "x");
    tween->start();
    tween->dispose();
    // The clock and update still run after dispose, yet x keeps its initial 0.
    expectRun(tween, &FXElement::x, {{500, 0}});
}

} // namespace
