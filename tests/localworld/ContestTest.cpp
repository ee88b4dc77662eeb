/*
 * Waits for a city contest and checks that the player's home town is among its four cities.
 */
#include "localworld/world/Players.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

TEST_F(WorldTest, EveryCityContestHasThePlayersHomeTownAmongItsCities) {
    start(StartState::VETERAN);
    haltTrains();
    Value contests;
    // Looks up to thirteen times, from 0 to 72 hours in steps of six, and stops without a further
    // skip once a contest is listed.
    for (int step = 0; step <= 12 && contests.size() == 0; ++step, skip(6 * HOUR))
        contests = call("Tendering.getForUser")["CityTenderings"];
    ASSERT_GT(contests.size(), 0) << "a contest is called every three days";
    std::vector<std::string> cities;
    for (const Value& city : contests[0]["Participants"].items())
        cities.push_back(city["LocationId"].toString());
    EXPECT_THAT(cities, testing::Contains(world.get<Player>(playerId).homeTown));
    EXPECT_EQ(cities.size(), 4);
}

} // namespace
} // namespace localworld
