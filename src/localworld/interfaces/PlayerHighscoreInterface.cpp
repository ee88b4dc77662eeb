#include "localworld/game/Call.h"
#include "localworld/world/Players.h"

namespace localworld {

SERVER_FUNCTION(PlayerHighscore, get) {
    // TODO(rankings): the rows from call[0] to call[1].
    int activePlayers = 0;
    for (const auto& [id, player] : world.all<Player>())
        activePlayers += player.isRival() || world.now() - player.lastLogin < DAY;
    return Value::record({{"activePlayers", activePlayers}});
}

} // namespace localworld
