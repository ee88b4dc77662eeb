/*
 * Checks which parts of the window the 3D manager reports as covered by opaque interface papers,
 * where the map need not be drawn. The tests change or close a screen and compare the reported
 * areas with the paper's bounds on the stage, both at once and after the next frame. One test
 * listens to the drawing events of real frames to compare what was left out with what the
 * interface then covered. The upright fixture watches a pixel at the start of a frame to tell
 * whether the window was cleared.
 */
#include "manager/core/Core.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"
#include "platform/window/Stage.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

/// The veteran on the map in landscape, with the trains list open beside it.
class ScreenCoverTest : public RunningGameTest {
protected:
    // The wait lets the list come to rest after it has appeared, since a paper in motion covers
    // nothing. The screen and its paper are kept for the tests to change directly.
    ScreenCoverTest() {
        tap("mBtTrainList");
        player.waitFor("mLbTrains");
        driver.wait(500);
        screen = core()->gameOverlay()->activeScreen();
        paper = screen->getChildByName("mImgBackground");
    }

    /// Besides the status bar's, which lies along the window's top edge.
    static std::vector<Rect> covered() {
        std::vector<Rect> areas = Graphics3DManager::getInstance()->coveredAreas();
        // The filter goes by the top edge alone, so it suits only screens whose paper starts below
        // the status bar.
        std::erase_if(areas, [](const Rect& area) { return area.y == 0; });
        return areas;
    }
    /// A paper, opaque to its edges, covers the pixels whose centres lie inside its bounds, within the window.
    static Rect coveredBy(const Rect& bounds) {
        const Ref<Stage> stage = Stage::getInstance();
        // Rounding an edge picks the pixels by their centres: a left edge at 10.4 rounds to 10 and
        // includes pixel 10, whose centre is 10.5, while 10.6 rounds to 11 and leaves it out. The
        // clamp cuts off what hangs over the window, so a paper that starts at -40 still gives an
        // area from 0.
        const double left = std::max(std::round(bounds.x), 0.0);
        const double top = std::max(std::round(bounds.y), 0.0);
        const double right = std::min(std::round(bounds.right()), double(stage->stageWidth()));
        const double bottom = std::min(std::round(bounds.bottom()), double(stage->stageHeight()));
        return {left, top, right - left, bottom - top};
    }
    // The bounds are read anew at each call, since the tests move and scale the screen between
    // calls.
    Rect paperOnStage() const { return paper->getLayer2DDisplayObject()->globalBounds(); }

    Ref<FXScreen> screen;
    Ref<FXElement> paper;
};

} // namespace

TEST_F(ScreenCoverTest, AScreenAtRestHidesTheMapUnderItsPaperUntilItMovesFadesHidesOrCloses) {
    ASSERT_TRUE(paper);
    // Exactly one area besides the status bar's is the starting point on which the comparisons
    // below rest.
    ASSERT_EQ(covered().size(), 1);
    const Rect area = covered().front();
    EXPECT_EQ(area, coveredBy(paperOnStage()));
    EXPECT_EQ(area.x, 0) << "the paper reaches the window's left edge";
    EXPECT_GT(area.height, Stage::getInstance()->stageHeight() / 2);

    const double paperWidth = paper->width();
    // Each change counts at once, before the interface has laid itself out again, and the paper covers again only
    // once it has been drawn as it was.
    const struct {
        const char* change;
        // Called with true it makes the change, with false it restores the value from before. The
        // flag after it tells whether the paper, once drawn in its new state, covers another area
        // or none at all: moved or resized it is still opaque, faded or hidden it is not.
        std::function<void(bool)> apply;
        bool coversElsewhere;
    } changes[] = {
        {"the paper fades", [&](bool on) { paper->setAlpha(on ? 0.5 : 1); }, false},
        {"the screen is swiped aside", [&](bool on) { screen->setX(on ? -40 : 0); }, true},
        {"the paper narrows", [&](bool on) { paper->setWidth(paperWidth - (on ? 40 : 0)); }, true},
        {"the screen shrinks", [&](bool on) { screen->setScaleX(on ? 0.9 : 1), screen->setScaleY(on ? 0.9 : 1); },
         true},
        {"the screen hides", [&](bool on) { screen->setVisible(!on); }, false},
        {"the whole interface fades", [&](bool on) { FXUI::getInstance()->setAlpha(on ? 0.9 : 1); }, false},
    };
    for (const auto& [change, apply, coversElsewhere] : changes) {
        apply(true);
        // This is asked before a frame has run, so the area drawn last must already be void.
        // Otherwise the map would be left out where the paper no longer lies.
        EXPECT_TRUE(covered().empty()) << change;
        driver.runFrame();
        if (coversElsewhere) {
            ASSERT_EQ(covered().size(), 1) << change << ", a frame later";
            EXPECT_EQ(covered().front(), coveredBy(paperOnStage())) << change << ", a frame later";
            EXPECT_NE(covered().front(), area) << change << ", a frame later";
        } else {
            EXPECT_TRUE(covered().empty()) << change << ", a frame later";
        }
        apply(false);
        // Undoing is a change too: the paper is back in its place but has not been drawn there
        // yet.
        EXPECT_TRUE(covered().empty()) << change << ", undone";
        driver.runFrame();
        // The very same area must return, which also gives the next change in the table a clean
        // start.
        EXPECT_EQ(covered(), std::vector{area}) << change << ", undone a frame later";
    }

    const Ref<Stage> stage = Stage::getInstance();
    // Only the width grows, so the paper's height can be compared with the one measured before, to
    // within a pixel.
    stage->resize(stage->stageWidth() + 100, stage->stageHeight());
    EXPECT_TRUE(covered().empty()) << "the window changed its size";
    driver.wait(100);
    ASSERT_EQ(covered().size(), 1);
    EXPECT_NEAR(covered().front().height, area.height, 1) << "the paper still reaches from top to bottom";

    tap("mBtClose");
    // No frame runs between the tap and this check, so the start of closing alone must end the
    // cover.
    EXPECT_TRUE(covered().empty()) << "it slides out";
}

