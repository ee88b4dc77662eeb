/*
 * Moves trains from stop to stop. An arrival wears the engine, then serves each schedule row at
 * the reached place, unloading before loading, and works out the next leg from the distance, the
 * engine's state and any boost. Loading does not hold the train in a state of its own: the waiting
 * time only pushes the departure ahead. The train's `lastStop` and `next` must be right before a
 * leg starts, as distance and travel time are taken from them.
 */
#include "localworld/world/TrainMotion.h"

#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Trade.h"
#include "rules/TrainRules.h"

#include <cmath>

namespace localworld {
namespace {

/// An engine loses this divided by its endurance for each hour of driving.
constexpr double WEAR_PER_HOUR = 120;
/// A neglected train crawls but never breaks down, so a player who stays away still earns something.
constexpr double WORST_CONDITION = 5;
constexpr double FULL_SPEED_CONDITION = 70;
constexpr double WRECK_SPEED_FACTOR = 0.4;

// The day's sum starts again at the first earning of a new day, so readers must compare
// `revenueDay` before they use it.
void noteRevenue(World& world, Train& train, int amount) {
    if (const int day = world.day(); day != train.revenueDay) {
        train.revenueDay = day;
        train.revenueOfDay = 0;
    }
    train.revenueOfDay += amount;
    train.lastHour.push_back({world.now(), amount});
    // The entry just pushed has the time `now`, so the loop stops there at the latest and the list
    // is never empty when `front` is read.
    while (train.lastHour.front().time <= world.now() - HOUR)
        train.lastHour.erase(train.lastHour.begin());
}

void unloadAt(World& world, Train& train, const Site& site, int good, int wanted) {
    const auto cargo = train.cargo.find(good);
    if (cargo == train.cargo.end())
        return;
    const int tons = std::min(wanted, cargo->second.tons);
    // The origin is looked up before the cargo entry that holds its id may be erased.
    const Site& origin = world.geography().site(cargo->second.origin);
    // Wanting 5 tons of a cargo of 3 delivers 3 and erases the entry, so no good stays aboard with
    // 0 tons.
    if ((cargo->second.tons -= tons) == 0)
        train.cargo.erase(cargo);
    noteRevenue(world, train, deliver(world, {train.owner, train.id, origin, site, good, tons}));
}

bool useLoadingToken(World& world, const Id& playerId, const Site& site) {
    const auto& tokens = site.isCity() ? world.get<City>(site.id).instantLoadingTokens
                                       : world.get<Factory>(site.id).instantLoadingTokens;
    if (const auto own = tokens.find(playerId); own == tokens.end() || own->second <= 0)
        return false;
    --editLoadingTokens(world, playerId, site);
    return true;
}

/// Gives the time that loading takes.
Time loadAt(World& world, Train& train, const Site& site, int good, int wanted) {
    // One waggon holds one ton, whatever the good, so all cargo aboard counts against the same
    // room.
    int room = engineOf(world, train).waggons;
    for (const auto& [carried, cargo] : train.cargo)
        room -= cargo.tons;
    const int tons = std::min(wanted, room);
    if (tons <= 0)
        return 0;
    // Reached only when something is loaded, so a full train uses up no token.
    const Time wait =
        useLoadingToken(world, train.owner, site) ? 0 : waitTime(world, train.owner, site).seconds() * SECOND;
    Cargo& cargo = train.cargo[good];
    // A good has one origin for all its tons: 2 tons from one site and 3 from another become 5
    // tons from the second.
    cargo = {cargo.tons + tons, site.id};
    if (!site.isCity())
        collect(world, train.owner, site, tons);
    return wait;
}

Time serveRow(World& world, Train& train, const ScheduleRow& row) {
    if (row.goods.empty())
        return 0;
    const Site& site = world.geography().site(row.place);
    // All goods are unloaded before any is loaded, because `loadAt` fills only the room that is
    // left.
    for (const auto& [good, transfer] : row.goods) {
        if (transfer.unload > 0)
            unloadAt(world, train, site, good, transfer.unload);
    }
    Time wait = 0;
    for (const auto& [good, transfer] : row.goods) {
        if (transfer.load > 0)
            wait += loadAt(world, train, site, good, transfer.load);
    }
    return wait;
}

} // namespace

void arrive(World& world, Train& train) {
    // The mechanic's end is compared with the departure, so one whose time runs out on the way
    // still spares the train the whole leg's wear.
    if (train.mechanicUntil <= train.departure) {
        const double hours = static_cast<double>(train.arrival - train.departure) / HOUR;
        const double wear = hours * WEAR_PER_HOUR / engineOf(world, train).endurance;
        train.condition = std::max(train.condition - wear, WORST_CONDITION);
    }
    // Must come before serving, since `serveAndLeave` takes only rows whose place is `lastStop`.
    train.lastStop = train.schedule[train.next].place;
    serveAndLeave(world, train, world.now());
}

void serveAndLeave(World& world, Train& train, Time readyAt) {
    // Rows may follow each other at one place, and the client takes a leg that goes nowhere for a parked train.
    while (train.schedule[train.next].place == train.lastStop) {
        const ScheduleRow& row = train.schedule[train.next];
        readyAt += serveRow(world, train, row);
        if (row.next == ScheduleRow::END) {
            // `row` refers into the schedule that `halt` clears, so it must not be read after
            // this.
            halt(train);
            return;
        }
        train.next = row.next;
    }
    startLeg(world, train, std::max(readyAt, train.blockedUntil));
}

void startLeg(World& world, Train& train, Time departure) {
    const EngineSpec engine = world.raise(EngineTuning{train, engineOf(world, train)}).engine;
    // What counts is the boost at departure: one that ends during loading gives this leg nothing.
    const double boost = train.boostUntil > departure ? world.balancing().constant("speed_boost_kmh") : 0;
    // A condition of 35 is half of the full-speed value and gives 0.7 of the speed; from 70
    // upwards nothing is lost.
    const double fitness = std::lerp(WRECK_SPEED_FACTOR, 1.0, std::min(train.condition / FULL_SPEED_CONDITION, 1.0));
    const int tiles =
        world.geography().site(train.lastStop).tilesTo(train.schedule[train.next].place) + END_TILES_PER_LEG;

    train.speed = (engine.speed * fitness + boost) / KMH_PER_MPS;
    train.departure = departure;
    // The extra millisecond puts the arrival after the departure even if the travel time rounds
    // down to 0.
    train.arrival =
        departure + 1 + fromSeconds(travelSeconds(tiles * METRES_PER_TILE, train.speed, engine.acceleration));
}

void endWait(World& world, Train& train) {
    const Time departure = std::max(world.now(), train.blockedUntil);
    // The leg is worked out anew rather than shifted, so its speed fits the boost and tuning at
    // the earlier departure.
    if (train.isRunning() && train.departure > departure)
        startLeg(world, train, departure);
}

void halt(Train& train) {
    train.schedule.clear();
    train.next = 0;
    train.cargo.clear();
    train.waggons.clear();
}

} // namespace localworld
