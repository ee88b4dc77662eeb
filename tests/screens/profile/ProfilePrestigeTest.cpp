#include "screens/statistics/PrestigeHandler.h"

#include <gtest/gtest.h>

namespace {

Value entry(int type, int era, int amount) {
    return Value::record({{"type", type}, {"era", era}, {"amount", amount}});
}

/// Rows: station, transports, achievements, bids, investments, miscellaneous.
Value history() {
    return Value::record(
        {{"ranking", Value::record({{"4", 0}, {"0", 2}, {"8", nullptr}, {"7", 5}, {"3", 1}, {"6", 9}})},
         {"balance", Value::list({entry(BalanceType::BUILDINGS, 0, 100), entry(BalanceType::BUILDINGS, 0, 50),
                                  entry(BalanceType::BUILDINGS, 2, 30), entry(BalanceType::TRANSPORT, 2, 0),
                                  entry(BalanceType::FACTORIES, 6, 70), entry(BalanceType::CHAINING, 0, 999)})}});
}

} // namespace

TEST(ProfilePrestigeTest, AllErasSumEachCategoryAndKeepItsRank) {
    const PrestigeView view = prestigeView(ScreenData(history()), PrestigeHandler::ALL_ERAS);
    // Both station entries of the first era count, and the endgame's investments too; chaining is not shown.
    EXPECT_EQ(view.rows[0].amount, 180);
    EXPECT_EQ(view.rows[0].rank, 1);
    EXPECT_EQ(view.rows[4].amount, 70);
    EXPECT_EQ(view.total, 250);
    // Nothing earned: a dash for the amount, and still the rank.
    EXPECT_EQ(view.rows[1].amount, -1);
    EXPECT_EQ(view.rows[1].rank, 3);
    // No rank at all.
    EXPECT_EQ(view.rows[2].rank, -1);
}

TEST(ProfilePrestigeTest, AnEraShowsItsFirstEntryAndNothingWhereItHasNone) {
    const ScreenData data(history());
    const PrestigeView first = prestigeView(data, 0);
    EXPECT_EQ(first.rows[0].amount, 100);
    EXPECT_EQ(first.rows[0].rank, 1);
    EXPECT_EQ(first.rows[3].amount, -1);
    EXPECT_EQ(first.rows[3].rank, -1);
    EXPECT_EQ(first.total, 100);

    // An entry of 0 shows 0 and its rank.
    const PrestigeView third = prestigeView(data, 2);
    EXPECT_EQ(third.rows[1].amount, 0);
    EXPECT_EQ(third.rows[1].rank, 3);
    EXPECT_EQ(third.total, 30);
}

TEST(ProfilePrestigeTest, TheEraListOffersAllErasAndTheErasReached) {
    EXPECT_EQ(PrestigeHandler::offeredEras(0), 2);
    EXPECT_EQ(PrestigeHandler::offeredEras(2), 4);
    EXPECT_EQ(PrestigeHandler::offeredEras(5), 7);
    EXPECT_EQ(PrestigeHandler::offeredEras(6), 7);
}
