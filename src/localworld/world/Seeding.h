#pragma once

#include "localworld/world/Geography.h"
#include "localworld/world/Trains.h"

// Gives a past to players who do not start from nothing: the rivals and the veteran.

namespace localworld {

/// A train of that type at the path's first place, with tracks along the path and, if asked, all its upgrades.
Train& addShuttle(World& world, const Id& owner, int type, bool upgraded, const Path& path);
/// From the nearest working factory that makes the good, skipping that many, to the site. Empty when there is none.
Path supplyPath(World& world, const Site& destination, int good, int skip = 0);
/// The goods engines that the current era has brought, weakest first.
std::vector<int> goodsEnginesOfEra(World& world);

/// Sets every building to that share of the highest level that the era allows.
void seedStation(World& world, const Id& playerId, double share);
/// Spreads the prestige over the eras so far and over the sections of the balance sheet.
void seedPrestige(World& world, const Id& playerId, int prestige);
void seedInvestment(World& world, const Id& playerId, const Site& factory, int count);

} // namespace localworld
