/*
 * Checks how far a train has come on a leg of sixty seconds, with and without a run-up at the
 * start.
 */
#include "region/trains/TrainNavigation.h"

#include <gtest/gtest.h>

namespace {

Ref<TrainNavigation> minuteLeg(double speedKmh, const Value& accelerationTime) {
    const auto leg = make<TrainNavigation>();
    leg->updateNavigation(Value::record({{"Speed", speedKmh / 3.6}, {"AccelerationTime", accelerationTime}}));
    leg->setOverallTime(60);
    return leg;
}

} // namespace

TEST(TrainNavigation, ALegBeginsWithARunUp) {
    const Ref<TrainNavigation> leg = minuteLeg(100, 10);
    // After the run-up the way grows by 100 a second, up to 6000 at the end. At 5 seconds it is
    // 450, short of the 500 an even pace would give.
    for (const auto& [seconds, way] : {std::pair{5, 450}, {10, 1000}, {30, 3000}, {60, 6000}}) {
        EXPECT_DOUBLE_EQ(leg->calcWay(seconds, 2), way);
        EXPECT_DOUBLE_EQ(leg->progressAfter(seconds, 2), way / 6000.0);
    }
}

TEST(TrainNavigation, OddRecordsStillGiveAPlaceOnTheLeg) {
    // Without an acceleration time the pace is even: 15 of 60 seconds make 0.25.
    EXPECT_DOUBLE_EQ(minuteLeg(100, 0)->progressAfter(15, 2), 0.25);
    EXPECT_DOUBLE_EQ(minuteLeg(100, {})->progressAfter(15, 2), 0.25);
    EXPECT_EQ(minuteLeg(100, 10)->progressAfter(-3, 2), 0);
    EXPECT_EQ(minuteLeg(0, 10)->progressAfter(59, 2), 0);
    // Even at no speed, the leg is complete once its time is up.
    EXPECT_EQ(minuteLeg(0, 0)->progressAfter(60, 2), 1);
}
