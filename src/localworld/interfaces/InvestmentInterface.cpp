/*
 * Shows what a factory's investors hold and lets the caller buy the next investment. Both
 * functions take the factory from factoryToInvestIn and the price from nextInvestmentPrice, so the
 * cost on the screen follows the same rule as the one charged. getInvestmentScreen tries the
 * purchase on a copy of the factory to show its outcome, while invest pays, changes the stored
 * factory and tells the clients about it. The majority is compared before and after in both.
 */
#include "enums/vestrel/PersonalityTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"
#include "localworld/world/Updates.h"
#include "localworld/world/Workers.h"

#include <algorithm>

// The functions of "Location" that deal with the shares of a factory.

namespace localworld {
namespace {

const Site& factoryToInvestIn(World& world, const Parameter& id) {
    const Site& site = world.geography().site(id.id());
    // Both functions pass through here, so a site that is not working is refused before any price
    // is computed or money taken.
    require(isWorking(world, site), "this is not a working factory", Refusal::BAD_PARAMETER);
    return site;
}

/// Each of a player's investments in a factory costs one share price more than the last.
std::int64_t nextInvestmentPrice(World& world, const Id& playerId, const Site& site) {
    const auto& investments = world.get<Factory>(site.id).investments;
    const auto own = investments.find(playerId);
    // The first investment costs one step, and somebody who already made two pays three. With a
    // share price of 1000 and a discount of 10 percent that third one costs 3 * 1000 * 90 / 100 =
    // 2700.
    const std::int64_t step = own == investments.end() ? 1 : own->second.count + 1;
    // The clamp keeps the price between zero and the full amount. A larger effect would make it
    // negative, and a negative effect would raise it.
    const int discount = std::clamp(workerEffect(world, playerId, PersonalityTypes::INVESTMENTS), 0, 100);
    // The division comes last, so the fraction is dropped only once, from the final product.
    return step * world.balancing().table("const_factories")[site.good]["shares_price"].toInt() * (100 - discount) /
           100;
}

void addInvestment(Factory& factory, const Id& playerId, std::int64_t price) {
    // The first access creates the entry, so a new investor needs no separate case.
    Investment& investment = factory.investments[playerId];
    ++investment.count;
    investment.amount += price;
}

/// The highest sums first.
std::vector<std::pair<Id, std::int64_t>> investorPage(const std::map<Id, std::int64_t>& sums, int first, int count) {
    std::vector<std::pair<Id, std::int64_t>> ranked(sums.begin(), sums.end());
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.second; });
    // Both numbers are cut to what is there, so neither the erase nor the resize goes past the
    // end. With five investors, first 3 and count 10, the page holds the last two.
    ranked.erase(ranked.begin(), ranked.begin() + std::min<std::size_t>(first, ranked.size()));
    ranked.resize(std::min<std::size_t>(count, ranked.size()));
    return ranked;
}

} // namespace

SERVER_FUNCTION(Location, getInvestmentScreen) {
    const Id& playerId = call.playerId();
    const Site& site = factoryToInvestIn(world, call[0]);
    const Factory& factory = world.get<Factory>(site.id);
    std::map<Id, std::int64_t> byPlayer;
    std::map<Id, std::int64_t> byAssociation;
    for (const auto& [investor, investment] : factory.investments) {
        byPlayer[investor] = investment.amount;
        // Sums go to the association the investor belongs to now, not to the one at the time of
        // investing. Investors without one appear only in the player ranking.
        if (const Association* association = associationOf(world, investor))
            byAssociation[association->id] += investment.amount;
    }
    Value players = Value::list();
    for (const auto& [id, sum] : investorPage(byPlayer, call[2].integer(), call[3].integer())) {
        players.push(Value::record({{"Info", Value::record({{"User", id}, {"Investment", sum}})},
                                    {"WaitTime", waitTime(world, id, site).toRecord()}}));
    }
    Value associations = Value::list();
    for (const auto& [id, sum] : investorPage(byAssociation, call[2].integer(), call[3].integer()))
        associations.push(Value::record({{"Corp", id}, {"Investment", sum}}));

    const std::int64_t price = nextInvestmentPrice(world, playerId, site);
    // A copy, so the trial investment changes nothing in the world. It gives the waiting time and
    // the majority as they would be after paying the price shown.
    Factory after = factory;
    addInvestment(after, playerId, price);
    // The majority before the trial. It is reported as losing only if the trial moves it
    // elsewhere; otherwise the nil GUID is sent.
    const Id holder = majorityHolder(world, factory);
    const Association* own = associationOf(world, playerId);
    Value screen =
        Value::record({{"AllInvests", totalInvestments(factory)},
                       {"CorpInvest", own ? byAssociation[own->id] : 0},
                       {"Costs", price},
                       {"WaitTime", waitTime(world, playerId, site).toRecord()},
                       {"WaitTimeAfterInvest", waitTime(world, playerId, site, after).toRecord()},
                       {"CorpLosesMajority", idOrNil(majorityHolder(world, after) == holder ? Id() : holder)},
                       {"UserRanking", players},
                       {"CorpRanking", associations}});
    // UserInvest is left out altogether for a caller who has not invested yet.
    if (const auto held = factory.investments.find(playerId); held != factory.investments.end()) {
        screen.set("UserInvest",
                   Value::record({{"InvestCount", held->second.count}, {"TotalAmount", held->second.amount}}));
    }
    return screen;
}

/// A coupon pays for the whole step.
SERVER_FUNCTION(Location, invest) {
    const Id& playerId = call.playerId();
    const Site& site = factoryToInvestIn(world, call[0]);
    require(connectedSites(world, playerId).contains(site.id), "the factory is not connected");
    // Has to be worked out before the investment is added, since that raises the count and with it
    // the price of the next step.
    const std::int64_t price = nextInvestmentPrice(world, playerId, site);
    // The money is charged only if no coupon was used. In both cases the full price is added to
    // the investment, so a coupon buys the same share.
    if (!useCoupon(world, playerId, ResourceTypes::COUPON_INVESTMENT))
        pay(world, playerId, ResourceTypes::MONEY, price, {BalanceType::FACTORIES});
    // Kept as a copy from before the change. Read afterwards, it would equal newHolder, and a
    // change of majority would never be announced.
    const Id holder = majorityHolder(world, world.get<Factory>(site.id));
    addInvestment(editFactory(world, site), playerId, price);
    const Id newHolder = majorityHolder(world, world.get<Factory>(site.id));
    // Every client follows the majority on its map, and an open factory screen reloads for another's investment.
    announceUpdate(world, Value::record({{"type", "UPDATE_TYPE_FACTORYINVESTMENT"},
                                         {"action", "INVESTED"},
                                         {"objectID", site.id},
                                         {"dispatcherUser", playerId},
                                         {"losingMajority", idOrNil(newHolder == holder ? Id() : holder)},
                                         {"newLeader", idOrNil(newHolder == holder ? Id() : newHolder)}}));
    return true;
}

} // namespace localworld
