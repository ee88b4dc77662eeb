#include "localworld/game/Call.h"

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

} // namespace localworld
