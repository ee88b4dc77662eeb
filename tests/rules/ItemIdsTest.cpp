/*
 * Takes ids apart, builds them and matches upgrades to engines.
 */
#include "rules/ItemIds.h"

#include <gtest/gtest.h>

TEST(ItemIds, SplitGivesAnEraIndexAndCreateTakesAnEraDigit) {
    // The second digit is the era: 2 becomes index 1 here, while create takes the 2.
    EXPECT_EQ(ItemIds::split(120603), (ItemIds::Fields{1, 1, 6, 3}));
    EXPECT_EQ(ItemIds::create(1, 2, 6, 3), 120603);
    EXPECT_EQ(ItemIds::getBonusTrainID(0, false), 310100);
    EXPECT_EQ(ItemIds::getBonusTrainID(5, true), 360200);
    EXPECT_EQ(ItemIds::getCouplingID(1), 220001);
    EXPECT_EQ(ItemIds::getTrainByUpgrade(510101), 110100);
    EXPECT_EQ(ItemIds::getTrainIdBySkinID(310299), 310200);
}

TEST(ItemIds, AnUpgradeFitsOneEngineAndItsSkins) {
    // First digits pair as 1 with 2 or 4 with 5, and the next three digits must agree.
    const std::tuple<int, int, bool> cases[] = {
        {110203, 210203, true}, {110200, 220203, false}, {110100, 210001, false}, {310100, 210101, false},
        {410100, 510101, true}, {410100, 210101, false}, {115100, 215101, true},
    };
    for (const auto& [train, tech, fits] : cases)
        EXPECT_EQ(ItemIds::isTechForTrain(train, tech), fits) << train << " " << tech;
}
