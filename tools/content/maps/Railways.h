#pragma once

#include "content/maps/Settlement.h"
#include "region/mapdata/MapRecords.h"

namespace content::maps {

/// A track between two locations, which are named by their positions in the list.
struct Railway {
    int from = 0;
    int to = 0;
    std::vector<TrackMapData> tiles;
};

/// Joins all locations into one network of tracks that never cross, fork or turn by more than one side.
std::vector<Railway> layRailways(const Terrain& terrain, const std::vector<Location>& locations, Random& random);
/// Lays one track for each pair of positions in the list, in that order, and none else. A pair that no track can join
/// is left out.
std::vector<Railway> layRailways(const Terrain& terrain, const std::vector<Location>& locations,
                                 const std::vector<std::pair<int, int>>& pairs, Random& random);

} // namespace content::maps
