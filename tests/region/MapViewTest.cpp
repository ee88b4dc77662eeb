/*
 * Opens a map with nothing but its landscape and checks that the ground leaves no gaps, and how
 * drags, flings, taps, locks and resizes move the camera. The fixture opens the map through a
 * controller, lets frames run and puts the camera at 14000, 8000, from where the drag tests count.
 * Tests for gaps set a magenta background, so that whatever nothing covers is found by
 * unpaintedPixels. Two more tests check the limits of smoke and the sound of airplanes.
 */
#include "platform/io/Archive.h"
#include "platform/window/Stage.h"
#include "region/AbstractChunk2D.h"
#include "region/AbstractRegion.h"
#include "region/MapController.h"
#include "region/effects/HardwareWater.h"
#include "region/effects/ParticleRenderer.h"
#include "region/effects/WaterArea.h"
#include "region/layer/sky/SkyObjects.h"
#include "region/mapdata/MapData.h"
#include "region/objects/MapObject.h"
#include "support/TestPaths.h"
#include "support/system/UiTest.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr uint32_t UNPAINTED = 0xFF00FF;

/// The landscape alone.
class BareMap final : public AbstractRegion {
public:
    explicit BareMap(bool large)
        : AbstractRegion(
              {.appURL = "/", .scenarioType = "classic", .allowsLargeAtlas = large, .reportsProgress = false}) {}

    Ref<MapObject> getObjectAt(double, double) const override { return nullptr; }
    // Counts the click and passes it on, so the region still treats it as usual.
    void click(double stageX, double stageY) override {
        ++taps;
        AbstractRegion::click(stageX, stageY);
    }

    int taps = 0;

private:
    void onReady() override {
        createChunks();
        startFrames();
    }
};

class BareMapController final : public MapController {
public:
    Ref<HardwareWater> water = make<HardwareWater>();

private:
    // Gives the water the view's present position and scale before drawing it, so that it stays in
    // step with the ground.
    void onPre3DDrawFrame() override {
        water->setData(-view()->x(), view()->y(), std::nullopt, view()->scaleX());
        water->render();
    }
};

class MapViewTest : public UiTest {
protected:
    void SetUp() override {
        Archive::mount(buildFolder() + "/content");
        Graphics3DManager::getInstance()->init({});
        openMap(true);
    }
    void openMap(bool largeAtlas) {
        // On the first call the old controller is null. On a later one, as for the small pictures,
        // it is killed once the new one has taken its place.
        RootObject::kill(std::exchange(controller, make<BareMapController>()));
        controller->createView([=] { return make<BareMap>(largeAtlas); },
                               {controller, [](const Ref<AbstractRegion>& view) { view->setMapName("classic.dat"); }});
        runFrames(10);
        map = controller->view().as<BareMap>();
        map->setPos({14000, 8000}, true);
        runFrames(1);
    }
    void TearDown() override {
        controller->dispose();
        controller = nullptr;
        map = nullptr;
    }

    /// A shore at the top left corner of a chunk, where four chunks have to meet.
    Point shoreAtChunkCorner() const {
        // Steps by whole chunks, so every place tried is a corner of one. Different terrain on the
        // two sides of the corner marks the shore. Finding none throws, as a test at some other
        // place could pass without having tried a shore.
        constexpr int SIDE = AbstractChunk2D::NUM_TILES_X;
        for (int row = 2 * SIDE; row < map->mapHeight(); row += SIDE) {
            for (int column = 2 * SIDE; column < map->mapWidth(); column += SIDE) {
                if (map->getTerrainType(column - 2, row - 2) != map->getTerrainType(column + 1, row + 1))
                    return Tile(column, row).getPos();
            }
        }
        throw std::logic_error("the map has no such shore");
    }

    int unpaintedPixels() {
        const Bitmap& frame = drawFrame();
        // The margin of 110 also catches magenta that is partly blended in: half of it over a grey
        // of 128 gives about 191, 64, 191, which is 127 apart.
        return int(std::count_if(frame.data(), frame.data() + frame.width() * frame.height(),
                                 [](Pixel pixel) { return pixel.r > pixel.g + 110 && pixel.b > pixel.g + 110; }));
    }

    Ref<BareMapController> controller;
    Ref<BareMap> map;
};

} // namespace

