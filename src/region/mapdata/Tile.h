#pragma once

#include "base/Geometry.h"

#include <array>
#include <string>

/// Columns and rows from one tile to another.
struct TileOffset {
    int x = 0;
    int y = 0;

    bool operator==(const TileOffset&) const = default;
};

/// A place on the map's grid of hexagons, whose odd rows are shifted half a tile to the right. A plain value, and the
/// base of the track tiles. Positions are in map pixels.
class Tile {
public:
    static constexpr int TILE_WIDTH = 120;
    static constexpr int TILE_HEIGHT = 80;
    static constexpr int ROW_SPACING = TILE_HEIGHT * 3 / 4;

    // The sides, clockwise.
    static constexpr int LEFT_BOTTOM = 0;
    static constexpr int LEFT = 1;
    static constexpr int LEFT_TOP = 2;
    static constexpr int RIGHT_TOP = 3;
    static constexpr int RIGHT = 4;
    static constexpr int RIGHT_BOTTOM = 5;
    static constexpr int SIDE_COUNT = 6;

    using Neighbours = std::array<TileOffset, SIDE_COUNT>;

    Tile() = default;
    Tile(int column, int row) : mX(column), mY(row) {}

    static const TileOffset& getNextByY(int row, int direction);
    static const Neighbours& getNeighboursByY(int row);
    static constexpr int opposite(int direction) { return (direction + SIDE_COUNT / 2) % SIDE_COUNT; }

    /// The code of a track that joins two sides, in either order. 0 stands for no track.
    static constexpr int trackType(int a, int b) { return a < b ? a + (b << SIDE_BITS) : b + (a << SIDE_BITS); }
    static constexpr int lowerSide(int trackType) { return trackType & SIDE_MASK; }
    static constexpr int higherSide(int trackType) { return (trackType >> SIDE_BITS) & SIDE_MASK; }

    void setX(int column) { mX = column; }
    void setY(int row) { mY = row; }
    int getX() const { return mX; }
    int getY() const { return mY; }

    // Inline: a train on the map asks for these several times per vehicle in every frame.
    /// The centre.
    Point getPos() const { return {static_cast<double>(getPosX()), static_cast<double>(getPosY())}; }
    int getPosX() const { return TILE_WIDTH * mX + (mY % 2 != 0 ? TILE_WIDTH : TILE_WIDTH / 2); }
    int getPosY() const { return ROW_SPACING * mY + TILE_HEIGHT / 2; }
    /// The middle of a side.
    Point getEdge(int direction) const { return getPos() + SIDE_MIDDLES.at(direction); }

    bool equalTo(const Tile& other) const { return *this == other; }
    bool operator==(const Tile&) const = default;

    Tile getNext(int direction) const;
    const Neighbours& getNeighbours() const { return getNeighboursByY(mY); }
    std::string toString() const;

protected:
    int mX = 0;
    int mY = 0;

private:
    static constexpr std::array<Point, SIDE_COUNT> SIDE_MIDDLES{
        {{-30, 30}, {-60, 0}, {-30, -30}, {30, -30}, {60, 0}, {30, 30}}};
    static constexpr int SIDE_BITS = 3;
    static constexpr int SIDE_MASK = (1 << SIDE_BITS) - 1;
};
