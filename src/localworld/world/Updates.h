#pragma once

#include "localworld/world/World.h"

namespace localworld {

/// What the server itself tells the players who are online, each an "UPDATE" of the push server. It goes out at the
/// end of the call that made it, and only when that call succeeds.
struct PendingUpdates {
    std::vector<Value> values;
    STORED(PendingUpdates, values)
};

void announceUpdate(World& world, Value values);
/// Empties the queue; nothing is kept for a player who comes later.
std::vector<Value> takeUpdates(World& world);

} // namespace localworld
