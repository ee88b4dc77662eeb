#pragma once

#include <string>
#include <vector>

class MapData;

namespace content::maps {

/// Everything that would keep a map from being played, one sentence each. It follows the tracks as the game does.
std::vector<std::string> findMapFaults(const MapData& map);

} // namespace content::maps
