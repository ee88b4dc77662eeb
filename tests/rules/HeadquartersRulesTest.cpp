/*
 * Compares donationPrestige with worked ladders, in which each further position costs a fixed
 * step.
 */
#include "rules/HeadquartersRules.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HeadquartersRulesTest, LadderStepsAreAShareOfTheBaseHeldBetweenBounds) {
    const DonationPrestige values;
    struct Case {
        int level;
        std::vector<int> ladder;
    };
    // The steps are 1, 1, 2, 3 and 3.
    const Case cases[] = {
        {0, {10, 9, 8}},   {2, {30, 29, 28, 27, 26}}, {3, {40, 38, 36, 34, 32, 30}},
        {5, {60, 57, 54}}, {13, {140, 137, 134}},
    };
    for (const Case& c : cases) {
        for (int position = 0; position < std::ssize(c.ladder); ++position)
            EXPECT_EQ(donationPrestige(values, c.level, position), c.ladder[position]) << c.level << " " << position;
    }
    // Far down the step is still 3: 140 - 18 * 3 = 86.
    EXPECT_EQ(donationPrestige(values, 13, 18), 86);
}
