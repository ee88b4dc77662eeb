/*
 * Works out prices, fares and loading waits at a stop and moves goods in and out of its stock.
 * Most functions take a site of either kind and branch on whether it is a city, since cities and
 * factories are stored separately. Bonuses and wait reductions come from events: each is raised
 * with empty fields, and the listeners' entries are read from the event that comes back. Prices
 * and waits use the settled stock, while collecting and delivering change the current amount.
 */
#include "localworld/world/Trade.h"

#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Station.h"

#include <cmath>

namespace localworld {
namespace {

constexpr double FIRST_ERA_WAIT = 40;
constexpr double WAIT_PER_ERA = 10;
constexpr double CITY_WAIT = 30;
constexpr double MAX_WORKLOAD = 4;
constexpr double WAIT_FACTOR_WHEN_EMPTY = 1.25;
constexpr double WAIT_FACTOR_WHEN_FULL = 0.75;
/// The share of the wait that is saved by holding all investments, by being new, and by the association's majority.
constexpr double INVESTOR_SAVING = 0.4;
constexpr double NOOB_SAVING = 0.5;
constexpr double MAJORITY_SAVING = 0.25;
/// A journey of this many tiles costs one standard fare on top of the half that every journey costs.
constexpr double STANDARD_JOURNEY_TILES = 30;

// A city's wait ignores workload, demand and shares, so the first four stages stay at 30 seconds.
// Workers shorten it from the fifth stage on: 20 percent leaves 24 seconds.
WaitTime cityWait(World& world, const Id& playerId, const Site& site) {
    const double workerPercent = world.raise(WaitReductionsWanted{playerId, site}).workerPercent;
    const double wait = CITY_WAIT * (1 - workerPercent / 100);
    return {CITY_WAIT, CITY_WAIT, CITY_WAIT, CITY_WAIT, wait, wait, wait, wait};
}

} // namespace

// Each stage is cut to whole seconds by itself. The workload is sent under two keys, and the final
// value is the last stage.
Value WaitTime::toRecord() const {
    const auto whole = [](double seconds) { return static_cast<int>(seconds); };
    return Value::record({{"base", whole(base)},
                          {"workload", whole(workload)},
                          {"utilisation", whole(workload)},
                          {"demand", whole(demand)},
                          {"investments", whole(investments)},
                          {"personality", whole(personality)},
                          {"noob", whole(noob)},
                          {"50p", whole(majority)},
                          {"chaining", whole(chaining)},
                          {"final", seconds()}});
}

bool accepts(World& world, const Site& site, int good) {
    return site.isCity() ? cityAccepts(world, site.id, good) : factoryAccepts(world, site, good);
}

// A city offers nothing but passengers, and a factory only its own good while it works.
bool offers(World& world, const Site& site, int good) {
    return site.isCity() ? good == ResourceIDs::PASSENGERS : good == site.good && isWorking(world, site);
}

double storageLimit(World& world, const Site& site, int good) {
    return site.isCity() ? cityStorageLimit(world, site.id, good) : factoryStorageLimit(world, site);
}

// For a good worth 100, an empty factory pays 120 and a full one 90. A city multiplies this by the
// factor of its level. The good's minimum price is the floor, and fractions are dropped.
int basePrice(World& world, const Site& site, int good) {
    const GoodSpec& spec = world.balancing().good(good);
    const auto& stocks = site.isCity() ? world.get<City>(site.id).stocks : world.get<Factory>(site.id).stocks;
    const double wealth = site.isCity() ? world.balancing().cityLevel(world.get<City>(site.id).level).priceFactor : 1;
    const double price = spec.basePrice * wealth * stockOf(stocks, good).priceFactor(storageLimit(world, site, good));
    return static_cast<int>(std::max(price, spec.minimumPrice));
}

int baseFare(World& world, const Site& origin, const Site& destination) {
    const double standard = world.balancing().constant("passenger_standard_prize") * (1 + world.era());
    const double wealth = world.balancing().cityLevel(world.get<City>(destination.id).level).priceFactor;
    // 30 tiles give 0.5 + 1 = 1.5 standard fares. A passenger brought back to the place of origin
    // pays nothing, whatever the bonuses of the destination.
    const double journey = &origin == &destination ? 0 : 0.5 + origin.distanceTo(destination) / STANDARD_JOURNEY_TILES;
    return static_cast<int>(standard * wealth * journey);
}

int unitRevenue(World& world, const Id& playerId, const Site& origin, const Site& destination, int good) {
    DeliveryBonuses bonuses = world.raise(BonusesWanted{playerId, destination, good}).bonuses;
    if (good != ResourceIDs::PASSENGERS)
        return goodsPrice(basePrice(world, destination, good), bonuses).total();
    // Set after the event, so it replaces what a listener may have put into this field. Goods have
    // already returned above and keep the listeners' value.
    bonuses.buildingPercent = effectOf(world, playerId, BuildingTypes::MALL, EffectTypes::BONUS_MONEY_PERSON);
    // Goes by the current amount, not the settled one, so passengers who arrive during the day can
    // fill the city.
    const bool full =
        stockOf(world.get<City>(destination.id).stocks, good).amount >= storageLimit(world, destination, good);
    return passengerFare(baseFare(world, origin, destination), 0, full, bonuses).total();
}

WaitTime waitTime(World& world, const Id& playerId, const Site& site) {
    return site.isCity() ? cityWait(world, playerId, site)
                         : waitTime(world, playerId, site, world.get<Factory>(site.id));
}

WaitTime waitTime(World& world, const Id& playerId, const Site& site, const Factory& factory) {
    const auto own = factory.investments.find(playerId);
    // The player's part of all money invested in the factory. The divisor is at least 1, so a
    // factory without investments causes no division by zero.
    const double share = own == factory.investments.end()
                             ? 0
                             : static_cast<double>(own->second.amount) / std::max<double>(totalInvestments(factory), 1);
    // A factory without any stocks counts as full, which gives the shortest demand stage.
    const double fill =
        factory.stocks.empty() ? 1 : stockOf(factory.stocks, site.good).settled / factoryStorageLimit(world, site);
    const Association* association = associationOf(world, playerId);
    const bool hasMajority = association && majorityHolder(world, factory) == association->id;
    const WaitReductionsWanted reductions = world.raise(WaitReductionsWanted{playerId, site});

    WaitTime wait;
    // Each stage builds on the one before. With first era 2, workload 0.5, fill 0.5, a quarter of
    // the shares, 10 percent from workers, new player protection and the majority: 60, 90, 90, 81,
    // 72.9, 36.45 and about 27.3 seconds.
    wait.base = FIRST_ERA_WAIT + WAIT_PER_ERA * world.balancing().good(site.good).firstEra;
    wait.workload = wait.base * (1 + std::min(factory.workload, MAX_WORKLOAD));
    wait.demand = wait.workload * std::lerp(WAIT_FACTOR_WHEN_EMPTY, WAIT_FACTOR_WHEN_FULL, std::min(fill, 1.0));
    wait.investments = wait.demand * (1 - INVESTOR_SAVING * share);
    wait.personality = wait.investments * (1 - reductions.workerPercent / 100);
    wait.noob = wait.personality * (isNoobProtected(world, playerId) ? 1 - NOOB_SAVING : 1);
    wait.majority = wait.noob * (hasMajority ? 1 - MAJORITY_SAVING : 1);
    wait.chaining = wait.majority * (1 - reductions.chainingPercent / 100);
    return wait;
}

// The reference leads into the edited city or factory, so the caller's change is stored there. A
// player without an entry gets one.
int& editLoadingTokens(World& world, const Id& playerId, const Site& site) {
    return site.isCity() ? world.edit<City>(site.id).instantLoadingTokens[playerId]
                         : editFactory(world, site).instantLoadingTokens[playerId];
}

// The site must be a factory. The stock stops at 0, but the player's tons and the hourly count
// take the full load.
void collect(World& world, const Id& playerId, const Site& site, int tons) {
    Factory& factory = editFactory(world, site);
    Stock& stock = factory.stocks[site.good];
    stock.amount = std::max(0.0, stock.amount - tons);
    stock.hauled[playerId] += tons;
    factory.loadedThisHour += tons;
}

int deliver(World& world, const Delivery& delivery) {
    const Site& site = delivery.destination;
    const int good = delivery.good;
    // Must come before the stock changes, because a passenger's fare depends on whether the city
    // is already full.
    const int revenue = delivery.tons * unitRevenue(world, delivery.playerId, delivery.origin, site, good);

    Stock& stock = site.isCity() ? world.edit<City>(site.id).stocks[good] : editFactory(world, site).stocks[good];
    // What exceeds the limit is not stored, yet it is paid for and counted in the player's tons.
    stock.amount = std::min(stock.amount + delivery.tons, storageLimit(world, site, good));
    stock.hauled[delivery.playerId] += delivery.tons;

    earn(world, delivery.playerId, revenue, {BalanceType::TRANSPORT, good});
    // Raised last, so that listeners find the goods stocked and the money paid.
    world.raise(Delivered{delivery, revenue});
    return revenue;
}

} // namespace localworld
