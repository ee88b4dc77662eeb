#pragma once

#include "base/Random.h"
#include "content/maps/Terrain.h"

namespace content::maps {

/// A city or a factory.
struct Location {
    Tile tile;
    /// What a factory makes; 0 for a city.
    int good = 0;
    /// The position of its city in the list of locations. A city names itself.
    int city = 0;

    bool isCity() const { return good == 0; }
};

/// The scenario's cities in their order, then the factories: a ring of first-era suppliers round each city, and the
/// industries of the later eras in the land between.
std::vector<Location> settle(const Scenario& scenario, const Terrain& terrain, Random& random);

} // namespace content::maps
