/*
 * Checks the player's books: the balance by day, the turnover by hour and the efficiency of the
 * trains. The veteran's trains keep running here, since the tests need real earnings. The
 * newcomer's test has a world of its own, because the fixture would start it as a veteran.
 */
#include "enums/vestrel/BalanceType.h"
#include "enums/vestrel/ResourceTypes.h"
#include "support/localworld/WorldTest.h"

#include <set>

namespace localworld {
namespace {

class Finances : public WorldTest {
protected:
    void SetUp() override { start(StartState::VETERAN); }

    // Both bounds are days back from today, nearer first: 0, 0 is today and 2, 999 is everything
    // before yesterday. Outcome is zero or negative, so adding gives the net: 500 and -200 make
    // 300.
    std::int64_t result(int nearer, int farther) {
        std::int64_t sum = 0;
        for (const Value& record : call("Budget.getBalance", {nearer, farther}).items())
            sum += record["income"].toInt() + record["outcome"].toInt();
        return sum;
    }
};

TEST_F(Finances, TheWholePlayingTimeAddsUpToTheMoneyHeldAndSplitsIntoItsDays) {
    skip(26 * HOUR);
    EXPECT_EQ(result(0, 999), amount(ResourceTypes::MONEY));
    // The three ranges neither overlap nor leave a gap, so no record is counted twice or lost.
    EXPECT_EQ(result(0, 0) + result(1, 1) + result(2, 999), result(0, 999));
    EXPECT_NE(result(1, 1), 0);
    EXPECT_FALSE(call("Budget.getBalance", {0, 0}).items().empty());
    for (const Value& record : call("Budget.getBalance", {0, 0}).items()) {
        EXPECT_GE(record["income"].toInt(), 0);
        EXPECT_LE(record["outcome"].toInt(), 0);
    }
}

TEST_F(Finances, TheTurnoverHoldsTheCurrentHourAndTheTwentyFourBefore) {
    skip(30 * HOUR);
    std::set<int> hours;
    for (const Value& hour : call("Budget.GetLast24Hour").items()) {
        // The insertion reports false for an hour already in the set, so a duplicate hour fails
        // here.
        EXPECT_TRUE(hours.insert(hour["hour"].toInt()).second);
        EXPECT_GE(hour["amount"].toInt(), 0);
    }
    ASSERT_FALSE(hours.empty());
    // After 30 hours the window is full: the hours run from 0, the current one, back to -24.
    EXPECT_EQ(*hours.rbegin(), 0);
    EXPECT_EQ(*hours.begin(), -24);
}

TEST_F(Finances, TheEfficiencyTellsWhatTheTrainsEarnedInTheLastHour) {
    skip(2 * HOUR);
    const Value efficiency = call("GUI.getEfficiency");
    EXPECT_GT(efficiency["profitLastHour"].toInt(), 0);
    EXPECT_GE(efficiency["efficiency"].toInt(), 0);
    EXPECT_LE(efficiency["efficiency"].toInt(), 100);
    EXPECT_NE(refusal("Budget.getBalance", {2, 1}), -1) << "the farther day comes second";
}

TEST(NewcomerFinances, TheTurnoverCountsOnlyWhatTheTrainsEarned) {
    TestWorld newcomer;
    newcomer.start(StartState::NEWCOMER);
    const int money = newcomer.amount(ResourceTypes::MONEY);
    ASSERT_GT(money, 0);
    // The starting money and the tutorial's present are the player's, but no train brought them.
    std::int64_t others = 0;
    for (const Value& record : newcomer.call("Budget.getBalance", {0, 0}).items())
        others += record["type"].toInt() == BalanceType::OTHERS ? record["income"].toInt() : 0;
    // The whole starting money is booked as OTHERS income, yet the turnover below stays at zero.
    EXPECT_EQ(others, money);
    const Value hours = newcomer.call("Budget.GetLast24Hour");
    ASSERT_FALSE(hours.items().empty());
    for (const Value& hour : hours.items()) {
        EXPECT_EQ(hour["amount"].toInt(), 0) << hour["hour"].toInt();
        EXPECT_EQ(hour["exceedAmount"].toInt(), 0);
    }
}

} // namespace
} // namespace localworld
