/*
 * Checks the pure rules behind a train's schedule: how lead-in rows and looping stops become one
 * table of rows, how the two directions of a transfer are netted, and how profit is scaled to an
 * hour. The path search is a function argument, so a tiny fixed network stands in for the real one
 * and each expected table can be worked out by hand.
 */
#include "manager/train/ScheduleTable.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/train/RouteProposal.h"
#include "manager/train/ScheduleResourceData.h"

#include <gtest/gtest.h>

namespace {

constexpr int SOME_GOOD = 4;

std::vector<std::string> pathInSmallNetwork(const std::string& from, const std::string& to) {
    // Keys are the start and the end joined, so only C to F, F to D and D to F have a way. For
    // another pair the result is empty, which the builder must cope with.
    const std::map<std::string, std::vector<std::string>> paths = {
        {"CF", {"C", "X", "F"}}, {"FD", {"F", "D"}}, {"DF", {"D", "Y", "F"}}};
    return paths.contains(from + to) ? paths.at(from + to) : std::vector<std::string>();
}

} // namespace

TEST(ScheduleTable, FillsInTheWayAndClosesTheLoopAfterTheLeadIn) {
    const ScheduleRows stops = {{"F", {{SOME_GOOD, {10, 0}}}}, {"D", {{SOME_GOOD, {0, 10}}}}};
    // C leads in to F through X, and the way back from D to F adds Y. The last row targets 2, the
    // index of F, so C and X are travelled once and not repeated.
    EXPECT_EQ(buildScheduleTable({{"C"}}, stops, 40, pathInSmallNetwork),
              ScheduleRows({{"C", {}, 1},
                            {"X", {}, 2},
                            {"F", {{SOME_GOOD, {10, 0}}}, 3},
                            {"D", {{SOME_GOOD, {0, 10}}}, 4},
                            {"Y", {}, 2}}));

    // The lead-in may carry transfers too. The rows become Y, D, Y, F, D, Y, so the loop starts at
    // F with index 3, and the D of the lead-in keeps its own transfer.
    const ScheduleRows emptying = {{"Y"}, {"D", {{SOME_GOOD, {0, 3}}}}};
    const ScheduleRows table = buildScheduleTable(emptying, stops, 40, pathInSmallNetwork);
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[1].resources, emptying[1].resources);
    EXPECT_EQ(table.back().nextTarget, 3);
}

TEST(ScheduleTable, CapsPassengersOnlyAndKeepsAStopWithoutAWay) {
    // There is no way from C to Z, so Z follows directly, and as the single stop it targets
    // itself. The limit of 40 cuts passengers from 60 and 50 to 40 each but leaves the 60 of the
    // good.
    const ScheduleRows stops = {{"Z", {{SOME_GOOD, {60, 0}}, {ResourceIDs::PASSENGERS, {60, 50}}}}};
    EXPECT_EQ(buildScheduleTable({{"C"}}, stops, 40, pathInSmallNetwork),
              ScheduleRows({{"C", {}, 1}, {"Z", {{SOME_GOOD, {60, 0}}, {ResourceIDs::PASSENGERS, {40, 40}}}, 1}}));
}

TEST(ScheduleResourceData, NetsEverythingButAnExchangeOfPassengers) {
    struct Case {
        int good;
        ScheduleRow::Transfer sent;
        ScheduleRow::Transfer read;
    };
    // Only the surplus of one direction remains: 10 against 4 reads as 6 and 0. Passengers stay as
    // sent when both sides are equal, yet 30 against 20 is netted to 10 and 0.
    for (const Case& test :
         {Case{SOME_GOOD, {10, 4}, {6, 0}}, Case{SOME_GOOD, {4, 10}, {0, 6}}, Case{SOME_GOOD, {5, 5}, {0, 0}},
          Case{ResourceIDs::PASSENGERS, {30, 30}, {30, 30}}, Case{ResourceIDs::PASSENGERS, {30, 20}, {10, 0}}})
        EXPECT_EQ(ScheduleResourceData({{test.good, test.sent}}).transferOf(test.good), test.read);

    ScheduleResourceData city;
    // The sign picks the direction, and opposite amounts add up to an exchange instead of
    // cancelling to nothing.
    city.addPassengers(-30);
    city.addPassengers(30);
    EXPECT_EQ(city.transferOf(ResourceIDs::PASSENGERS), (ScheduleRow::Transfer{30, 30}));
}

TEST(RouteProposal, EarnsByTheHourAndCountsAnInstantTripAsOneSecond) {
    // 1200 earned in 1800 seconds is 1200 * 3600 / 1800 = 2400 an hour. Durations below one second
    // count as one, which also keeps zero from dividing.
    EXPECT_DOUBLE_EQ(profitPerHour(1200, 1800), 2400);
    EXPECT_DOUBLE_EQ(profitPerHour(500, 0), 500 * 3600);
    EXPECT_DOUBLE_EQ(profitPerHour(500, 0.5), 500 * 3600);
}
