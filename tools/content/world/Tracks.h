#pragma once

#include "content/imaging/Image.h"
#include "content/kit/Model.h"

#include <array>
#include <utility>

namespace content::world {

/// The two sides of a tile that each track picture joins, by the picture's digit.
inline constexpr std::array<std::pair<int, int>, 9> TRACK_SHAPES = {
    {{0, 3}, {1, 4}, {2, 5}, {0, 4}, {2, 4}, {0, 2}, {1, 3}, {3, 5}, {1, 5}}};

/// Bends a straight way, which crosses its tile from x = -60 to 60 and runs on beyond, along the curve that trains
/// drive on a tile of this shape, and renders the stretch within the tile.
Image trackTile(const kit::Model& straight, int shape, float groundLevel);

} // namespace content::world
