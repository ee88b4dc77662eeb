// Goods chains: an association that both feeds a factory and carries its product away earns more and waits less there.

#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

/// When as many tons come in as go out.
constexpr double FULL_CHAIN_WAIT_PERCENT = 20;

/// Today's tons of an association at one factory.
struct Chain {
    // Tons by input good; tonsIn is their sum.
    std::map<int, int> in;
    int tonsIn = 0;
    int tonsOut = 0;
};

Chain chainAt(World& world, const Id& associationId, const Site& site) {
    Chain chain;
    // A city, or a factory whose product needs no inputs, cannot have a chain, so its counts stay
    // zero.
    if (site.isCity() || world.balancing().good(site.good).inputs.empty())
        return chain;
    for (const auto& [good, stock] : world.get<Factory>(site.id).stocks) {
        for (const auto& [playerId, tons] : stock.hauled) {
            // Tons count for the association the hauler has now, not for the one he had when he
            // hauled them.
            const Association* association = associationOf(world, playerId);
            if (!association || association->id != associationId)
                continue;
            // The factory's own product is what was carried away; every other good in its stocks
            // was brought in.
            if (good == site.good) {
                chain.tonsOut += tons;
            } else {
                chain.in[good] += tons;
                chain.tonsIn += tons;
            }
        }
    }
    return chain;
}

Chain chainOfPlayer(World& world, const Id& playerId, const Site& site) {
    const Association* association = associationOf(world, playerId);
    return association ? chainAt(world, association->id, site) : Chain();
}

} // namespace

ON_EVENT(BonusesWanted, addChainingBonus) {
    // Not const, as the lookup by good below adds a zero for a good that was not hauled.
    Chain chain = chainOfPlayer(world, event.playerId, event.destination);
    // Without tons carried out there is no bonus, and the division below would be by zero.
    if (chain.tonsOut == 0)
        return;
    const Balancing& balancing = world.balancing();
    const GoodSpec& good = balancing.good(event.good);
    // Only the delivered good counts here. Prices of 100 and 60 give 80, and 30 tons in against 40
    // out give a ratio of 0.75.
    event.bonuses.chaining =
        chainingBonus((good.basePrice + good.minimumPrice) / 2, double(chain.in[event.good]) / chain.tonsOut,
                      balancing.constant("chain_base"), balancing.constant("chain_divisor"));
}

ON_EVENT(WaitReductionsWanted, addChainingReduction) {
    // All inputs count together here. With 30 tons in and 40 out the wait shrinks by 20 * 0.75 =
    // 15 percent; with 60 in, the cap holds it at 20.
    if (const Chain chain = chainOfPlayer(world, event.playerId, event.site); chain.tonsOut > 0)
        event.chainingPercent = FULL_CHAIN_WAIT_PERCENT * std::min(1.0, double(chain.tonsIn) / chain.tonsOut);
}

/// The empty text for an association that has no chain, and for none.
SERVER_FUNCTION(Corporation, getChaining) {
    // The id is not looked up, so an unknown one matches no hauler and gives the empty text
    // instead of a refusal.
    const Id associationId = call[0].text();
    Value chains = Value::record();
    for (const auto& [factoryId, factory] : world.all<Factory>()) {
        const Site& site = world.geography().site(factoryId);
        const Chain chain = chainAt(world, associationId, site);
        if (chain.tonsIn + chain.tonsOut == 0)
            continue;
        Value in = Value::record();
        for (const auto& [good, tons] : chain.in)
            in.set(good, tons);
        // The product is listed even with zero tons, when the association has only brought goods
        // in.
        chains.set(factoryId, Value::record({{"In", in}, {"Out", Value::record({{site.good, chain.tonsOut}})}}));
    }
    return chains.size() > 0 ? chains : "";
}

} // namespace localworld