// The covers belong to the interface that was drawn before the restart and must not outlive it, or
// the map of the new run would have a hole in it.
TEST_F(ScreenCoverTest, NothingIsHiddenAfterARestart) {
    ASSERT_EQ(covered().size(), 1);
    driver.relaunch();
    driver.wait(500);
    EXPECT_TRUE(covered().empty());
}

TEST_F(ScreenCoverTest, NoFrameLeavesOutPicturesOrModelsUnderAPaperThatItDoesNotDrawThere) {
    // What the map and the 3D view of each frame left out, and, once the interface has been drawn, whether it covered
    // that.
    std::vector<Rect> leftOut;
    int framesWithCovers = 0;
    std::vector<std::string> uncovered;
    // This listener assigns and the next one appends, so each drawing of the map starts the record
    // afresh and the 3D view adds its own areas to it.
    const Listener onMapDrawn = Listener::unowned([&] { leftOut = covered(); });
    const Listener onModelsDrawn =
        Listener::unowned([&] { std::ranges::copy(covered(), std::back_inserter(leftOut)); });
    const Listener onFrameDrawn = Listener::unowned([&] {
        const std::vector<Rect> drawn = covered();
        framesWithCovers += leftOut.empty() ? 0 : 1;
        // Taking the record leaves it empty, so a frame in which neither the map nor the models
        // are drawn is not judged by the areas of an earlier one.
        for (const Rect& area : std::exchange(leftOut, {})) {
            // An area passes only if a single drawn paper contains it whole; two papers that cover
            // it between them would not do.
            if (std::ranges::none_of(drawn, [&](const Rect& paperArea) { return paperArea.contains(area); }))
                uncovered.push_back(fmt::format("{} {} {}x{}", area.x, area.y, area.width, area.height));
        }
    });
    Graphics3DManager::getInstance()->addEventListener(Graphics3DManager::DRAW_EVENT, onMapDrawn);
    Graphics3DManager::getInstance()->addEventListener(Graphics3DManager::POST_3D_DRAW_EVENT, onModelsDrawn);
    Stage::getInstance()->addEventListener(Stage::ENTER_FRAME, onFrameDrawn);
    // A screen over the list and back, a menu over it, the editor in its place, and the list closed.
    play(R"(tap mTextTrainName#2
            until mBarCondition
            tap TrainDetails.mBtScreenBack
            until mLbTrains
            tap mLbTrains.mBtCenter
            until mLbContext
            tap TrainContextMenu.mBtDetails
            until mBarCondition
            tap TrainDetails.mBtScreenBack
            until mLbTrains
            tap mLbTrains.mBtCenter
            tap mBtChangeSchedule
            until mBtOK
            back
            until mLbTrains
            tap mBtClose
            wait 1000)");
    // The listeners hold references to locals of this test, so they must be gone before it
    // returns.
    Graphics3DManager::getInstance()->removeEventListener(Graphics3DManager::DRAW_EVENT, onMapDrawn);
    Graphics3DManager::getInstance()->removeEventListener(Graphics3DManager::POST_3D_DRAW_EVENT, onModelsDrawn);
    Stage::getInstance()->removeEventListener(Stage::ENTER_FRAME, onFrameDrawn);
    // Without this the test would also pass if nothing had ever been covered, as no area could
    // then be found uncovered.
    EXPECT_GT(framesWithCovers, 100);
    EXPECT_EQ(uncovered, std::vector<std::string>());
}

