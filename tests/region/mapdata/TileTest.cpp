/*
 * Checks the staggered six-sided grid: where tiles lie and how they lead to each other.
 */
#include "region/mapdata/Tile.h"

#include <gtest/gtest.h>

TEST(Tile, OddRowsAreShifted) {
    EXPECT_EQ(Tile(5, 2).getPos(), (Point{660, 160}));
    EXPECT_EQ(Tile(5, 3).getPos(), (Point{720, 220}));
    // From an even row this side keeps the column; from an odd row it adds one.
    EXPECT_EQ(Tile(4, 6).getNext(Tile::RIGHT_TOP), Tile(4, 5));
    EXPECT_EQ(Tile(4, 5).getNext(Tile::RIGHT_TOP), Tile(5, 4));
}

TEST(Tile, NeighboursShareASideAndLeadBack) {
    // Both parities are covered, and (0, 0) has neighbours with negative coordinates.
    for (const Tile tile : {Tile(0, 0), Tile(3, 7), Tile(3, 8)}) {
        for (int side = 0; side < Tile::SIDE_COUNT; ++side) {
            const Tile neighbour = tile.getNext(side);
            EXPECT_EQ(neighbour.getNext(Tile::opposite(side)), tile) << tile.toString() << " side " << side;
            EXPECT_EQ(neighbour.getEdge(Tile::opposite(side)), tile.getEdge(side))
                << tile.toString() << " side " << side;
        }
    }
}
