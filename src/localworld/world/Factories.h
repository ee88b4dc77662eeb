#pragma once

#include "localworld/world/Geography.h"
#include "localworld/world/Stock.h"
#include "localworld/world/World.h"

namespace localworld {

struct Investment {
    int count = 0;
    std::int64_t amount = 0;
    STORED(Investment, count, amount)
};

/// Stored under the factory's id once somebody has dealt with it; change it through `editFactory`. Every hour it uses
/// up inputs, produces, and grows by its workload. Its stock never stops a train: a low one makes the wait longer.
struct Factory {
    /// Earned by work, on top of what the factory has by its age.
    double growthPoints = 0;
    /// The share of the hourly capacity that was taken away in the last hour.
    double workload = 0;
    double loadedThisHour = 0;
    /// Its own good and its inputs.
    std::map<int, Stock> stocks;
    std::map<Id, Investment> investments;
    /// By player: each token spares a train one wait.
    std::map<Id, int> instantLoadingTokens;
    STORED(Factory, growthPoints, workload, loadedThisHour, stocks, investments, instantLoadingTokens)
};

/// Raised for each factory at each hour, so that world events can change what it makes.
struct OutputWanted {
    const Site& site;
    double factor = 1;
};

Factory& editFactory(World& world, const Site& site);
/// A factory of a later era is still a village.
bool isWorking(World& world, const Site& site);
bool factoryAccepts(World& world, const Site& site, int good);
double factoryGrowthPoints(World& world, const Site& site);
int factoryLevel(World& world, const Site& site);
double factoryStorageLimit(World& world, const Site& site);
/// The stock of its own good or of an input. A factory that nobody has dealt with is full of its own.
Stock factoryStock(World& world, const Site& site, int good);
std::int64_t totalInvestments(const Factory& factory);
/// The association whose members hold more than half of the investments; empty when there is none.
Id majorityHolder(World& world, const Factory& factory);

} // namespace localworld
