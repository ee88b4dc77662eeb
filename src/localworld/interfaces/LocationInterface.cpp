/*
 * Answers the client's questions about cities and factories and sells instant loading tokens. The
 * list calls give a short record per site, while the detail calls look up one site and pass it to
 * townDetails or factoryDetails. Both build their storage entries with storageRecord, so a good is
 * described in the same way in either kind of site. The details are put together for the calling
 * player, whose rank, tokens and investment they include. AddInstantLoadingToken is the one call
 * here that takes payment.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

// A player who is missing from the stock's ranking gets 0 delivered and position -1. Otherwise the
// position counts from zero: in a ranking of A, B, C, player B gets 1, and hauled must hold an
// entry for B because at() throws without one. The amount is floored, so 12.9 units in stock are
// shown as 12.
Value storageRecord(World& world, const Id& playerId, const Site& site, int good, const Stock& stock) {
    const std::vector<Id> ranking = stock.ranking();
    const auto own = std::ranges::find(ranking, playerId);
    return Value::record({{"ResourceId", good},
                          {"Price", basePrice(world, site, good)},
                          {"Amount", std::floor(stock.amount)},
                          {"Limit", storageLimit(world, site, good)},
                          {"Trend", stock.trend},
                          {"ConsumptionAmount", world.balancing().good(good).consumption},
                          {"DeliveredByPlayer", own == ranking.end() ? 0 : stock.hauled.at(playerId)},
                          {"PositionOfPlayer", own == ranking.end() ? -1 : own - ranking.begin()}});
}

Value townDetails(World& world, const Id& playerId, const Site& site) {
    const City& city = world.get<City>(site.id);
    const std::vector<int> accepted = acceptedGoods(world, site.id);
    Value priorities = Value::record();
    // Required goods are entered first with "1", and the loop below gives "2" to accepted goods
    // that have no entry yet. With required 3 and accepted 3 and 7, good 3 keeps "1" and good 7
    // gets "2". A required good that is not accepted has a priority but no storage entry.
    for (const int good : city.required)
        priorities.set(good, "1");
    Value storages = Value::list();
    for (const int good : accepted) {
        if (!priorities.has(good))
            priorities.set(good, "2");
        storages.push(storageRecord(world, playerId, site, good, stockOf(city.stocks, good)));
    }
    const Value storagesInfo =
        Value::record({{"Storages", storages},
                       {"Incoming", Value::listOf(accepted)},
                       {"WaitTime", waitTime(world, playerId, site).toRecord()},
                       {"InstantLoadingTokens",
                        city.instantLoadingTokens.contains(playerId) ? city.instantLoadingTokens.at(playerId) : 0}});
    const Value details = Value::record({{"Id", site.id},
                                         {"Level", city.level},
                                         {"Priorities", priorities},
                                         {"StoragesInfo", storagesInfo},
                                         {"LastConsumption", world.secondsTo(lastConsumption(world))}});
    // The details travel through an event and are read back from it, so what its handlers change
    // reaches the client.
    return world.raise(TownDetailsWanted{playerId, site.id, details}).details;
}

Value factoryDetails(World& world, const Id& playerId, const Site& site) {
    const Factory& factory = world.get<Factory>(site.id);
    const std::vector<int>& inputs = world.balancing().good(site.good).inputs;
    // The factory's own product comes first, followed by its inputs in the order of the balancing
    // data. Incoming below lists the inputs alone.
    Value storages =
        Value::list({storageRecord(world, playerId, site, site.good, factoryStock(world, site, site.good))});
    for (const int good : inputs)
        storages.push(storageRecord(world, playerId, site, good, factoryStock(world, site, good)));

    // A player without tokens or an investment may have no entry in these maps, and a failed
    // lookup is sent as 0.
    const auto tokens = factory.instantLoadingTokens.find(playerId);
    const auto investment = factory.investments.find(playerId);
    const Value storagesInfo =
        Value::record({{"Storages", storages},
                       {"Incoming", Value::listOf(inputs)},
                       {"WaitTime", waitTime(world, playerId, site).toRecord()},
                       {"InstantLoadingTokens", tokens == factory.instantLoadingTokens.end() ? 0 : tokens->second}});
    // One hour before the next hourly beat is the last one. If the next beat is 20 minutes away,
    // the update was 40 minutes ago.
    const Value workloadInfo = Value::record({{"LastUpdate", world.secondsTo(world.nextBeat(HOUR) - HOUR)},
                                              {"Workload", factory.workload},
                                              {"GrowthPoints", std::floor(factoryGrowthPoints(world, site))}});
    const Value investInfo =
        Value::record({{"MajorityCorporation", idOrNil(majorityHolder(world, factory))},
                       {"PlayerInvest", investment == factory.investments.end() ? 0 : investment->second.amount},
                       {"TotalInvest", totalInvestments(factory)}});
    return Value::record({{"Id", site.id},
                          {"Level", factoryLevel(world, site)},
                          {"StoragesInfo", storagesInfo},
                          {"WorkloadInfo", workloadInfo},
                          {"InvestInfo", investInfo}});
}

} // namespace

SERVER_FUNCTION(Location, getAllTowns) {
    // Counted in one pass over the players instead of a search per city. A city that nobody is
    // connected to gets its 0 from operator[] when its record is built.
    std::map<Id, int> connectedPlayers;
    for (const auto& [playerId, player] : world.all<Player>()) {
        for (const Id& site : connectedSites(world, playerId))
            ++connectedPlayers[site];
    }
    Value towns = Value::list();
    for (const Site* site : world.geography().cities()) {
        const City& city = world.get<City>(site->id);
        towns.push(Value::record({{"Id", site->id},
                                  {"Level", city.level},
                                  {"LastLevelUp", world.secondsTo(city.leveledAt)},
                                  {"ConnectedPlayer", connectedPlayers[site->id]},
                                  {"is_capital", city.isCapital}}));
    }
    return towns;
}

SERVER_FUNCTION(Location, getAllFactories) {
    Value factories = Value::list();
    for (const Site* site : world.geography().factories())
        factories.push(Value::record({{"Id", site->id}, {"Level", factoryLevel(world, *site)}}));
    return factories;
}

SERVER_FUNCTION(Location, getInvestMajorities) {
    Value majorities = Value::record();
    for (const Parameter& item : call[0].list()) {
        const Id id = item.id();
        majorities.set(id, idOrNil(majorityHolder(world, world.get<Factory>(id))));
    }
    return majorities;
}

SERVER_FUNCTION(Location, get) {
    const Site& site = world.geography().site(call[0].id());
    return site.isCity() ? townDetails(world, call.playerId(), site) : factoryDetails(world, call.playerId(), site);
}

SERVER_FUNCTION(Location, getTownDetails) {
    const Site& site = world.geography().site(call[0].id());
    // Checked before townDetails, which looks the id up as a City.
    require(site.isCity(), "this is not a city", Refusal::BAD_PARAMETER);
    return townDetails(world, call.playerId(), site);
}

SERVER_FUNCTION(Location, getFactoryDetails) {
    const Site& site = world.geography().site(call[0].id());
    require(!site.isCity(), "this is not a factory", Refusal::BAD_PARAMETER);
    return factoryDetails(world, call.playerId(), site);
}

/// Each coupon pays for one token.
SERVER_FUNCTION(Location, AddInstantLoadingToken) {
    constexpr int MAX_TOKEN_ORDER = 1000;
    const Id& playerId = call.playerId();
    const Site& site = world.geography().site(call[0].id());
    const int amount = call[1].integer(1, MAX_TOKEN_ORDER);
    // Coupons are used up first and gold covers the rest. For 5 tokens with 3 coupons in hand, 3
    // coupons and 2 gold prices are paid; with 5 or more coupons the gold part is 0.
    const int coupons = std::min(amount, amountOf(world, playerId, ResourceTypes::COUPON_INSTANT_LOADING));
    pay(world, playerId, ResourceTypes::COUPON_INSTANT_LOADING, coupons);
    pay(world, playerId, ResourceTypes::PAYMENT, (amount - coupons) * goldPrice(world, playerId, "train_cancel_wait"));
    // The tokens are added after both payments, so a payment that throws leaves the count as it
    // was. The compound assignment yields the new total, which is the answer.
    return editLoadingTokens(world, playerId, site) += amount;
}

} // namespace localworld
