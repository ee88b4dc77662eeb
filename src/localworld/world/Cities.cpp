/*
 * Runs the cities' cycle of consumption, growth and supplier rewards. `foundCities` gives each
 * city its level and sets two alarms on their beats; each alarm handler then sets its own next
 * ring. At the consumption beat a stocked city uses up part of its goods and grows if enough is
 * left, and at the end of the day its suppliers are paid. Level changes go through `setCityLevel`,
 * which keeps the level, its time and the required goods in step.
 */
#include "localworld/world/Cities.h"

#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"

#include <limits>

namespace localworld {
namespace {

constexpr size_t REQUIRED_GOODS = 4;
/// A city takes turns with the goods of its newest era that are made nearest to it.
constexpr size_t REQUIRED_CANDIDATES = 6;
constexpr int MAX_HEAD_START = 4;

Time consumptionInterval(World& world) {
    return fromSeconds(world.balancing().constant("city_consumption_update_interval"));
}

/// Every city keeps up with the times, whether or not anybody supplies it.
int minCityLevel(World& world) {
    // Past the last era the minimum stops rising. In era 2 with 5 levels per epoch it is 11.
    const int era = std::min(world.era(), world.balancing().eraCount() - 1);
    return 1 + era * static_cast<int>(world.balancing().constant("city_levels_per_epoch"));
}

std::vector<int> pickRequiredGoods(World& world, const Id& cityId, int level) {
    const Balancing& tables = world.balancing();
    std::map<int, double> distances;
    int newestEra = 0;
    // What a city accepts depends on its stored level, so `setCityLevel` writes the level before
    // it calls this.
    for (const int good : acceptedGoods(world, cityId)) {
        if (good != ResourceIDs::PASSENGERS) {
            // A good that no factory makes keeps this distance and sorts behind the others.
            distances[good] = std::numeric_limits<double>::max();
            newestEra = std::max(newestEra, tables.good(good).firstEra);
        }
    }
    std::erase_if(distances, [&](const auto& entry) { return tables.good(entry.first).firstEra < newestEra; });

    const Site& city = world.geography().site(cityId);
    std::vector<int> goods;
    for (auto& [good, distance] : distances) {
        for (const Site* factory : world.geography().makersOf(good))
            distance = std::min(distance, city.distanceTo(*factory));
        goods.push_back(good);
    }
    // The goods come in the order of their ids, and the stable sort keeps that order between
    // equally distant ones.
    std::ranges::stable_sort(goods, {}, [&](int good) { return distances[good]; });
    goods.resize(std::min(goods.size(), REQUIRED_CANDIDATES));
    // With the candidates A to F at level 3, the last five turn by two places to D, E, F, B, C,
    // and the city requires A, D, E and F.
    if (goods.size() > REQUIRED_GOODS) {
        // The nearest good stays, so that a first track is never in vain.
        std::rotate(goods.begin() + 1, goods.begin() + 1 + (level - 1) % (goods.size() - 1), goods.end());
        goods.resize(REQUIRED_GOODS);
    }
    return goods;
}

void rewardSuppliers(World& world, const Id& cityId) {
    for (const auto& [good, stock] : world.get<City>(cityId).stocks) {
        int position = 0;
        for (const Id& playerId : stock.ranking()) {
            grant(world, playerId, ResourceTypes::PRESTIGE, supplierPrestige(world, cityId, good, position++),
                  {BalanceType::TRANSPORT, good});
        }
    }
}

void consume(World& world, const Id& cityId) {
    City& city = world.edit<City>(cityId);
    for (auto& [good, stock] : city.stocks)
        stock.settle(stock.amount * (1 - world.balancing().good(good).consumption),
                     cityStorageLimit(world, cityId, good));
}

bool isSupplied(World& world, const Id& cityId, double share) {
    const City& city = world.get<City>(cityId);
    return std::ranges::all_of(city.required, [&](int good) {
        return stockOf(city.stocks, good).amount >= share * cityStorageLimit(world, cityId, good);
    });
}

} // namespace

ON_ALARM(consumeInCities) {
    world.setAlarm("consumeInCities", key, world.now() + consumptionInterval(world));
    world.raise(CitiesConsume{consumptionInterval(world)});
    // With the constant at 20, a city needs 80 percent of its storage limit in each required good,
    // measured after it has consumed.
    const double growthShare = 1 - world.balancing().constant("city_growth_minimum_resources_percent") / 100;
    const int maxLevel = maxCityLevel(world);
    for (const auto& [cityId, city] : world.all<City>()) {
        if (city.stocks.empty())
            continue;
        consume(world, cityId);
        if (city.level < maxLevel && isSupplied(world, cityId, growthShare)) {
            // Suppliers are paid before the level changes, because the new level picks its
            // required goods anew and those decide the prestige.
            rewardSuppliers(world, cityId);
            setCityLevel(world, cityId, city.level + 1);
            world.raise(CityGrew{cityId, city.level});
        }
    }
}

ON_ALARM(closeDayInCities) {
    world.setAlarm("closeDayInCities", key, world.now() + DAY);
    for (const auto& [cityId, city] : world.all<City>()) {
        // The payout has to come before the day's `hauled` entries are cleared.
        rewardSuppliers(world, cityId);
        for (auto& [good, stock] : world.edit<City>(cityId).stocks)
            stock.hauled.clear();
    }
}

ON_EVENT(EraBegan, liftCities) {
    for (const auto& [cityId, city] : world.all<City>()) {
        // Cities at or above the new era's minimum keep their level and required goods. Those
        // lifted here bring their suppliers no payout.
        if (city.level < minCityLevel(world))
            setCityLevel(world, cityId, minCityLevel(world));
    }
}

void foundCities(World& world) {
    Random random = world.random();
    for (const Site* site : world.geography().cities()) {
        setCityLevel(world, site->id, minCityLevel(world) + random.between(0, MAX_HEAD_START));
        // Has to follow `setCityLevel`, which sets this time to now. The cities then seem to have
        // reached their level between one minute and ten hours ago.
        world.edit<City>(site->id).leveledAt -= random.between(1, 600) * MINUTE;
    }
    world.setAlarm("consumeInCities", {}, world.nextBeat(consumptionInterval(world)));
    world.setAlarm("closeDayInCities", {}, world.nextBeat(DAY));
}

void setCityLevel(World& world, const Id& cityId, int level) {
    City& city = world.edit<City>(cityId);
    city.level = level;
    city.leveledAt = world.now();
    city.required = pickRequiredGoods(world, cityId, level);
}

int maxCityLevel(World& world) {
    return world.balancing().eraRow(world.era())["townMax"].toInt();
}

Time lastConsumption(World& world) {
    // If the next beat is 8 minutes off and the interval is 15 minutes, the last one was 7 minutes
    // ago.
    return world.nextBeat(consumptionInterval(world)) - consumptionInterval(world);
}

bool cityAccepts(World& world, const Id& cityId, int good) {
    const GoodSpec& spec = world.balancing().good(good);
    const City& city = world.get<City>(cityId);
    return city.isCapital || (spec.minCityLevel <= city.level && spec.firstEra <= world.era());
}

std::vector<int> acceptedGoods(World& world, const Id& cityId) {
    std::vector<int> goods;
    for (const auto& [good, spec] : world.balancing().goods()) {
        if (cityAccepts(world, cityId, good))
            goods.push_back(good);
    }
    return goods;
}

double cityStorageLimit(World& world, const Id& cityId, int good) {
    const CityLevelSpec& spec = world.balancing().cityLevel(world.get<City>(cityId).level);
    return good == ResourceIDs::PASSENGERS ? spec.passengerStorage : spec.storage;
}

int supplierPrestige(World& world, const Id& cityId, int good, int position) {
    const bool required = std::ranges::count(world.get<City>(cityId).required, good) > 0;
    // A required good pays double. With a prestige of 10 the first three suppliers get 20, 13 and
    // 10, or 10, 6 and 5 if the good is not required. The division drops fractions, and the
    // minimum of 1 still pays the places far down.
    return std::max(1, world.balancing().good(good).prestige * (required ? 4 : 2) / (position + 2));
}

} // namespace localworld
