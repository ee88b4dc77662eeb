/*
 * Checks the race between goods and time, and the text of a duration, as pure functions of whole
 * numbers.
 */
#include "region/objects/TenderingInfoNormal.h"

#include <gtest/gtest.h>

TEST(TenderingInfoNormalTest, ProgressComparesTheDeliveredShareWithTheTimeThatHasPassed) {
    struct Case {
        int delivered, required, duration, remaining;
        int share;
        double time;
        bool behind;
    };
    // Shares are cut to whole percent: 10 of 80 is 12.5 and gives 12, 79 of 80 gives 98. Time
    // keeps its fraction. More time remaining than the duration counts as 0 passed, and zero
    // totals give 0 instead of a division by zero.
    for (const Case& test : {Case{10, 80, 1800, 1800, 12, 0, false}, Case{20, 80, 1800, 900, 25, 50, true},
                             Case{79, 80, 1800, 0, 98, 100, true}, Case{80, 80, 1800, 600, 100, 100.0 * 2 / 3, false},
                             Case{0, 80, 1800, 2400, 0, 0, false}, Case{5, 0, 0, 0, 0, 0, false}}) {
        const RaceProgress progress = raceProgress(test.delivered, test.required, test.duration, test.remaining);
        EXPECT_EQ(progress.delivered, test.share) << test.delivered << " of " << test.required;
        EXPECT_DOUBLE_EQ(progress.time, test.time) << test.remaining << " of " << test.duration;
        EXPECT_EQ(progress.isBehind(), test.behind) << test.delivered << " at " << test.remaining;
    }
}

TEST(TenderingInfoNormalTest, MinutesHaveAFractionOnlyWhereThereIsOne) {
    EXPECT_EQ(durationInMinutes(5400), "90");
    EXPECT_EQ(durationInMinutes(150), "2.5");
}
