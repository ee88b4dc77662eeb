/*
 * Checks the calculations behind the scenario tabs and the final results by calling static
 * functions with plain values, without a game or a screen. They cover the progress through the
 * eras, the choice of an era's engines and goods, the paging of the endgame list, the start times
 * of capitals, and the rules for the rating request and the gold reward.
 */
#include "screens/scenario/EndGameResults.h"
#include "screens/scenario/EndgamePrestigeConversion.h"
#include "screens/scenario/ScenarioTabEndgame.h"
#include "screens/scenario/ScenarioTabEra.h"
#include "screens/scenario/ScenarioTabOverview.h"

#include <gtest/gtest.h>

namespace {

// In seconds, like the durations and start times passed in below.
constexpr int DAY = 86400;

// The day is the number of full days plus one, capped at the era's length: 3.5 days is day 4, and
// 14 full days stay at day 14. The bar counts the current day as done and rounds down: era 2 on
// day 4 of 14 gives (2 + 4/14) / 6, or 38 percent. Past the sixth era it may exceed 100.
TEST(ScenarioOverview, TheDayCountsFromOneAndTheBarSpansTheSixEras) {
    const struct {
        int era, eraDays, runningSince, day, percent;
    } cases[] = {
        {2, 14, DAY * 7 / 2, 4, 38},
        {0, 7, 0, 1, 2},
        {3, 14, 14 * DAY, 14, 66},
        {6, 14, 0, 1, 101},
    };
    for (const auto& c : cases) {
        const auto shown = ScenarioTabOverview::eraProgress(c.era, c.eraDays, c.runningSince);
        EXPECT_EQ(shown.day, c.day) << c.era << " " << c.runningSince;
        EXPECT_EQ(shown.percent, c.percent) << c.era << " " << c.runningSince;
    }
}

TEST(ScenarioEra, AnErasEnginesComeByIdAndItsNewGoodsInTableOrder) {
    const Value trains = Value::list(
        {Value::record({{"ID", "130200"}}), Value::record({{"ID", "120300"}}), Value::record({{"ID", "130100"}})});
    // Era 2 keeps the ids that begin with 13 and sorts them, so 130100 comes before 130200
    // although the table has them reversed.
    const auto engines = ScenarioTabEra::engines(trains, 2);
    ASSERT_EQ(engines.size(), 2u);
    EXPECT_EQ(engines[0]["ID"].toInt(), 130100);
    EXPECT_EQ(engines[1]["ID"].toInt(), 130200);
    const Value factories = Value::list(
        {Value::record({{"ID", "-1"}, {"firstEra", "2"}}), Value::record({{"ID", "19"}, {"firstEra", "2"}}),
         Value::record({{"ID", "8"}, {"firstEra", "1"}}), Value::record({{"ID", "17"}, {"firstEra", "2"}})});
    // The id -1 is dropped despite its matching era, and 8 belongs to era 1. 19 stays ahead of 17
    // because goods are not sorted.
    EXPECT_EQ(ScenarioTabEra::newGoods(factories, 2), (std::vector<int>{19, 17}));
}

using Window = ScenarioTabEndgame::Window;

TEST(ScenarioEndgame, PagingMovesByFiveAndShowsAtMostFifteen) {
    Window window;
    std::vector<Window> seen;
    // The end grows by five and is cut at 23, while the start follows once more than fifteen rows
    // would show. It moves in whole fives, so the last window is {10, 23} with thirteen rows, and
    // a further step changes nothing.
    for (int step = 0; step < 5; ++step)
        seen.push_back(window = ScenarioTabEndgame::next(window, 23));
    EXPECT_EQ(seen, (std::vector<Window>{{0, 10}, {0, 15}, {5, 20}, {10, 23}, {10, 23}}));
    // Both ends move back by five, so a shortened last window keeps its thirteen rows.
    EXPECT_EQ(ScenarioTabEndgame::previous({10, 23}), (Window{5, 18}));
    EXPECT_EQ(ScenarioTabEndgame::previous({5, 20}), (Window{0, 15}));
    EXPECT_EQ(ScenarioTabEndgame::first(12), (Window{0, 12}));
    // The end is exclusive: {5, 10} is five rows with index 7 in the middle. Near either edge the
    // window shifts to stay inside the list instead of shrinking.
    EXPECT_EQ(ScenarioTabEndgame::around(7, 23), (Window{5, 10}));
    EXPECT_EQ(ScenarioTabEndgame::around(1, 23), (Window{0, 5}));
    EXPECT_EQ(ScenarioTabEndgame::around(22, 23), (Window{18, 23}));
    EXPECT_EQ(ScenarioTabEndgame::around(-1, 23), (Window{0, 5})) << "a home town that is not there";
    EXPECT_EQ(ScenarioTabEndgame::around(-1, 3), (Window{0, 3}));
}

TEST(ScenarioEndgame, TownsStartAsCapitalsInTheirRankingOnePlaceAndLevelAfterAnother) {
    Value towns = Value::list();
    for (int index = 0; index < 5; ++index)
        towns.push(Value::record({{"Id", "town" + std::to_string(index)},
                                  {"Level", index == 4 ? 18 : 20},
                                  {"LastLevelUp", 10 - index},
                                  {"ConnectedPlayer", 0}}));
    // Town3 leads as the earliest level-up among the level 20 towns. Town4 levelled up earlier
    // still, but its level of 18 puts it last. Its delay is 1800 for each of the four places
    // before it and for each of the two levels it is behind, 10800 in all, on top of the 28 days
    // that the leader waits too.
    const auto records = ScenarioTabEndgame::announcement(towns, 1000, 1800, 14, 3);
    ASSERT_EQ(records.size(), 5u);
    // Equal levels: the earlier level-up first.
    EXPECT_EQ(records[0].cityID(), "town3");
    EXPECT_EQ(records[0].startTimeDiff(), 2 * 14 * DAY);
    EXPECT_EQ(records[0].startTime(), 1000 + 2 * 14 * DAY);
    EXPECT_EQ(records[4].cityID(), "town4");
    EXPECT_EQ(records[4].startTimeDiff(), 1800 * (4 + 2) + 2 * 14 * DAY);
    EXPECT_EQ(records[4].position(), 4);
}

TEST(EndgameResults, TheRatingIsAskedForAmongTheFirstHundredOrInFirstPlace) {
    std::vector<std::string> players;
    // One player more than the limit, so that the places on both sides of it can be tried.
    for (int place = 1; place <= 101; ++place)
        players.push_back("p" + std::to_string(place));
    EXPECT_TRUE(EndGameResults::qualifiesForRating(EndGameResults::STATE_PLAYERS, players, "p100"));
    EXPECT_FALSE(EndGameResults::qualifiesForRating(EndGameResults::STATE_PLAYERS, players, "p101"));
    EXPECT_TRUE(EndGameResults::qualifiesForRating(EndGameResults::STATE_ASSOCIATIONS, {"a", "b"}, "a"));
    EXPECT_FALSE(EndGameResults::qualifiesForRating(EndGameResults::STATE_ASSOCIATIONS, {"a", "b"}, "b"));
    EXPECT_FALSE(EndGameResults::qualifiesForRating(EndGameResults::STATE_METROPOLI, {}, "a"));
    // One gold for each full thousand; the remainder is dropped.
    EXPECT_EQ(EndgamePrestigeConversion::goldReward(12500), 12);
    EXPECT_EQ(EndgamePrestigeConversion::goldReward(999), 0);
}

} // namespace
