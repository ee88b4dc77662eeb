/*
 * Checks the plain arithmetic behind the competition screens: the share of time elapsed, the share
 * of goods delivered and the second reward shown for a place. No game is needed, as these are
 * static functions of their arguments.
 */
#include "screens/competitions/CompetitionUtils.h"

#include "enums/vestrel/ResourceTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(CompetitionShares, TheElapsedShareRunsFromNothingBeforeTheStartToAllAfterTheEnd) {
    struct Case {
        int duration;
        int remaining;
        int share;
    };
    // With 900 of 3600 seconds left, 2700 have passed, which is 75 per cent. One second of 3600 is
    // cut to 0, values outside the span are held to 0 and 100, and a duration of zero counts as
    // over instead of dividing by zero.
    for (const Case& time : {Case{3600, 900, 75}, {3600, 4000, 0}, {3600, -10, 100}, {3600, 3599, 0}, {0, 0, 100}})
        EXPECT_EQ(CompetitionUtils::elapsedShare(time.duration, time.remaining), time.share)
            << time.duration << " s, " << time.remaining << " s left";
}

TEST(CompetitionShares, TheDeliveredShareCutsTheFractionAndNeedsARequiredAmount) {
    EXPECT_EQ(CompetitionUtils::deliveredShare(333, 1000), 33);
    EXPECT_EQ(CompetitionUtils::deliveredShare(1000, 1000), 100);
    // Unlike a duration of zero, a required amount of zero gives no share at all.
    EXPECT_EQ(CompetitionUtils::deliveredShare(50, 0), 0);
}

TEST(CompetitionShares, ThePlaceDecidesWhatOfTheSecondRewardAParticipantIsShown) {
    struct Case {
        int type;
        int place;
        // An empty optional means that no amount is shown, which is not the same as an amount of
        // zero.
        std::optional<int> amount;
        bool picture;
    };
    for (const Case& test : {Case{ResourceTypes::RESEARCH, 12, std::nullopt, false},
                             {ResourceTypes::RESEARCH, 3, 8, true},
                             {ResourceTypes::LICENCE, 1, std::nullopt, true},
                             {ResourceTypes::LICENCE, 2, std::nullopt, false},
                             {ResourceTypes::TRAIN, 1, std::nullopt, false}}) {
        const CompetitionUtils::SecondReward shown = CompetitionUtils::secondReward(test.type, 10, test.place);
        EXPECT_EQ(shown.amount, test.amount) << test.type << " at " << test.place;
        EXPECT_EQ(shown.picture, test.picture) << test.type << " at " << test.place;
    }
    EXPECT_TRUE(CompetitionUtils::secondReward(ResourceTypes::PRESTIGE, 100, 1).amount.has_value());
}

} // namespace
