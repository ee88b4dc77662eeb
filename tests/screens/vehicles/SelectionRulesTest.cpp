/*
 * Pins down the arithmetic behind choosing several trains at once: which trains fit under a limit,
 * what the trains cost in gold after coupons, and how many waggons are still to be bought for a
 * copied route. The rules are plain functions, so the tests pass in numbers and need no running
 * game.
 */
#include "screens/vehicles/multi/SelectionRules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace SelectionRules;

// A running sum begins at start, and an item is taken only if the sum stays below limit. From 900
// with limit 1000, 60 gives 960, 50 would give 1010 and is passed over, and 30 gives 990, hence
// {0, 2}. With 40.7 three times the sums are 40, 80 and 120, so the third is left out.
TEST(SelectionRulesTest, PicksWhatStaysStrictlyBelowTheLimit) {
    struct Case {
        const char* what;
        std::vector<double> costs;
        std::int64_t start;
        std::int64_t limit;
        std::vector<std::size_t> picked;
    };
    const Case cases[] = {
        {"a sale that would reach the cap is skipped, a cheaper one later is not", {60, 50, 30}, 900, 1000, {0, 2}},
        {"exactly at the cap is too much", {100}, 900, 1000, {}},
        {"each addition drops the fraction", {40.7, 40.7, 40.7}, 0, 100, {0, 1}},
        {"gold 25 at 10 a train", {10, 10, 10}, 0, 25, {0, 1}},
        {"gold 20 at 10 a train", {10, 10, 10}, 0, 20, {0}},
        {"nothing listed", {}, 0, 100, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(pickWithin(test.costs, test.start, test.limit), test.picked) << test.what;
}

// Three trains less two coupons leave one to pay at 10. With one train and five coupons the
// difference is -4, which must count as 0 and not as a refund.
TEST(SelectionRulesTest, CouponsPayForTrainsButNeverBelowNothing) {
    EXPECT_EQ(goldTotal(3, 2, 10), 10);
    EXPECT_EQ(goldTotal(2, 2, 10), 0);
    EXPECT_EQ(goldTotal(1, 5, 10), 0);
    EXPECT_EQ(goldTotal(0, 0, 10), 0);
}

// The second adopter has no coal. The expected 3 is its 6 places less the 3 free waggons; with 6
// free nothing is left to buy.
TEST(SelectionRulesTest, CountsTheWaggonsThatTheAdoptersLack) {
    constexpr int COAL = 1;
    constexpr int WOOD = 3;
    const std::vector<Adopter> adopters = {{6, {{COAL, 6}}}, {6, {{WOOD, 6}}}};
    EXPECT_EQ(missingWaggons({{COAL, 4}}, adopters, {{COAL, 3}}), (std::vector<Waggons>{{COAL, 3}}));
    // Loaded at two stops, coal is needed twice.
    EXPECT_EQ(missingWaggons({{COAL, 4}, {COAL, 2}}, adopters, {{COAL, 3}}),
              (std::vector<Waggons>{{COAL, 3}, {COAL, 3}}));
    EXPECT_TRUE(missingWaggons({{COAL, 4}}, adopters, {{COAL, 6}}).empty());
    EXPECT_TRUE(missingWaggons({{COAL, 4}}, {}, {}).empty());
}

TEST(SelectionRulesTest, PassengerCarsNeverRunShortAndDoNotOverflow) {
    constexpr int PASSENGERS = 49;
    const std::vector<Adopter> adopters = {{30, {{PASSENGERS, 30}}}, {30, {}}};
    // The free amount is the largest 32-bit integer, so adding even one to it in 32 bits would
    // overflow. The map therefore holds 64-bit counts.
    const std::map<int, std::int64_t> free = {{PASSENGERS, std::numeric_limits<std::int32_t>::max()}};
    EXPECT_TRUE(missingWaggons({{PASSENGERS, 30}}, adopters, free).empty());
}
