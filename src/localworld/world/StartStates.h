#pragma once

#include "localworld/LocalWorld.h"
#include "localworld/world/World.h"

namespace localworld {

/// Takes a user through the steps of a new player and, for the veteran, far beyond. It leaves a player who is there
/// already alone, and makes its own transactions.
void preparePlayer(World& world, const Id& userId, StartState state);

} // namespace localworld
