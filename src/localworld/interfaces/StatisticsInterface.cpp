#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

constexpr int LAST_GOOD = 49;

/// A good goes only one way at a place, so the direction that callers name adds nothing.
Stock rankedStock(World& world, const Call& call) {
    const Site& site = world.geography().site(call[0].id());
    const int good = call[1].integer(1, LAST_GOOD);
    return site.isCity() ? stockOf(world.get<City>(site.id).stocks, good) : factoryStock(world, site, good);
}

} // namespace

/// With the sixth parameter, only the members of the caller's association are listed.
SERVER_FUNCTION(Statistics, getTransportList) {
    const Site& site = world.geography().site(call[0].id());
    const Stock stock = rankedStock(world, call);
    const std::vector<Id> ranking = stock.ranking();
    const Association* own = associationOf(world, call.playerId());
    Value carriers = Value::list();
    for (int place = call[3].integer(); place < std::ssize(ranking); ++place) {
        if (static_cast<int>(carriers.size()) >= call[4].integer())
            break;
        const Id& id = ranking[place];
        if (call[5].flag() && (!own || associationOf(world, id) != own))
            continue;
        const int prestige = site.isCity() ? supplierPrestige(world, site.id, call[1].integer(), place) : 0;
        carriers.push(Value::record(
            {{"UserId", id}, {"Prestige", prestige}, {"Amount", stock.hauled.at(id)}, {"Position", place + 1}}));
    }
    return carriers;
}

SERVER_FUNCTION(Statistics, getTransportListPlayerPosition) {
    const std::vector<Id> ranking = rankedStock(world, call).ranking();
    const auto found = std::ranges::find(ranking, call[3].id());
    return found == ranking.end() ? -1 : static_cast<int>(found - ranking.begin());
}

SERVER_FUNCTION(Statistics, getTownNextDelivererReward) {
    require(world.geography().site(call[0].id()).isCity(), "this is not a city", Refusal::BAD_PARAMETER);
    const int suppliers = static_cast<int>(rankedStock(world, call).hauled.size());
    return Value::record({{"Reward", supplierPrestige(world, call[0].id(), call[1].integer(), suppliers)},
                          {"SuppliersCount", suppliers}});
}

SERVER_FUNCTION(Statistics, getFactoryStatistics) {
    Value factories = Value::list();
    for (const Site* site : world.geography().factories()) {
        if (!isWorking(world, *site))
            continue;
        factories.push(Value::record({{"LocationId", site->id},
                                      {"Level", factoryLevel(world, *site)},
                                      {"Investments", totalInvestments(world.get<Factory>(site->id))},
                                      {"Growth", factoryGrowthPoints(world, *site)},
                                      {"WaitTime", waitTime(world, call.playerId(), *site).seconds()}}));
    }
    return factories;
}

} // namespace localworld
