#pragma once

#include "content/maps/MapFileWriter.h"

#include <string_view>

namespace content::maps {

/// Grows the tutorial's small world from its sketch: a size, land, lakes and hills like a scenario's, a city and its
/// factories at fixed tiles under fixed GUIDs, and the pairs that tracks join. The same sketch gives the same map.
/// Throws when the sketch cannot be read or names a place that it does not hold.
MapContent generateTutorialMap(std::string_view sketch);

} // namespace content::maps