TEST_F(MapViewTest, LeavesNoGapAtAnyScaleWithEitherWater) {
    Graphics3DManager::getInstance()->setBackgroundColor(UNPAINTED);
    controller->water->setArea(openWater(map->map(), map->mapWidth(), map->mapHeight()));
    const Point shore = shoreAtChunkCorner();
    for (const bool moving : {false, true}) {
        // Only one of the two waters is shown at a time, so neither can hide a gap in the other.
        controller->water->enable(moving);
        map->getWaterLayer()->setVisible(!moving);
        for (const double scale : {2.25, 1.37, 1.0, 0.61, 0.5, 0.44, 0.2}) {
            map->setScale(scale);
            map->setPos(shore, true);
            EXPECT_EQ(unpaintedPixels(), 0) << "scale " << scale << ", moving water " << moving;
            saveShot(fmt::format("shore-{}-{}", scale, moving));
        }
    }
}

TEST_F(MapViewTest, GroundReachesEveryEdgeOfTheWindowWhereverTheMapStands) {
    Graphics3DManager::getInstance()->setBackgroundColor(UNPAINTED);
    const Point shore = shoreAtChunkCorner();
    const Ref<Stage> stage = Stage::getInstance();
    const Point landscape{double(stage->stageWidth()), double(stage->stageHeight())};
    // Steps of a quarter tile and of a half row, so that the window's edges cut columns at each place.
    for (const Point window : {landscape, Point{landscape.y * 2 / 3, landscape.y}}) {
        // The second window is upright: a height of 768 makes it 512 wide.
        stage->resize(int(window.x), int(window.y));
        for (const double scale : {1.0, 0.5}) {
            map->setScale(scale);
            for (const Point step : {Point{0, 0}, Point{30, 0}, Point{60, 30}, Point{90, 0}, Point{-30, 30}}) {
                map->setPos(shore + step, true);
                EXPECT_EQ(unpaintedPixels(), 0)
                    << window.x << " wide, scale " << scale << ", moved by " << step.x << ", " << step.y;
            }
        }
    }
}

TEST_F(MapViewTest, SmallPicturesCoverTheSameGround) {
    openMap(false);
    // Were the large pictures still in use, the rest would only repeat the first test.
    ASSERT_FALSE(map->extendedTextureMode());
    Graphics3DManager::getInstance()->setBackgroundColor(UNPAINTED);
    for (const double scale : {1.0, 0.45}) {
        map->setScale(scale);
        map->setPos(shoreAtChunkCorner(), true);
        EXPECT_EQ(unpaintedPixels(), 0) << "scale " << scale;
        saveShot(fmt::format("shore-small-{}", scale));
    }
}

TEST_F(MapViewTest, DragMovesTheMapWithThePointerAndThenGlides) {
    // The pointer goes 200 to the left, so the camera goes 200 to the right.
    drag({600, 400}, {400, 400}, 10);
    const double released = map->getPos().x;
    EXPECT_NEAR(released, 14000 + 200, 25);
    waitMs(2000);
    const Point rest = map->getPos();
    EXPECT_GT(rest.x, released + 150);
    waitMs(500);
    // The glide has to come to a full stop, not creep on, and a level drag leaves y untouched.
    EXPECT_EQ(map->getPos(), rest);
    EXPECT_EQ(rest.y, 8000);
    EXPECT_EQ(map->taps, 0);
}

TEST_F(MapViewTest, TheMapKeepsUnderTheFingerWhateverTheFramesBringAndFlingsOnlyAsFastAsItMoved) {
    // A window may bring a finger's moves in bursts, with frames between that bring none, as a real one does.
    press({600, 400});
    for (int step = 1; step <= 5; ++step) {
        Stage::getInstance()->movePointer({600.0 - 20 * step, 400});
        runFrames(3);
    }
    EXPECT_EQ(map->getPos().x, 14000 + 100);
    // A finger that stands still holds the map where it is, and leaves it there when it lets go.
    waitMs(300);
    EXPECT_EQ(map->getPos().x, 14000 + 100);
    release({500, 400});
    waitMs(2000);
    EXPECT_EQ(map->getPos().x, 14000 + 100);

    // A slow drag of 200 pixels over a second glides on only a little way: a fling carries its speed divided by the
    // rate at which it fades.
    const double start = map->getPos().x;
    drag({600, 400}, {400, 400}, 60);
    EXPECT_NEAR(map->getPos().x, start + 200, 4);
    waitMs(3000);
    // The drag moves at about 200 pixels a second. Divided by the logarithm of 100, about 4.6,
    // that leaves some 43 pixels to glide. Such a rate means that the speed falls to a hundredth
    // within a second.
    EXPECT_NEAR(map->getPos().x, start + 200 + 200 / std::log(100.0), 10);
}

