#pragma once

#include "content/maps/MapFileWriter.h"
#include "content/maps/Scenario.h"

namespace content::maps {

/// Grows a whole map from a sketch. The same sketch always gives the same map, GUIDs included.
MapContent generateMap(const Scenario& scenario);

} // namespace content::maps
