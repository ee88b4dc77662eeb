#include "screens/competitions/CompetitionUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(CompetitionShares, TheElapsedShareRunsFromNothingBeforeTheStartToAllAfterTheEnd) {
    struct Case {
        int duration;
        int remaining;
        int share;
    };
    for (const Case& time : {Case{3600, 900, 75}, {3600, 4000, 0}, {3600, -10, 100}, {3600, 3599, 0}, {0, 0, 100}})
        EXPECT_EQ(CompetitionUtils::elapsedShare(time.duration, time.remaining), time.share)
            << time.duration << " s, " << time.remaining << " s left";
}

TEST(CompetitionShares, TheDeliveredShareCutsTheFractionAndNeedsARequiredAmount) {
    EXPECT_EQ(CompetitionUtils::deliveredShare(333, 1000), 33);
    EXPECT_EQ(CompetitionUtils::deliveredShare(1000, 1000), 100);
    EXPECT_EQ(CompetitionUtils::deliveredShare(50, 0), 0);
}

} // namespace
