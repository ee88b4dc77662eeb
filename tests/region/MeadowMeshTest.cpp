#include "region/MeadowMesh.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/window/Stage.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Tile.h"
#include "support/platform/GpuTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;
constexpr int SIDE = 24;

class MeadowMeshTest : public GpuTest {
protected:
    MeadowMeshTest() : GpuTest(WIDTH, HEIGHT) {}

    Ref<MeadowMesh> makeMeadow() const {
        const auto meadow = make<MeadowMesh>(map, Point{});
        for (int column = 0; column < SIDE; ++column) {
            for (int row = 0; row < SIDE; ++row)
                meadow->add(Tile(column, row), *picture);
        }
        return meadow;
    }

    /// Whether the ground covers the whole window, and the pixels.
    std::pair<bool, std::vector<Pixel>> draw(const Ref<MeadowMesh>& meadow) {
        const Bitmap& frame = show(meadow);
        const std::vector<Pixel> pixels(frame.data(), frame.data() + frame.width() * frame.height());
        return {std::ranges::none_of(pixels, [](Pixel pixel) { return pixel.rgb() == 0; }), pixels};
    }

    MapData map;
    Ref<Image> picture = make<Image>(plainTexture(128, 96, 0xFF40A040));
};

} // namespace

// The tiles that go to the GPU depend on where the meadow lies in the window: whatever the way there, it looks as a
// meadow drawn there for the first time does.
TEST_F(MeadowMeshTest, CoversTheWindowWhereverItComesFrom) {
    const Ref<MeadowMesh> meadow = makeMeadow();
    const Ref<Stage> stage = Stage::getInstance();
    struct Place {
        Point position;
        double scale = 1;
        int width = WIDTH;
    };
    // Steps of part of a tile and of many, a zoom out and in, and a window turned upright.
    const std::vector<Place> places = {{{-600, -400}}, {{-630, -415}},         {{-2000, -1000}}, {{-300, -200}, 0.5},
                                       {{-635, -410}}, {{-600, -400}, 1, 120}, {{-600, -400}}};
    for (const Place& place : places) {
        stage->resize(place.width, HEIGHT);
        const auto placeMeadow = [&](const Ref<MeadowMesh>& mesh) {
            mesh->setPosition(place.position.x, place.position.y);
            mesh->setScaleX(place.scale);
            mesh->setScaleY(place.scale);
        };
        placeMeadow(meadow);
        const auto [covered, pixels] = draw(meadow);
        const Ref<MeadowMesh> fresh = makeMeadow();
        placeMeadow(fresh);
        const auto [freshCovered, freshPixels] = draw(fresh);
        const std::string at =
            fmt::format("at {}, {}, scale {}, {} wide", place.position.x, place.position.y, place.scale, place.width);
        EXPECT_TRUE(covered) << at;
        EXPECT_TRUE(freshCovered) << at;
        EXPECT_TRUE(pixels == freshPixels) << at;
        fresh->dispose();
    }
    stage->resize(WIDTH, HEIGHT);
}
