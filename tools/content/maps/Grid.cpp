/*
 * Converts between map pixels, ground coordinates and hexagonal tiles, and answers questions of
 * nearness in ground units or in steps. Pixels and ground differ by one scale per axis, so
 * distances are taken on the ground, where all six neighbours are equally far. A tile from tileAt
 * or getNext may lie outside the map and has to pass isOnMap before it indexes a Grid, which does
 * not check its index.
 */
#include "content/maps/Grid.h"

#include "content/kit/Noise.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace content::maps {

namespace {

constexpr double PIXELS_PER_GROUND_Y = Tile::ROW_SPACING / GROUND_PER_ROW;

} // namespace

Point groundOf(Point pixel) {
    return {pixel.x / Tile::TILE_WIDTH, pixel.y / PIXELS_PER_GROUND_Y};
}

Point groundOf(Tile tile) {
    return groundOf(tile.getPos());
}

Point pixelOf(Point ground) {
    return {ground.x * Tile::TILE_WIDTH, ground.y * PIXELS_PER_GROUND_Y};
}

Tile tileAt(Point ground) {
    // The ground x of column 0 carries the row's own sideways shift; once it is taken off,
    // rounding gives the column.
    const auto nearestInRow = [&](int row) {
        return Tile(static_cast<int>(std::lround(ground.x - groundOf(Tile(0, row)).x)), row);
    };
    // The nearest centre lies in one of the two rows that enclose the point. Rounding down, not
    // towards zero, gives row -1 for a point just above the first row.
    const int rowAbove = static_cast<int>(std::floor((ground.y - groundOf(Tile()).y) / GROUND_PER_ROW));
    const Tile above = nearestInRow(rowAbove);
    const Tile below = nearestInRow(rowAbove + 1);
    return distance(groundOf(above), ground) <= distance(groundOf(below), ground) ? above : below;
}

bool isOnMap(Tile tile) {
    return tile.getX() >= 0 && tile.getX() < COLUMNS && tile.getY() >= 0 && tile.getY() < ROWS;
}

const std::vector<Tile>& allTiles() {
    static const std::vector<Tile> tiles = [] {
        std::vector<Tile> all;
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column)
                all.emplace_back(column, row);
        }
        return all;
    }();
    return tiles;
}

std::vector<Tile> tilesWithin(Point ground, double radius) {
    const Tile centre = tileAt(ground);
    // Columns lie one unit apart, more than rows do, so a reach that spans the rows spans the
    // columns too. A radius of 12 gives 13 + 2 = 15.
    const int reach = static_cast<int>(radius / GROUND_PER_ROW) + 2;
    std::vector<Tile> tiles;
    for (int row = centre.getY() - reach; row <= centre.getY() + reach; ++row) {
        for (int column = centre.getX() - reach; column <= centre.getX() + reach; ++column) {
            const Tile tile(column, row);
            if (isOnMap(tile) && distance(groundOf(tile), ground) <= radius)
                tiles.push_back(tile);
        }
    }
    return tiles;
}

// The factors 0.8 and 0.6 make a pure rotation, as 0.64 + 0.36 = 1, so `size` keeps its meaning.
double groundNoise(Point ground, double size, int seed, int octaves) {
    // Turned, so that the noise's lattice does not line up with the map's rows.
    const Point turned{0.8 * ground.x + 0.6 * ground.y, 0.8 * ground.y - 0.6 * ground.x};
    return kit::fractal({turned.x / size, turned.y / size}, octaves, seed);
}

Grid<int> stepsTo(const Grid<bool>& marks, bool mark) {
    // Longer than any way across the map, so it also marks tiles not yet visited. If no tile has
    // the wanted mark, the whole grid keeps this value.
    constexpr int UNREACHED = COLUMNS + ROWS;
    Grid<int> steps(UNREACHED);
    std::queue<Tile> open;
    for (const Tile tile : allTiles()) {
        if (marks[tile] == mark) {
            steps[tile] = 0;
            open.push(tile);
        }
    }
    // Breadth first from all marked tiles at once, so the first visit to a tile already has its
    // smallest count.
    for (; !open.empty(); open.pop()) {
        for (int side = 0; side < Tile::SIDE_COUNT; ++side) {
            const Tile next = open.front().getNext(side);
            if (isOnMap(next) && steps[next] == UNREACHED) {
                steps[next] = steps[open.front()] + 1;
                open.push(next);
            }
        }
    }
    return steps;
}

} // namespace content::maps