TEST_F(ScreenCoverTest, TheStatusBarAndThePaperBelowItHideTheMapToTheirEdgesAndTheMapIsDrawnOnlyBesideThem) {
    const Ref<Stage> stage = Stage::getInstance();
    const Rect window{0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    const Ref<FXElement> bar = core()->gameOverlay()->searchElementByName("mImgStatusBar");
    ASSERT_TRUE(bar);
    const Rect barArea = coveredBy(bar->getLayer2DDisplayObject()->globalBounds());
    // The bar's own height is used on both sides, so this checks only that it starts in the corner
    // and spans the window's full width.
    EXPECT_EQ(barArea, (Rect{0, 0, window.width, barArea.height}));
    const std::vector<Rect> all = Graphics3DManager::getInstance()->coveredAreas();
    ASSERT_EQ(all.size(), 2);
    EXPECT_NE(std::ranges::find(all, barArea), all.end());
    const Rect paperArea = covered().front();
    EXPECT_EQ(paperArea.y, barArea.bottom()) << "the screen's paper lies under its header too";
    // What is left is a single rectangle to the right of the paper and below the bar. In a window
    // of 1000 by 600 with a bar 40 high and a paper that ends at 400, it would be 400, 40 with a
    // size of 600 by 560.
    EXPECT_EQ(Graphics3DManager::uncoveredPart(window, all),
              (Rect{paperArea.right(), barArea.bottom(), window.width - paperArea.right(),
                    window.height - barArea.bottom()}));

    tap("mBtClose");
    driver.wait(1000);
    EXPECT_EQ(Graphics3DManager::getInstance()->coveredAreas(), std::vector{barArea}) << "the list closed";
}

namespace {

/// The veteran on the map upright, where a screen at rest hides the whole window.
class UprightCoverTest : public RunningGameTest {
protected:
    // The background gets a colour of its own, so that a pixel of a cleared window can be told
    // from one that the game has painted.
    UprightCoverTest() : RunningGameTest(drive::Start::VETERAN, true) {
        Graphics3DManager::getInstance()->setBackgroundColor(CLEAR);
        Graphics3DManager::getInstance()->addEventListener(Graphics3DManager::PRE_DRAW_EVENT, onCleared);
    }
    ~UprightCoverTest() override {
        // The listener points at this fixture without owning it, while the manager lives on, so it
        // has to be removed here.
        Graphics3DManager::getInstance()->removeEventListener(Graphics3DManager::PRE_DRAW_EVENT, onCleared);
    }

    /// Whether a drawn frame began with the window cleared: what it showed before anything was drawn into it.
    bool clearsTheWindow() {
        // The reset keeps a colour read in an earlier frame from counting for this one. If no
        // pixel is read during the frame, the answer is false.
        shownFirst.reset();
        driver.runFrame(Stage::Drawing::ALWAYS);
        return shownFirst && *shownFirst == CLEAR;
    }

    static constexpr uint32_t CLEAR = 0xFF00FF;
    std::optional<uint32_t> shownFirst;
    // Pixels can be read only while the context is drawing, hence the check. The one at 10, 10
    // stands for the whole window, since clearing fills it evenly.
    const Listener onCleared = Listener::unowned([this] {
        if (GpuContext::current().isDrawing())
            shownFirst = GpuContext::current().readPixels().pixel(10, 10).rgb();
    });
};

} // namespace

TEST_F(UprightCoverTest, AFrameHiddenWholeByItsCoversIsNotClearedFirstAndOneWithTheMapIs) {
    EXPECT_TRUE(clearsTheWindow()) << "the map";
    tap("mBtTrainList");
    player.waitFor("mLbTrains");
    driver.wait(500);
    const Ref<Stage> stage = Stage::getInstance();
    // An empty rectangle means that no strip of the map is left beside the papers, which is the
    // condition for not clearing.
    EXPECT_EQ(Graphics3DManager::uncoveredPart({0, 0, double(stage->stageWidth()), double(stage->stageHeight())},
                                               Graphics3DManager::getInstance()->coveredAreas()),
              Rect{});
    EXPECT_FALSE(clearsTheWindow()) << "the list over the whole window";
    // What it paints is the whole picture, nothing cleared after it either.
    const Bitmap shown = driver.screenshot();
    // Every eighth pixel in both directions is enough to find an unpainted region. Black counts as
    // well as the clear colour, since an area that was neither cleared nor painted could show
    // either.
    int dark = 0;
    for (int y = 0; y < shown.height(); y += 8)
        for (int x = 0; x < shown.width(); x += 8)
            dark += shown.pixel(x, y).rgb() == 0 || shown.pixel(x, y).rgb() == CLEAR;
    EXPECT_EQ(dark, 0);
    tap("mBtClose");
    driver.wait(1000);
    EXPECT_TRUE(clearsTheWindow()) << "the map again";
}
