#include "region/mapdata/Tile.h"

#include <fmt/core.h>

namespace {

constexpr Tile::Neighbours EVEN_ROW_NEIGHBOURS{{{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}}};
constexpr Tile::Neighbours ODD_ROW_NEIGHBOURS{{{0, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<Point, Tile::SIDE_COUNT> SIDE_MIDDLES{
    {{-30, 30}, {-60, 0}, {-30, -30}, {30, -30}, {60, 0}, {30, 30}}};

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

Point Tile::getPos() const {
    return {static_cast<double>(getPosX()), static_cast<double>(getPosY())};
}

int Tile::getPosX() const {
    return TILE_WIDTH * mX + (isOddRow(mY) ? TILE_WIDTH : TILE_WIDTH / 2);
}

int Tile::getPosY() const {
    return ROW_SPACING * mY + TILE_HEIGHT / 2;
}

Point Tile::getEdge(int direction) const {
    return getPos() + SIDE_MIDDLES.at(direction);
}

Tile Tile::getNext(int direction) const {
    const TileOffset& offset = getNextByY(mY, direction);
    return {mX + offset.x, mY + offset.y};
}

std::string Tile::toString() const {
    return fmt::format("TILE x:{} y:{}", mX, mY);
}
