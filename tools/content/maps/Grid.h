#pragma once

#include "region/mapdata/Region2DProperties.h"
#include "region/mapdata/Tile.h"

#include <vector>

/// The map generator measures on the ground, before the view shortens it: there the hexagons are regular and one unit
/// apart.
namespace content::maps {

inline constexpr int COLUMNS = Region2DProperties::MAP_COLUMNS;
inline constexpr int ROWS = Region2DProperties::MAP_ROWS;
inline constexpr double GROUND_PER_ROW = 0.8660254;
inline constexpr Point GROUND_SIZE{COLUMNS, ROWS* GROUND_PER_ROW};

Point groundOf(Point pixel);
Point groundOf(Tile tile);
Point pixelOf(Point ground);
/// The tile whose centre is nearest; it may lie outside the map.
Tile tileAt(Point ground);
bool isOnMap(Tile tile);
/// Row by row.
const std::vector<Tile>& allTiles();
/// The tiles of the map whose centres are at most `radius` away.
std::vector<Tile> tilesWithin(Point ground, double radius);

/// Smooth noise from about -1 to 1, whose largest features are `size` wide.
double groundNoise(Point ground, double size, int seed, int octaves = 3);

/// A value for each tile of the map.
template <class T> class Grid {
public:
    explicit Grid(T fill = {}) : mCells(COLUMNS * ROWS, Cell{fill}) {}

    T& operator[](Tile tile) { return mCells[tile.getX() + tile.getY() * COLUMNS].value; }
    const T& operator[](Tile tile) const { return mCells[tile.getX() + tile.getY() * COLUMNS].value; }

private:
    /// Keeps a grid of bool from being packed into bits.
    struct Cell {
        T value;
    };

    std::vector<Cell> mCells;
};

/// For each tile, the number of steps to the nearest tile whose value in `marks` is `mark`.
Grid<int> stepsTo(const Grid<bool>& marks, bool mark);

} // namespace content::maps
