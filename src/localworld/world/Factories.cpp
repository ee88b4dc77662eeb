/*
 * Simulates the factories hour by hour: inputs are used up, output is added, and the load taken
 * away turns into growth. Growth points give the level, which in turn sets capacity and storage.
 * Only factories with a stored record take part in the hourly run; `factoryStock` works out the
 * stock of the others, and `editFactory` creates the record when one is first changed. Once a day
 * investors are paid prestige by place and share.
 */
#include "localworld/world/Factories.h"

#include "enums/vestrel/BalanceType.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "rules/InvestorRules.h"

#include <algorithm>
#include <cmath>

namespace localworld {
namespace {

constexpr int LEVELS_PER_ERA = 3;
constexpr double GROWTH_PER_BUSY_HOUR = 100;
/// The share of its capacity that a factory makes without any inputs.
constexpr double OUTPUT_WITHOUT_INPUTS = 0.5;
constexpr double INPUT_USE_PER_HOUR = 0.2;

void produce(World& world, const Site& site, Factory& factory) {
    const GoodSpec& spec = world.balancing().good(site.good);
    const double capacity = spec.hourlyOutput * world.balancing().factoryLevelFactor(factoryLevel(world, site));
    const double limit = factoryStorageLimit(world, site);

    // The scarcest input sets the supply, measured before this hour's use is taken off. With a
    // capacity of 100 and 50 of an input, `supplied` is 0.5 and the output 75, before the event's
    // factor. A factory whose good has no inputs stays at 1 and makes its full capacity.
    double supplied = 1;
    for (const int input : spec.inputs) {
        Stock& stock = factory.stocks[input];
        supplied = std::min(supplied, stock.amount / capacity);
        stock.settle(stock.amount * (1 - INPUT_USE_PER_HOUR), limit);
    }
    Stock& output = factory.stocks[site.good];
    const double factor = world.raise(OutputWanted{site}).factor;
    output.settle(output.amount + factor * capacity * std::lerp(OUTPUT_WITHOUT_INPUTS, 1.0, supplied), limit);

    // Reading the hour's load also resets it for the next hour. A load of 150 at a capacity of 100
    // gives a workload of 1.5, but growth stops at 100 points an hour.
    factory.workload = std::exchange(factory.loadedThisHour, 0) / capacity;
    factory.growthPoints += GROWTH_PER_BUSY_HOUR * std::min(factory.workload, 1.0);
}

/// The prestige that each place among the investors shows, by the highest sums first.
void rewardInvestors(World& world, const Site& site, const Factory& factory) {
    const int base = world.balancing().table("const_factories")[site.good]["prestige"].toInt();
    const int top = topInvestorPrestige(base, factoryLevel(world, site));
    const double factor = world.balancing().constant("investment_prestige_factor");
    const auto total = static_cast<double>(totalInvestments(factory));
    std::vector<std::pair<Id, std::int64_t>> ranked;
    for (const auto& [playerId, investment] : factory.investments)
        ranked.emplace_back(playerId, investment.amount);
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second; });
    for (int position = 1; const auto& [playerId, amount] : ranked) {
        // The first part depends on the investor's place, the second on the share of all
        // investments, so a large share pays on top of a high place.
        const int prestige = investorPrestige(top, factor, position++) +
                             majorityPrestige(base, investorShare(static_cast<double>(amount), total));
        grant(world, playerId, ResourceTypes::PRESTIGE, prestige, {BalanceType::FACTORIES, site.good});
    }
}

} // namespace

ON_EVENT(HourPassed, produceInFactories) {
    // Rests on the event coming at exact full hours of the world's age, so that every 24th one
    // closes a day.
    const bool newDay = (world.now() - world.startedAt()) % DAY == 0;
    for (const auto& [id, unchanged] : world.all<Factory>()) {
        Factory& factory = world.edit<Factory>(id);
        produce(world, world.geography().site(id), factory);
        if (newDay) {
            rewardInvestors(world, world.geography().site(id), factory);
            for (auto& [good, stock] : factory.stocks)
                stock.hauled.clear();
        }
    }
}

Factory& editFactory(World& world, const Site& site) {
    if (!world.find<Factory>(site.id)) {
        // Has to be read before `edit` creates the record. Without a record the factory counts as
        // full of its own good; with a fresh one it would seem empty.
        const Stock full = factoryStock(world, site, site.good);
        world.edit<Factory>(site.id).stocks[site.good] = full;
    }
    return world.edit<Factory>(site.id);
}

bool isWorking(World& world, const Site& site) {
    // The test for a city comes first, because looking up a good throws for an unknown id.
    return !site.isCity() && world.balancing().good(site.good).firstEra <= world.era();
}

bool factoryAccepts(World& world, const Site& site, int good) {
    return isWorking(world, site) && std::ranges::count(world.balancing().good(site.good).inputs, good) > 0;
}

double factoryGrowthPoints(World& world, const Site& site) {
    const GoodSpec& spec = world.balancing().good(site.good);
    const int erasAtWork = world.era() - spec.firstEra;
    // The id gives each factory a head start of its own, of up to two and a half levels.
    const double headStart = static_cast<unsigned char>(site.id.back()) % 6 / 2.0;
    // For a good of era 2 in era 4, an id ending in "7" (character code 55) adds half a level. Age
    // is then worth 6.5 levels, which makes level 7 before any busy hours.
    const double byAge = erasAtWork < 0 ? 0 : (erasAtWork * LEVELS_PER_ERA + headStart) * spec.growthPerLevel;
    // One level short of the maximum, as `factoryLevel` counts from 1.
    const double most = (world.balancing().maxFactoryLevel() - 1.0) * spec.growthPerLevel;
    return std::min(byAge + world.get<Factory>(site.id).growthPoints, most);
}

int factoryLevel(World& world, const Site& site) {
    return 1 + static_cast<int>(factoryGrowthPoints(world, site) / world.balancing().good(site.good).growthPerLevel);
}

double factoryStorageLimit(World& world, const Site& site) {
    const Balancing& tables = world.balancing();
    return std::floor(tables.good(site.good).storage * tables.factoryLevelFactor(factoryLevel(world, site)));
}

Stock factoryStock(World& world, const Site& site, int good) {
    if (const Factory* factory = world.find<Factory>(site.id))
        return stockOf(factory->stocks, good);
    const double amount = good == site.good ? factoryStorageLimit(world, site) : 0;
    return {.amount = amount, .settled = amount};
}

std::int64_t totalInvestments(const Factory& factory) {
    std::int64_t total = 0;
    for (const auto& [playerId, investment] : factory.investments)
        total += investment.amount;
    return total;
}

Id majorityHolder(World& world, const Factory& factory) {
    const std::int64_t total = totalInvestments(factory);
    std::map<Id, std::int64_t> byAssociation;
    for (const auto& [playerId, investment] : factory.investments) {
        // The total includes investors without an association, who thus raise the bar. With a
        // total of 1000, members with 300 and 200 reach it together. If two associations hold half
        // each, the one that gets there first in this loop wins, and a total of 0 gives no holder.
        const Association* association = associationOf(world, playerId);
        // Half of all investments is a majority.
        if (association && 2 * (byAssociation[association->id] += investment.amount) >= total && total > 0)
            return association->id;
    }
    return {};
}

} // namespace localworld
