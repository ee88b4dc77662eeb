#include "localworld/game/Call.h"
#include "localworld/world/Research.h"

namespace localworld {

SERVER_FUNCTION(Research, get) {
    const Research& research = world.get<Research>(call.playerAt(0).id);
    Value list = Value::list();
    for (const int techId : research.done)
        list.push(Value::record({{"techID", techId}, {"isResearched", "1"}, {"amount", researchCost(world, techId)}}));
    for (const auto& [techId, points] : research.points) {
        if (!research.done.contains(techId))
            list.push(Value::record({{"techID", techId}, {"isResearched", "0"}, {"amount", points}}));
    }
    return list;
}

SERVER_FUNCTION(Research, giveLateStartBonus) {
    giveLateStartBonus(world, call.playerId());
    return true;
}

} // namespace localworld
