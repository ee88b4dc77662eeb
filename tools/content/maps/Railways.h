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

} // namespace content::maps
