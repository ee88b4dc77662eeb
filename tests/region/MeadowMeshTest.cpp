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

namespace {

/// Draws the meadow as a layer under a cover does: with an area of the window hidden from the painter.
class UnderCover final : public DisplayObject {
public:
    UnderCover(Ref<MeadowMesh> meadow, std::vector<Rect> hidden)
        : mMeadow(std::move(meadow)), mHidden(std::move(hidden)) {}

    Rect localBounds() const override { return mMeadow->bounds(); }
    void render(Painter& painter) override {
        painter.hide(mHidden);
        painter.draw(*mMeadow);
    }

private:
    Ref<MeadowMesh> mMeadow;
    std::vector<Rect> mHidden;
};

} // namespace

// Only the tiles wholly under the hidden area are left out, wherever it moves to, and they come back once nothing
// hides them.
TEST_F(MeadowMeshTest, LeavesOutOnlyTheTilesWhollyUnderAHiddenArea) {
    const Ref<MeadowMesh> meadow = makeMeadow();
    meadow->setPosition(-300, -200);
    meadow->setScaleX(0.5);
    meadow->setScaleY(0.5);
    const auto [wholeCovered, whole] = draw(meadow);
    ASSERT_TRUE(wholeCovered);

    // The same size in another place leaves out as many tiles, other ones.
    for (const Rect hidden : {Rect{80, 40, 160, 120}, Rect{120, 60, 160, 120}}) {
        const Bitmap& frame = show(make<UnderCover>(meadow, std::vector{hidden}));
        const std::string where = fmt::format("under {}, {}", hidden.x, hidden.y);
        int leftOut = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const uint32_t pixel = frame.pixel(x, y).rgb();
                const bool inside = hidden.contains(Point{x + 0.5, y + 0.5});
                leftOut += pixel == 0;
                if (!inside || pixel != 0) {
                    ASSERT_EQ(pixel, whole[size_t(y * WIDTH + x)].rgb()) << "at " << x << ", " << y << "; " << where;
                }
            }
        }
        EXPECT_GT(leftOut, hidden.width * hidden.height / 2) << "most of the hidden area is left out; " << where;
        EXPECT_LT(leftOut, hidden.width * hidden.height) << "the tiles reaching out of it are drawn; " << where;
    }

    const auto [againCovered, again] = draw(meadow);
    EXPECT_TRUE(againCovered);
    EXPECT_TRUE(again == whole);
}
