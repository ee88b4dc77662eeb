#include "localworld/game/Call.h"
#include "localworld/world/Tracks.h"

namespace localworld {

SERVER_FUNCTION(Depot, getPlayerInfo) {
    const Id& homeTown = call.player().homeTown;
    return homeTown.empty() ? nullptr : Value::record({{"StartPosition", homeTown}});
}

/// A player who left the start flow after this step comes by again, and keeps the town that was chosen first.
SERVER_FUNCTION(Depot, register) {
    if (call.player().homeTown.empty()) {
        settle(world, call.playerId(), call[0].id());
        world.raise(PlayerSettled{call.player()});
    }
    return true;
}

/// [player, city]: a home town must be a city that the player's network reaches.
SERVER_FUNCTION(Depot, setHomeTown) {
    require(call[0].id() == call.playerId(), "this is another's depot", Refusal::FORBIDDEN);
    const Id city = call[1].id();
    require(world.geography().site(city).isCity(), "a home town must be a city", Refusal::BAD_PARAMETER);
    require(connectedSites(world, call.playerId()).contains(city), "the city is not on the player's network");
    world.edit<Player>(call.playerId()).homeTown = city;
    return true;
}

} // namespace localworld
