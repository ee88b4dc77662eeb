#pragma once

#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "localworld/world/World.h"

namespace localworld {

/// The levels of a player's buildings, stored under the player's id.
struct Station {
    /// By `BuildingTypes`. A building that is not listed has level 1.
    std::map<int, int> levels;

    int level(int building) const { return levels.contains(building) ? levels.at(building) : 1; }
    STORED(Station, levels)
};

/// The value of one of the `EffectTypes` at the building's current level; 0 when it has no such effect.
int effectOf(World& world, const Id& playerId, int building, int effect);
/// What the bank holds, which is twice as much with a premium account.
std::int64_t moneyLimit(World& world, const Id& playerId);
/// How many more research points the laboratory holds.
int researchRoom(World& world, const Id& playerId);

} // namespace localworld
