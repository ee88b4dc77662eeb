/*
 * Checks the rules that split a train's schedule into a lead-in and a loop, and that work out its
 * load, its waggons and the stops needed to empty it. A row names a place, its loads and unloads,
 * and the index of the next row. The last row decides the loop: it begins at the row that one
 * points to.
 */
#include "region/trains/ScheduleRules.h"

#include "enums/vestrel/ResourceIDs.h"

#include <gtest/gtest.h>

namespace {

constexpr int GRAIN = ResourceIDs::CEREAL;
constexpr int TIMBER = ResourceIDs::WOOD;
constexpr int PEOPLE = ResourceIDs::PASSENGERS;

/// Delivers grain to B, and then shuttles timber from C over D to E.
const ScheduleRows FREIGHT = {
    {"A", {}, 1}, {"B", {{GRAIN, {0, 4}}}, 2},  {"C", {{TIMBER, {5, 0}}}, 3},
    {"D", {}, 4}, {"E", {{TIMBER, {0, 5}}}, 5}, {"D", {}, 2},
};

ScheduleRows freightRows(int from, int to) {
    return {FREIGHT.begin() + from, FREIGHT.begin() + to};
}

} // namespace

TEST(ScheduleRules, RowsSurviveTheWire) {
    const Value wire = writeScheduleRows(FREIGHT);
    // A row without goods travels as null and must come back as an empty set.
    EXPECT_TRUE(wire[0]["Resources"].isNull());
    EXPECT_EQ(wire[2]["Resources"][TIMBER]["Load"], 5);
    EXPECT_EQ(readScheduleRows(wire), FREIGHT);
}

TEST(ScheduleRules, BeforeItsLoopATrainCarriesWhatItStillHasToUnload) {
    const SplitSchedule split = splitSchedule(FREIGHT, {"X", 0}, false);
    EXPECT_EQ(split.toCircle, freightRows(0, 2));
    EXPECT_EQ(split.loop, freightRows(2, 6));
    EXPECT_EQ(split.load, (GoodAmounts{{GRAIN, 4}}));
    // Four units of grain fill two waggons, while five of timber need three in the next test,
    // which fits two units to a waggon, rounded up.
    EXPECT_EQ(waggonsBeforeLoop(split.toCircle), (std::vector{GRAIN, GRAIN}));
    EXPECT_EQ(emptyingRouteBeforeLoop(split.toCircle, split.load), freightRows(0, 2));
}

TEST(ScheduleRules, InItsLoopATrainCarriesWhatItHasLoadedSoFar) {
    const SchedulePlace outward{"D", 4};
    const SplitSchedule split = splitSchedule(FREIGHT, outward, false);
    EXPECT_TRUE(split.toCircle.empty());
    EXPECT_EQ(split.load, (GoodAmounts{{TIMBER, 5}}));
    EXPECT_EQ(waggonsInLoop(split.loop, outward), (std::vector{TIMBER, TIMBER, TIMBER}));
    // From D towards row 4 the five units of timber can be unloaded at E. The route is a list of
    // its own, so its target is 1 and no longer 5.
    EXPECT_EQ(emptyingRouteInLoop(split.loop, outward, split.load, false),
              (ScheduleRows{{"E", {{TIMBER, {0, 5}}}, 1}}));

    const SchedulePlace homeward{"D", 2};
    // After E the sum is 5 - 5 = 0; the good stays listed with 0 but takes no waggon.
    EXPECT_EQ(splitSchedule(FREIGHT, homeward, false).load, (GoodAmounts{{TIMBER, 0}}));
    EXPECT_TRUE(waggonsInLoop(split.loop, homeward).empty());
    EXPECT_TRUE(waggonsInLoop(split.loop, {"B", 2}).empty()) << "it has not served a row of the loop yet";
}

TEST(ScheduleRules, AOneWayTripHasNoLoopAndOddNumbersDoNoHarm) {
    ScheduleRows trip = FREIGHT;
    trip.back().nextTarget = ScheduleRow::END;
    const SplitSchedule split = splitSchedule(trip, {"B", 2}, false);
    EXPECT_TRUE(split.loop.empty());
    // Without a loop, what remains is everything from the next target to the end, here from row 2.
    EXPECT_EQ(split.toCircle, ScheduleRows(trip.begin() + 2, trip.end()));

    // A last target outside the rows counts as no loop. A start of -7 gives the whole trip and one
    // of 99 gives nothing.
    trip.back().nextTarget = 99;
    EXPECT_EQ(splitSchedule(trip, {"B", -7}, false).toCircle, trip);
    EXPECT_TRUE(splitSchedule(trip, {"B", 99}, false).toCircle.empty());
}

TEST(ScheduleRules, PassengersRidePastTheEndOfTheLoop) {
    const ScheduleRows loop = {{"A", {{PEOPLE, {6, 4}}}, 1}, {"M", {}, 2}, {"B", {{PEOPLE, {4, 6}}}, 3}, {"M", {}, 0}};
    const SchedulePlace atB{"B", 3};
    const GoodAmounts load = splitSchedule(loop, atB, true).load;
    // Four passengers boarded at B and are aboard. A plain running sum over A and B, 6 - 4 + 4 -
    // 6, would give 0.
    EXPECT_EQ(load, (GoodAmounts{{PEOPLE, 4}}));
    // They leave at A, beyond the last row, so the route wraps round to the start of the loop and
    // drops the loading there.
    EXPECT_EQ(emptyingRouteInLoop(loop, atB, load, true), (ScheduleRows{{"M", {}, 1}, {"A", {{PEOPLE, {0, 4}}}, 2}}));
}
