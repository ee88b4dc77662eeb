#pragma once

#include "base/Value.h"
#include "localworld/world/Geography.h"
#include "localworld/world/World.h"
#include "rules/Revenue.h"

// What happens at a stop, alike for cities and factories: what is taken and given, at what price and after what wait.

namespace localworld {

struct Factory;

/// Goods or passengers that a train unloads.
struct Delivery {
    const Id& playerId;
    const Id& trainId;
    /// Where they were loaded.
    const Site& origin;
    const Site& destination;
    int good;
    int tons;
};

/// Raised after each delivery, a rival's too, so keep its listeners cheap.
struct Delivered {
    const Delivery& delivery;
    int revenue;
};

/// Raised for each delivery, so that licences, workers, chains and competitions can add to the price.
struct BonusesWanted {
    const Id& playerId;
    const Site& destination;
    int good;
    DeliveryBonuses bonuses = {};
};

/// Raised for each wait, so that workers and goods chains can shorten it.
struct WaitReductionsWanted {
    const Id& playerId;
    const Site& site;
    double workerPercent = 0;
    double chainingPercent = 0;
};

/// The seconds of a loading wait after each of its stages.
struct WaitTime {
    double base = 0;
    double workload = 0;
    double demand = 0;
    double investments = 0;
    double personality = 0;
    double noob = 0;
    double majority = 0;
    double chaining = 0;

    int seconds() const { return static_cast<int>(chaining); }
    /// As the client reads it.
    Value toRecord() const;
};

bool accepts(World& world, const Site& site, int good);
bool offers(World& world, const Site& site, int good);
double storageLimit(World& world, const Site& site, int good);

/// For a ton, before the player's bonuses.
int basePrice(World& world, const Site& site, int good);
/// For a passenger, before the player's bonuses.
int baseFare(World& world, const Site& origin, const Site& destination);
/// For a ton or a passenger, with the bonuses.
int unitRevenue(World& world, const Id& playerId, const Site& origin, const Site& destination, int good);

WaitTime waitTime(World& world, const Id& playerId, const Site& site);
/// With the factory as it would be, after an investment for example.
WaitTime waitTime(World& world, const Id& playerId, const Site& site, const Factory& factory);

/// The player's instant-loading tokens at that place.
int& editLoadingTokens(World& world, const Id& playerId, const Site& site);

/// Takes goods from a factory's stock.
void collect(World& world, const Id& playerId, const Site& site, int tons);
/// Stocks the goods and pays the player. Gives the revenue.
int deliver(World& world, const Delivery& delivery);

} // namespace localworld
