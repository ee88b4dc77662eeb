/*
 * Checks how the rows of a title ranking are built and how its prestige is worked out, on plain
 * values without a running game. One helper builds the record that the ranking reads, and another
 * flattens the resulting rows into a string such as "b a own*". The star marks a player outside
 * the top five, so one comparison covers order, membership and marking.
 */
#include "screens/rankings/TitleRanking.h"
#include "rules/TitleRules.h"

#include <gtest/gtest.h>

namespace {

const std::string OWN = "own";

/// Leaders "a", "b", ... with the amounts given, and the player's own amount.
Value answer(std::vector<int> amounts, int ownAmount) {
    Value leaders = Value::record();
    // Letters follow the order given, not the amounts: {10, 50} makes "a" 10 and "b" 50, so a
    // sorted result reads differently from the input.
    for (char name = 'a'; int amount : amounts)
        leaders.set(std::string(1, name++), Value::record({{"Amount", amount}}));
    return Value::record({{"Leader", leaders}, {"CurrentUser", Value::record({{"Amount", ownAmount}})}});
}

std::string shown(const ValueList& rows) {
    std::string ids;
    for (const Value& row : rows)
        ids += (ids.empty() ? "" : " ") + row["userID"].toString() + (row["outOfTopFive"] ? "*" : "");
    return ids;
}

// With five leaders the amounts rank b 50, d 40, c 30, e 20, a 10, and the player's row replaces
// a. With fewer it is appended. An amount of 0 adds no row, and an answer without a leader record
// gives no rows even though the player has 5.
TEST(TitleRanking, ThePlayerBelowTheLeadersTakesOnlyAFifthLeadersPlace) {
    const struct {
        const char* name;
        Value answer;
        std::string rows;
    } cases[] = {
        {"five leaders", answer({10, 50, 30, 40, 20}, 5), "b d c e own*"},
        {"three leaders", answer({10, 30, 20}, 5), "b c a own*"},
        {"no leaders", answer({}, 5), "own*"},
        {"nothing of the player's own", answer({10, 30}, 0), "b a"},
        {"no leaders at all", Value::record({{"CurrentUser", Value::record({{"Amount", 5}})}}), ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(shown(TitleRanking::rows(each.answer, OWN)), each.rows) << each.name;

    Value withOwn = answer({10, 30}, 30);
    // The temporary Value shares its record with withOwn, so the set reaches the answer. The
    // player then ranks by the leader's amount of 20, between 30 and 10, without a star or a
    // second row.
    Value(withOwn["Leader"]).set(OWN, Value::record({{"Amount", 20}}));
    EXPECT_EQ(shown(TitleRanking::rows(withOwn, OWN)), "b own a") << "a leader keeps the place";
}

TEST(TitleRanking, TheFirstThreePlacesEarnPrestigeAndADefenderABonus) {
    // Era 2 pays three times the 100, and the places below take all, half, a fifth and nothing of
    // that.
    const int base = titleBasePrestige(100, 2);
    EXPECT_EQ(base, 300);
    EXPECT_EQ(titlePlacePrestige(base, 1), 300);
    EXPECT_EQ(titlePlacePrestige(base, 2), 150);
    EXPECT_EQ(titlePlacePrestige(base, 3), 60);
    EXPECT_EQ(titlePlacePrestige(base, 4), 0);
    EXPECT_EQ(titlePlacePrestige(base, TitleRanking::OUT_OF_TOP_FIVE), 0);
    // 50 percent of the base of 300.
    EXPECT_EQ(titleDefendingBonus(base, 50, true), 150);
    EXPECT_EQ(titleDefendingBonus(base, 50, false), 0);
    EXPECT_EQ(titleBasePrestige(100, 9), 600) << "the endgame pays as the last era";

    // The title is looked up by its resource; being listed is not enough, since resource 0 is
    // there with hasDefended at 0.
    const Value leader =
        Value::record({{"Titles", Value::list({Value::record({{"resource", 3}, {"hasDefended", 1}}),
                                               Value::record({{"resource", 0}, {"hasDefended", 0}})})}});
    EXPECT_TRUE(TitleRanking::hasDefended(leader, 3));
    EXPECT_FALSE(TitleRanking::hasDefended(leader, 0));
}

} // namespace
