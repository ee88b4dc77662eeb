#pragma once

#include "base/Geometry.h"

#include <vector>

class MapData;

/// The sea that lies all round a part of the map, as far as any window can see.
std::vector<Rect> seaAround(const Rect& land);

/// Where the ground of the first `columns` x `rows` tiles lets water be seen, and the sea round them. In map pixels.
std::vector<Rect> openWater(const MapData& map, int columns, int rows);
