#pragma once

#include "localworld/world/Stock.h"
#include "localworld/world/World.h"

namespace localworld {

/// Stored under the city's id. A city consumes part of its stocks at a fixed beat, and grows a level when it then has
/// enough of each required good.
struct City {
    int level = 1;
    Time leveledAt = 0;
    std::vector<int> required;
    std::map<int, Stock> stocks;
    bool isCapital = false;
    /// By player: each token spares a train one wait.
    std::map<Id, int> instantLoadingTokens;
    STORED(City, level, leveledAt, required, stocks, isCapital, instantLoadingTokens)
};

struct CityGrew {
    const Id& cityId;
    int level;
};

/// Raised for a city's details as a player sees them, so that features can change them.
struct TownDetailsWanted {
    const Id& playerId;
    const Id& cityId;
    Value details;
};

/// Raised at the beat of the cities' consumption, before they consume.
struct CitiesConsume {
    Time interval;
};

void foundCities(World& world);
/// Also picks the goods that the new level requires.
void setCityLevel(World& world, const Id& cityId, int level);
int maxCityLevel(World& world);
/// In the past.
Time lastConsumption(World& world);

/// A capital takes every good.
bool cityAccepts(World& world, const Id& cityId, int good);
std::vector<int> acceptedGoods(World& world, const Id& cityId);
double cityStorageLimit(World& world, const Id& cityId, int good);
/// What the supplier at that place of a good's ranking (from 0) gets when the day ends or the city grows.
int supplierPrestige(World& world, const Id& cityId, int good, int position);

} // namespace localworld
