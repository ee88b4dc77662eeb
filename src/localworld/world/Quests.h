#pragma once

#include "localworld/world/Types.h"

namespace localworld {

class World;

/// Whether the player has collected the reward of every step of the quests, which ends the game's tutorial on the
/// server's side.
bool hasFinishedQuests(World& world, const Id& playerId);

} // namespace localworld