TEST_F(MapViewTest, LockStopsADragUntilTheNextPress) {
    press({600, 400});
    move({550, 400});
    // The button is still down here: neither the later move nor the release may shift the map or
    // start a glide.
    controller->lockMouse();
    const Point locked = map->getPos();
    move({300, 400});
    release({300, 400});
    waitMs(300);
    EXPECT_EQ(map->getPos(), locked);
    // The lock is off again without a call that lifts it.
    EXPECT_FALSE(controller->getLockMouse());
}

TEST_F(MapViewTest, ShortPressIsATapAndTwoQuickOnesZoomOut) {
    // The line between a drag and a tap runs here: 30 pixels are a drag, 29 still a tap.
    drag({600, 400}, {630, 400});
    EXPECT_EQ(map->taps, 0);
    drag({600, 400}, {629, 400});
    EXPECT_EQ(map->taps, 1);
    // Keeps the tap just made from pairing with the next one.
    waitMs(500);
    tap(Point{600, 400});
    waitMs(100);
    EXPECT_EQ(map->scaleX(), 1);

    // Comes 100 ms after the last tap, so the two make a pair although they are far apart. The
    // zoom takes time: 100 ms later it is still on its way, and after 500 ms it stands exactly at
    // its level.
    tap(Point{100, 100});
    waitMs(100);
    EXPECT_NEAR(map->scaleX(), 0.77, 0.05);
    waitMs(400);
    EXPECT_EQ(map->scaleX(), zoom::ZOOM_LEVEL_3);
}

TEST_F(MapViewTest, CameraKeepsToTheMapAlsoAfterAResize) {
    map->setScale(3);
    EXPECT_EQ(map->scaleX(), zoom::ZOOM_LEVEL_1);
    map->setScale(1);
    map->setPos({-500, 7000.5}, true);
    // The left edge of the view may not pass 60, and half of a window 1024 wide is 512, so x stops
    // at 572. The y lies within the map and is only rounded, from 7000.5 to 7001.
    EXPECT_EQ(map->getPos(), (Point{60 + 512, 7001}));

    Stage::getInstance()->resize(1400, 768);
    runFrames(1);
    // Had the camera stayed at 572, a window 1400 wide would begin at 572 - 700 = -128, so the
    // resize itself has to move it.
    EXPECT_EQ(map->visibleArea().x, 60);
}

TEST_F(MapViewTest, SmokeIsLimitedAndClearsAfterFiveSeconds) {
    const auto smoke = make<ParticleRenderer>();
    smoke->init();
    for (int i = 0; i < 2000; ++i)
        smoke->emit({100, 100});
    EXPECT_EQ(smoke->addParticle(), nullptr);
    mClock.advance(5000);
    smoke->render();
    // At exactly 5000 ms every particle still lives, and a millisecond later none does.
    EXPECT_EQ(smoke->numParticles(), ParticleRenderer::NUM_PARTICLES - 1);
    mClock.advance(1);
    smoke->render();
    EXPECT_EQ(smoke->numParticles(), 0);
    smoke->dispose();
    // Nothing is alive any more, so this null comes from dispose and not from the limit.
    EXPECT_EQ(smoke->addParticle(), nullptr);
}

TEST(Airplane, IsHeardWhereItFliesAndFadesOffTheStage) {
    constexpr double LAST_PAN = 0.9;
    struct Case {
        Point offset;
        double volume, pan;
    };
    for (const Case& flight : {Case{{-0.5, 1}, 1, -0.5}, Case{{0.2, 1.25}, 0.5, 0.2}, Case{{1.25, 0}, 0.5, LAST_PAN},
                               Case{{1.5, 0}, 0, LAST_PAN}, Case{{0, -1.5}, 0, LAST_PAN}}) {
        // The larger distance of the two axes sets the volume: full up to 1, gone at 1.5, and so
        // half at 1.25. The pan follows x, but keeps its last value once x is beyond 1 or nothing
        // is heard.
        const SoundTransform heard = Airplane::soundAt(flight.offset, LAST_PAN);
        EXPECT_EQ(heard.volume, flight.volume);
        EXPECT_EQ(heard.pan, flight.pan);
    }
}
