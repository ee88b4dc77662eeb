#pragma once

#include "content/imaging/Image.h"

class MapData;

namespace content::maps {

/// The whole map from far above, which the game shows in place of the tiles when zoomed out. It is made of the map's
/// own `props`, so that the one fades into the other. Cities and factories are left to the game.
Image paintOverview(const MapData& map, const std::vector<Sprite>& props);

} // namespace content::maps
