/*
 * Checks travel times, prices, revenue and licences against results worked out by hand, mostly at
 * the edges of rounding and coupons.
 */
#include "enums/vestrel/ResourceIDs.h"
#include "rules/Competitions.h"
#include "rules/Revenue.h"
#include "rules/TrainRules.h"
#include "rules/WaggonRules.h"

#include <gtest/gtest.h>

TEST(TrainRules, TravelTimeIncludesTheAcceleration) {
    EXPECT_NEAR(travelSeconds(10 * METRES_PER_TILE, 20, 3.6), 73, 1e-9);
    // Too short to reach full speed: 3.6 km/h per second is 1 m/s², and the square root of 2 * 10
    // is 4.47.
    EXPECT_NEAR(travelSeconds(10, 20, 3.6), 4.47, 0.01);
}

TEST(TrainRules, CouponsGoToTheFirstEngineInOrderAndThenToTheDearestUpgrades) {
    const EngineOrderPrice price = priceOfOrder(
        {.amount = 2, .enginePrice = 15000, .upgradeCosts = {3000, 10000}, .trainCoupons = 1, .upgradeCoupons = 3});
    // The first engine's 3000 and 10000 take two upgrade coupons, the second's 10000 the third,
    // which leaves 3000.
    EXPECT_EQ(price.engines, 15000);
    EXPECT_EQ(price.upgrades, 3000);
    EXPECT_EQ(price.upgradeCouponsUsed, 3);
    EXPECT_EQ(priceOfOrder({.upgradeCosts = {3000, 10000}, .upgradeCoupons = 1}).upgrades, 10000);
    EXPECT_EQ(reducedEnginePrice(35000, 20), 28000);
}

TEST(WaggonRules, CouponsPayForBoughtWaggonsAndASaleBringsThreeQuartersCutTowardsZero) {
    EXPECT_EQ(waggonTradePrice(5000, 3, 1), 10000);
    EXPECT_EQ(waggonTradePrice(5000, 3, 5), 0);
    // Coupons do not touch a sale: 3 * 5000 * 0.75.
    EXPECT_EQ(waggonTradePrice(5000, -3, 2), -11250);
    EXPECT_EQ(waggonTradePrice(333, -1), -249);
    EXPECT_EQ(waggonTradePrice(45000, MAX_WAGGON_TRADE), 45'000'000);
}

TEST(Revenue, BonusesAddToGoodsAndCompoundForPassengers) {
    const DeliveryBonuses bonuses{.licence = 34, .workerPercent = 10, .buildingPercent = 10, .competitionFactor = 1.5};
    EXPECT_EQ(goodsPrice(200, bonuses).total(), 354);

    const PassengerFare fare = passengerFare(1000, -101, true, bonuses);
    EXPECT_EQ(fare.limitReached, -450);
    // The limit halves 899 to 449. Then come 10 percent of 449, 10 of 494, half of 543, and the
    // licence.
    EXPECT_EQ(fare.total(), 449 + 45 + 49 + 272 + 34);
}

TEST(Competitions, ALicenceStartsAtWholeThousandsRoundedUpAndTenfoldForPassengers) {
    EXPECT_EQ(licenceMinimumPrice(1, 340, 2, 50), 34000);
    EXPECT_EQ(licenceMinimumPrice(5, 590, 5, 50), 148000);
    // Rounding comes before the tenfold: 12100 becomes 13000, then 130000.
    EXPECT_EQ(licenceMinimumPrice(ResourceIDs::PASSENGERS, 121, 2, 50), 130000);
    EXPECT_EQ(licenceBonus(340, 0.1), 34);
    EXPECT_EQ(licenceBonus(345, 0.1), 35);
}
