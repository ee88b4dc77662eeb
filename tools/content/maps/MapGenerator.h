#pragma once

#include "content/maps/MapFileWriter.h"
#include "content/maps/Scenario.h"

namespace content::maps {

/// The direction of `to` from `from` in eighths of a turn clockwise from north, as factory names count it.
int compassPoint(Tile from, Tile to);

/// Grows a whole map from a sketch. The same sketch always gives the same map, GUIDs included.
MapContent generateMap(const Scenario& scenario);

} // namespace content::maps
