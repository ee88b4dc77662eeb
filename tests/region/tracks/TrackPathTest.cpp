/*
 * Checks track geometry, the gradual showing of a track under construction and the choice of rail
 * pictures against the real classic map data. The fixture mounts the built content, reads the map
 * and notes the tile of each city and factory, so that a path can be traced between two
 * identifiers. The construction test then feeds the tiles of such a path to images and moves them
 * on with a test clock.
 */
#include "region/tracks/TrackPath.h"

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Archive.h"
#include "region/mapdata/MapData.h"
#include "region/tracks/RailImage.h"
#include "region/tracks/TrackConstruction.h"
#include "region/tracks/TrackTiles.h"
#include "support/TestPaths.h"
#include "support/platform/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class TrackPathTest : public testing::Test {
protected:
    void SetUp() override {
        Archive::mount(buildFolder() + "/content");
        map.read(*Archive::read("region/classic/classic.dat"));
        for (const auto& city : map.cities())
            places[city.cityID] = city.tile();
        for (const auto& factory : map.factories())
            places[factory.factoryID] = factory.tile();
    }
    void TearDown() override { Archive::unmountAll(); }

    TrackPath trace(const std::string& from, const std::string& to) {
        // An unknown identifier throws std::out_of_range here, which is not a std::runtime_error,
        // so the failure expected for an untraceable pair cannot be mistaken for a misspelt name.
        return TrackPath::trace(map, places.at(from), places.at(to));
    }

    static Ref<TextureAtlas> propsAtlas() {
        return TextureAtlas::parse(Texture::fromFileData(*Archive::read("region/classic/props_small.atf")),
                                   *Archive::read("region/classic/props small.xml"));
    }

    MapData map;
    std::map<std::string, Tile> places;
};

} // namespace

TEST_F(TrackPathTest, EveryConnectionIsOneSmoothCurveInBothDirections) {
    for (const auto& connection : map.connections()) {
        const TrackPath there = trace(connection.origin, connection.destination);
        const TrackPath back = trace(connection.destination, connection.origin);
        ASSERT_EQ(there.getLength(), connection.cost);
        // Ten samples for each unit of length: a track of length 4 is checked in 40 steps, and
        // each step must stay below an eighth of a tile's width.
        const int steps = 10 * there.getLength();
        for (int step = 1; step <= steps; ++step) {
            const Point point = there.getPosOnTrack(double(step) / steps);
            ASSERT_LT(distance(point, there.getPosOnTrack(double(step - 1) / steps)), Tile::TILE_WIDTH / 8);
            // The way back at 1 - p must meet the way there at p, so at a quarter of the way the
            // reverse path is read at 0.75.
            ASSERT_LT(distance(point, back.getPosOnTrack(1 - double(step) / steps)), 0.01);
        }
    }
    EXPECT_THROW(trace(map.cities().front().cityID, map.cities().back().cityID), std::runtime_error);
}

TEST_F(TrackPathTest, ARestoredBuildGoesOnWhereItWasAndEndsWithAllTilesShown) {
    TestClock clock;
    // The map must hold a connection of cost 4, as the result is used without a check. Four tiles
    // keep the expected values short.
    const auto& connection = *std::ranges::find(map.connections(), 4, &ConnectionMapData::cost);
    const TrackPath path = trace(connection.origin, connection.destination);
    const auto atlas = propsAtlas();
    const auto tiles = make<TrackTiles>(atlas);
    std::vector<Ref<RailImage>> images;
    for (const Rail& rail : path.vecTiles())
        images.push_back(tiles->createRailImage(map, rail));
    // An invisible image counts as 0 whatever its alpha, so hidden and fully faded tiles read the
    // same.
    const auto shown = [&] {
        std::vector<double> alphas;
        for (const auto& image : images)
            alphas.push_back(image->visible() ? image->alpha() : 0);
        return alphas;
    };

    int finishes = 0;
    const auto build = make<TrackConstruction>(TrackConstruction::Setup{
        .tiles = tiles, .path = path, .durationMs = 8000, .progress = 0.25, .onFinished = Callback<>::unowned([&] {
                                                                                ++finishes;
                                                                            })});
    // The build resumes at 0.25 * 8000 = 2000 ms and reaches 3000 here. Four tiles share 8000 ms,
    // 2000 each, so the first is complete and the second half shown.
    clock.frameAfter(1000);
    EXPECT_EQ(shown(), (std::vector<double>{1, 0.5, 0, 0}));

    clock.frameAfter(60000);
    // Another frame after the end must not report the finish a second time.
    clock.frameAfter(1000);
    EXPECT_EQ(shown(), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(finishes, 1);
    // The tiles were made from the atlas, so they go first.
    tiles->dispose();
    atlas->dispose();
}

TEST(Rail, ChoosesItsPictureByStateEraAndTerrain) {
    const Rail land({}, 5, 2);
    const Rail water({}, 1, 3, true);
    EXPECT_EQ(land.spriteName(TrackStates::STATE_LOCKED, 0), "path_0002");
    EXPECT_EQ(land.spriteName(TrackStates::STATE_LOCKED, 3), "path_0002_E4");
    EXPECT_EQ(land.spriteName(TrackStates::STATE_BUYABLE, 3), "rails_0002");
    // Era 1 gives the ending 01 but era 4 gives 05, so the ending is not simply the era plus one.
    EXPECT_EQ(water.spriteName(TrackStates::STATE_LOCKED, 1), "bridge_0006_01");
    EXPECT_EQ(water.spriteName(TrackStates::STATE_LOCKED, 4), "bridge_0006_05");
    EXPECT_EQ(water.spriteName(TrackStates::STATE_OWNED, 4), "bridge_0006");
    // A rail that has no picture yields an empty name rather than an error.
    EXPECT_EQ(Rail({}, 0, 1).spriteName(TrackStates::STATE_OWNED, 0), "");
}
