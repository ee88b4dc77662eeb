#pragma once

#include "content/maps/Railways.h"

namespace content::maps {

/// Fills the land that tracks and locations leave free with villages, fields, mountains, hills and woods, and puts
/// boats on the water. The props come in drawing order.
std::vector<PropMapData> plantScenery(const Terrain& terrain, const std::vector<Location>& locations,
                                      const std::vector<Railway>& railways, Random& random);

} // namespace content::maps
