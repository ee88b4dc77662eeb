/*
 * Shows a player's technologies and spends research points on them. Points gather per technology
 * until its cost is met; then the entry moves from `points` to `done`.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"

namespace localworld {

SERVER_FUNCTION(Research, get) {
    const Research& research = world.get<Research>(call.playerAt(0).id);
    Value list = Value::list();
    for (const int techId : research.done)
        list.push(Value::record({{"techID", techId}, {"isResearched", "1"}, {"amount", researchCost(world, techId)}}));
    for (const auto& [techId, points] : research.points) {
        // A finished technology was listed above with its full cost, and must not appear a second
        // time.
        if (!research.done.contains(techId))
            list.push(Value::record({{"techID", techId}, {"isResearched", "0"}, {"amount", points}}));
    }
    return list;
}

/// Points beyond what the technology still needs stay with the player.
SERVER_FUNCTION(Research, research) {
    const Id& playerId = call.playerId();
    const int techId = call[0].integer();
    const int offered = call[1].integer(1, std::numeric_limits<int>::max());
    require(isOpenToResearch(world, playerId, techId), "this technology cannot be researched now");

    Research& research = world.edit<Research>(playerId);
    // A technology not begun yet gets an entry of 0 here. At cost 100 with 70 points in, 30 are
    // missing: an offer of 50 pays 30 and finishes it, an offer of 20 pays 20 and leaves it at 90.
    const int missing = researchCost(world, techId) - research.points[techId];
    pay(world, playerId, ResourceTypes::RESEARCH, std::min(offered, missing));
    if (offered < missing) {
        research.points[techId] += offered;
    } else {
        research.points.erase(techId);
        research.done.insert(techId);
    }
    return true;
}

SERVER_FUNCTION(Research, giveLateStartBonus) {
    giveLateStartBonus(world, call.playerId());
    return true;
}

} // namespace localworld
