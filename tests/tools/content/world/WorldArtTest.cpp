/*
 * Checks drawn map tiles by their pixels and the model library by its names. The first two tests
 * render track and coast tiles in memory and sample colour and alpha at chosen points. The last
 * one loads the model files of the source tree into a library and looks up a model for each table
 * row whose ID is not negative.
 */
#include "content/build/Files.h"
#include "content/kit/Library.h"
#include "content/world/Ground.h"
#include "content/world/Tracks.h"
#include "region/mapdata/Tile.h"
#include "support/TestPaths.h"
#include "tables/TableDocuments.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace content;
using namespace content::world;

TEST(WorldArt, TracksFollowTheCurvesThatTrainsDrive) {
    kit::Library library;
    library.add("line", "def line\n  box 180 6 0.1 #ffffff");
    const Tile tile;
    for (int shape = 0; shape < int(TRACK_SHAPES.size()); ++shape) {
        const Image picture = trackTile(library.build("line"), shape, 0);
        const Point from = tile.getEdge(TRACK_SHAPES[shape].first), to = tile.getEdge(TRACK_SHAPES[shape].second);
        // Samples run from 0.02 to 0.98 along a quadratic curve with the tile's position as
        // control point; at 0.5 the weights are 0.25, 0.5 and 0.25.
        for (double t = 0.02; t < 1; t += 0.04) {
            const auto along = [t](double a, double b, double c) {
                return int((1 - t) * (1 - t) * a + 2 * t * (1 - t) * b + t * t * c);
            };
            EXPECT_GT(picture.at(along(from.x, tile.getPosX(), to.x), along(from.y, tile.getPosY(), to.y)).a, 200)
                << shape << " at " << t;
        }
    }
}

TEST(WorldArt, NeighbouringCoastsAgreeAlongTheirCommonSide) {
    // Two water tiles side by side share the neighbours above and below their common side; the others may differ.
    for (int bits = 0; bits < 16; ++bits) {
        const bool above = bits & 1, below = bits & 2, westward = bits & 4, eastward = bits & 8;
        // The common side is index 4 here and index 1 in the eastern tile, false in both; above is
        // index 3 here and 2 there, below 5 and 0.
        const Image west = coastTile({westward, westward, westward, above, false, below}, 1);
        const Image east = coastTile({below, false, above, eastward, eastward, eastward}, 2);
        for (int y = 26; y < 58; ++y) {
            const Pixel left = west.at(TILE_SIZE.x + 1, y), right = east.at(2, y);
            // Blue is weighted by alpha, so the colour of a nearly clear pixel hardly counts: 200
            // at alpha 51 gives 40.
            EXPECT_NEAR(left.b * left.a / 255, right.b * right.a / 255, 40) << "neighbours " << bits << ", row " << y;
            EXPECT_NEAR(left.a, right.a, 40) << "neighbours " << bits << ", row " << y;
        }
    }
}

TEST(WorldArt, EveryEngineSkinAndFactoryOfTheTablesHasAModel) {
    kit::Library library;
    for (const char* folder : {"content/models/engines", "content/models/factories"})
        for (const std::string& file : listFiles(sourceFolder(), folder))
            library.add(file, readFile(sourceFolder() + "/" + file));
    for (const auto& [table, prefix] : {std::pair{"trains", "engine"}, {"skins", "engine"}, {"factories", "Fac"}}) {
        const Value rows = tableDocument(table);
        ASSERT_GT(rows.size(), 0);
        for (const Value& row : rows.items()) {
            const int id = row["ID"].toInt();
            // IDs are padded to three digits, so 7 becomes engine007.
            EXPECT_TRUE(id < 0 || library.find(fmt::format("{}{:03}", prefix, id))) << table << " " << id;
        }
    }
}
