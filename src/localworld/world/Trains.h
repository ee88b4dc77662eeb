#pragma once

#include "localworld/world/Balancing.h"
#include "localworld/world/World.h"

namespace localworld {

/// The waggons of one good that a stop empties and fills.
struct Transfer {
    int load = 0;
    int unload = 0;
    STORED(Transfer, load, unload)
};

struct ScheduleRow {
    static constexpr int END = -1;

    Id place;
    std::map<int, Transfer> goods;
    /// The row that follows.
    int next = END;
    STORED(ScheduleRow, place, goods, next)
};

using Schedule = std::vector<ScheduleRow>;

struct Cargo {
    int tons = 0;
    Id origin;
    STORED(Cargo, tons, origin)
};

struct Earning {
    Time time = 0;
    int amount = 0;
    STORED(Earning, time, amount)
};

/// Stored under its id. A running train is always on one leg: it leaves `lastStop` at `departure`, which lies ahead
/// while it is loading, and reaches the place of row `next` at `arrival`.
struct Train {
    Id id;
    Id owner;
    /// The id of the engine's skin.
    int type = 0;
    std::vector<int> upgrades;
    std::string name;
    Time boughtAt = 0;
    /// From 0 to 100.
    double condition = 100;
    bool inMuseum = false;
    /// It cannot leave before this, having come out of the museum.
    Time blockedUntil = 0;
    /// A mechanic stops the wear and a boost adds speed, each from the next leg on.
    Time mechanicUntil = 0;
    Time boostUntil = 0;

    /// Empty while it stands at `lastStop`.
    Schedule schedule;
    int next = 0;
    Id lastStop;
    Time departure = 0;
    Time arrival = 0;
    /// Of this leg, in metres a second.
    double speed = 0;
    std::map<int, Cargo> cargo;
    /// The waggons that the schedule keeps from the depot, by good.
    std::map<int, int> waggons;

    std::vector<Earning> lastHour;
    int revenueDay = 0;
    std::int64_t revenueOfDay = 0;
    /// A rival's train does not run stop by stop: its place is worked out when somebody looks.
    bool estimated = false;

    bool isRunning() const { return !schedule.empty(); }
    STORED(Train, id, owner, type, upgrades, name, boughtAt, condition, inMuseum, blockedUntil, mechanicUntil,
           boostUntil, schedule, next, lastStop, departure, arrival, speed, cargo, waggons, lastHour, revenueDay,
           revenueOfDay, estimated)
};

/// All waggons that a player owns, free or in use, stored under the player's id.
struct WaggonStock {
    std::map<int, int> owned;
    STORED(WaggonStock, owned)
};

/// Raised before each leg of a train, so that workers and events can change how its engine runs.
struct EngineTuning {
    const Train& train;
    EngineSpec engine;
};

/// A new train, standing in that city. Nothing is checked or paid.
Train& addTrain(World& world, const Id& owner, int type, const Id& city);
/// Pays the owner the system's price and removes the train; its waggons go back to the depot.
void sellTrain(World& world, const Id& playerId, const Id& trainId);
/// For writing. Refuses the call unless the train is that player's.
Train& ownTrain(World& world, const Id& playerId, const Id& trainId);
/// Oldest first.
std::vector<const Train*> trainsOf(World& world, const Id& playerId);
/// The engine's values with the train's upgrades.
EngineSpec engineOf(World& world, const Train& train);

/// The slots of the engine house that a player's trains take. Bonus engines take none.
struct SlotUse {
    int active = 0;
    int total = 0;
    int passengerEngines = 0;
    /// Bonus engines count here too, as the client counts the museum so.
    int museum = 0;
};
SlotUse slotUse(World& world, const Id& playerId);
int freeWaggons(World& world, const Id& playerId, int good);

/// The train as the client reads it.
Value trainRecord(World& world, const Train& train);

} // namespace localworld
