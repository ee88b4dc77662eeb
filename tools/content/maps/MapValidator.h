#pragma once

#include <string>
#include <vector>

class MapData;

namespace content::maps {

/// What a map must hold beyond sound tracks and places.
enum class MapRules {
    /// Full size, every good made somewhere, and the first goods near every city.
    GAME,
    /// The tutorial's small world: one city and the four factories of its lessons, each pair joined once, and the
    /// boards factory reached over land.
    TUTORIAL,
};

/// Everything that would keep a map from being played, one sentence each. It follows the tracks as the game does.
std::vector<std::string> findMapFaults(const MapData& map, MapRules rules = MapRules::GAME);

} // namespace content::maps
