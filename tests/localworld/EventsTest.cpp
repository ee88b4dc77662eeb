/*
 * Checks that timed events, and the reward of a won race, reach the rules they change: factory
 * output, engine price, engine speed and delivery bonus. The tests skip to an hour when the event
 * runs and find it in the client's list. They then raise a query event, whose returned copy
 * carries the answer, or make a purchase. Skipping on shows the effect or the reward gone.
 */
#include "enums/vestrel/EventEffects.h"
#include "enums/vestrel/EventType.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Players.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"
#include "localworld/world/Trains.h"
#include "rules/TrainRules.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

constexpr int CHEAPEST_ENGINE = 110100;

Value findEvent(const Value& events, int type) {
    // The first event of the type wins; without one the result is an empty Value.
    for (const Value& event : events.items()) {
        if (event["Type"].toInt() == type)
            return event;
    }
    return {};
}

TEST_F(WorldTest, TimedEventsChangeWhatFactoriesMakeAndWhatEnginesCost) {
    start(StartState::NEWCOMER);
    skip(3 * HOUR);
    const Value overtime = findEvent(call("Event.getAllEvents"), EventType::OVERTIME);
    // StartTime counts from now: zero or less means the event has begun, above zero that it is
    // still ahead. At hour 3 overtime has begun and cheap trains are ahead; at hour 7 cheap trains
    // have begun and the output factor is back to 1.
    ASSERT_LE(overtime["StartTime"].toInt(), 0) << "overtime runs in the third hour of each day";
    const int good = overtime["Resources"][0].toInt();
    const Site& maker = *world.geography().makersOf(good).front();
    EXPECT_EQ(world.raise(OutputWanted{maker}).factor, 2);
    EXPECT_GT(findEvent(call("Event.getAllEvents"), EventType::CHEAP_TRAINS)["StartTime"].toInt(), 0);

    skip(4 * HOUR);
    EXPECT_EQ(world.raise(OutputWanted{maker}).factor, 1);
    EXPECT_LE(findEvent(call("Event.getAllEvents"), EventType::CHEAP_TRAINS)["StartTime"].toInt(), 0);
    const int listPrice = world.balancing().engine(CHEAPEST_ENGINE).price;
    const int money = amount(ResourceTypes::MONEY);
    call("Train.buy", {1, std::to_string(CHEAPEST_ENGINE), Value::list(), world.get<Player>(playerId).homeTown, false});
    // The expected price comes from the same rule function and balancing constant, so a change of
    // the discount needs no change here.
    EXPECT_EQ(money - amount(ResourceTypes::MONEY),
              reducedEnginePrice(listPrice, world.balancing().constant("event_cheap_trains_effect")));
}

TEST_F(WorldTest, TrainsSlowDownOnATrackUnderWorks) {
    start(StartState::NEWCOMER);
    skip(DAY + 13 * HOUR);
    const Value works = findEvent(call("Event.getAllEvents"), EventType::MAINTENANCE);
    ASSERT_LE(works["StartTime"].toInt(), 0);
    const Track& track = world.get<Network>(playerId).tracks.front();
    EXPECT_EQ(works["Locations"], Value::list({track.from, track.to}));

    // This train is never added to the world; the query only needs its owner and its way. Its last
    // stop is one end of the track and its schedule names the other, which puts it on the track
    // under works.
    Train train;
    train.owner = playerId;
    train.lastStop = track.to;
    train.schedule = {ScheduleRow{.place = track.from}};
    const EngineSpec engine = world.balancing().engine(CHEAPEST_ENGINE);
    const int slowest = works["Effects"][EventEffects::MaxSpeed].toInt();
    // The event caps speed, so the engine must be faster than the cap for the effect to show: 60
    // under a cap of 40 gives 40, but 30 would stay 30.
    ASSERT_GT(engine.speed, slowest);
    EXPECT_EQ(world.raise(EngineTuning{train, engine}).engine.speed, slowest);
    skip(6 * HOUR);
    EXPECT_EQ(world.raise(EngineTuning{train, engine}).engine.speed, engine.speed);
}

TEST_F(WorldTest, AVeteranEarnsMoreInTheTownWhoseRaceItWon) {
    start(StartState::VETERAN);
    const Id home = world.get<Player>(playerId).homeTown;
    const Value rewards = call("GUI.get")["cityRewards"];
    ASSERT_EQ(rewards.size(), 1);
    EXPECT_EQ(rewards[0]["Location"].toString(), home);
    EXPECT_GT(rewards[0]["Amount"].toDouble(), 1);
    EXPECT_GT(rewards[0]["EndTime"].toInt(), 0);

    const int good = world.get<City>(home).required.front();
    // The bonus used for a delivery must be the very factor the client is shown.
    EXPECT_EQ(world.raise(BonusesWanted{playerId, world.geography().site(home), good}).bonuses.competitionFactor,
              rewards[0]["Amount"].toDouble());
    skip(3 * DAY);
    EXPECT_EQ(call("GUI.get")["cityRewards"].size(), 0);
}

} // namespace
} // namespace localworld
