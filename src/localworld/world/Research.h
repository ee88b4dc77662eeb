#pragma once

#include "localworld/world/World.h"
#include "rules/ItemIds.h"

namespace localworld {

/// What a player has researched and unlocked, stored under the player's id.
struct Research {
    /// Engines, upgrades and couplings.
    std::set<int> done{ItemIds::FIRST_TRAIN};
    /// The points put into what is not done yet.
    std::map<int, int> points;
    /// The skins bought or won.
    std::set<int> skins;
    STORED(Research, done, points, skins)
};

/// The points that a technology takes; 0 for one that needs no research.
int researchCost(World& world, int techId);
/// It is not done yet, its era has come and its prerequisites are done.
bool isOpenToResearch(World& world, const Id& playerId, int techId);
/// Whether the engine that this technology builds on is researched.
bool isPreviousEngineResearched(World& world, const Id& playerId, int techId);
/// Takes engine ids and skin ids.
bool ownsSkin(World& world, const Id& playerId, int type);
/// The latest era whose goods the engine can pull.
int transportableEra(World& world, const Id& playerId, int type);
/// Marks every technology of the eras before that one as done.
void researchErasBefore(World& world, const Id& playerId, int era);

} // namespace localworld
