/*
 * Finds a hexagon's neighbour by adding the offset for its side, taken from one table for even
 * rows and another for odd rows.
 */
#include "region/mapdata/Tile.h"

#include <fmt/core.h>

namespace {

constexpr Tile::Neighbours EVEN_ROW_NEIGHBOURS{{{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}}};
constexpr Tile::Neighbours ODD_ROW_NEIGHBOURS{{{0, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

// Comparing with 1 would miss negative odd rows, where the remainder is -1.
bool isOddRow(int row) {
    return row % 2 != 0;
}

} // namespace

const TileOffset& Tile::getNextByY(int row, int direction) {
    return getNeighboursByY(row).at(direction);
}

const Tile::Neighbours& Tile::getNeighboursByY(int row) {
    return isOddRow(row) ? ODD_ROW_NEIGHBOURS : EVEN_ROW_NEIGHBOURS;
}

Tile Tile::getNext(int direction) const {
    const TileOffset& offset = getNextByY(mY, direction);
    return {mX + offset.x, mY + offset.y};
}

std::string Tile::toString() const {
    return fmt::format("TILE x:{} y:{}", mX, mY);
}
