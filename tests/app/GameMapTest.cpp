/*
 * Plays the running game on its map: sets the scale or pinches, then checks which objects a point
 * finds, which layers and effects show, and what the goods filter offers and remembers. The
 * derived fixtures differ just in the start they ask of RunningGameTest. The helpers ask core()
 * for the map and the home city on each call, so they also serve after a relaunch. Much of what is
 * checked depends on the scale last given, so the order of the zooms within a test matters.
 */
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/scene/Geometry3D.h"
#include "platform/scene/Object3D.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "region/RegionUtils.h"
#include "region/effects/FOW.h"
#include "region/effects/HardwareWater.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/trains/TrainModel.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/MinimapFilter.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"

#include <algorithm>

namespace {

class GameMapTest : public RunningGameTest {
protected:
    using RunningGameTest::RunningGameTest;

    static Ref<Region2D> map() { return core()->region2D(); }
    static Ref<City> home() { return core()->objectManager()->getCity(core()->profileManager()->getLocationID()); }
    // Takes a point in map coordinates. getObjectAt is asked in stage coordinates, so
    // localToGlobal converts first, and the same map point can be tried at different zooms.
    static Ref<MapObject> objectAt(Point onMap) {
        const Point onStage = map()->localToGlobal(onMap);
        return map()->getObjectAt(onStage.x, onStage.y);
    }
    void zoomTo(double scale) {
        map()->setScale(scale);
        driver.wait(100);
    }
    // Compares right edges on the stage. In both cases the panel must end left of the switches. If
    // the goods fit, the last one ends inside the panel, and by less than 24 scaled units, so at
    // an absolute scale of 2 the gap stays under 48; otherwise the last one reaches the panel's
    // edge or lies beyond it, and the row has to scroll.
    void expectGoodsPanelToFit(bool fits) {
        zoomTo(0.2);
        const Ref<MinimapFilter> filter = map()->getMinimapFilter().as<MinimapFilter>();
        const double panel = filter->require("mSubTabBar")->getAbsoluteBounds().right();
        const double lastGood = filter->require<FXListBox>("mLbContent")->getRows().back()->getAbsoluteBounds().right();
        EXPECT_LT(panel, filter->require("mSwitches")->getAbsoluteBounds().x);
        EXPECT_EQ(lastGood < panel, fits);
        if (fits) {
            EXPECT_LT(panel, lastGood + 24 * FXUI::getInstance()->getAbsoluteScaleX());
        }
    }
};

class GameMapPortraitTest : public GameMapTest {
protected:
    GameMapPortraitTest() : GameMapTest(drive::Start::VETERAN, true) {}
};

class GameMapNewcomerTest : public GameMapTest {
protected:
    GameMapNewcomerTest() : GameMapTest(drive::Start::NEWCOMER) {}
};

} // namespace

TEST_F(GameMapTest, FindsObjectsByTapDistanceAndConnection) {
    const Point city = home()->position();
    // The area that takes a tap is not centred on the position: an offset of -135 in y still finds
    // the city, while 110 the other way does not.
    EXPECT_EQ(objectAt(city + Point{0, -135}), home());
    EXPECT_NE(objectAt(city + Point{0, 110}), home());

    const std::vector<Ref<City>> cities = RegionUtils::getNearestCities(home());
    ASSERT_EQ(cities.size() + 1, core()->objectManager()->getCities().size());
    EXPECT_TRUE(cities.front()->isConnected());
    // False sorts before true, so connected cities come first at whatever distance, and within
    // each group the nearer one leads: a connected city 900 away stands before an unconnected one
    // 100 away.
    EXPECT_TRUE(std::ranges::is_sorted(cities, {}, [&](const Ref<City>& other) {
        return std::pair(!other->isConnected(), distance(other->position(), city));
    }));
    // Go by the answers, not the name: isInFog is true at the home city, but false at the last
    // city of the list and at an x of 40'000.
    EXPECT_TRUE(core()->fow()->isInFog(city.x, city.y));
    EXPECT_FALSE(core()->fow()->isInFog(cities.back()->position().x, cities.back()->position().y));
    EXPECT_FALSE(core()->fow()->isInFog(40'000, city.y));

    const int good = home()->getRequiredResources().front();
    const Ref<Factory> supplier = RegionUtils::getNearestFactory(good, city, true);
    EXPECT_TRUE(supplier->isConnected());
    EXPECT_FALSE(RegionUtils::getNearestFactory(good, city, false)->isConnected());
    // The search starts at the supplier's own position, where its distance is zero, so another
    // factory wins just because the supplier is on the list to leave out.
    EXPECT_NE(RegionUtils::getNearestFactoryWithout(good, supplier->position(), {supplier}), supplier);

    // The overview picks only the factories of the chosen good.
    EXPECT_EQ(objectAt(supplier->position()), supplier);
    zoomTo(0.35);
    EXPECT_NE(objectAt(city), home());
    EXPECT_NE(objectAt(supplier->position()), supplier);
    map()->setMinimapFilterResource(good);
    EXPECT_EQ(objectAt(supplier->position()), supplier);
}

// Tells a reload from a reuse by comparing the geometry objects. A load while the models are in
// use brings new ones; a load after prepare() has filled the empty place keeps the prepared ones,
// and the load after that replaces them again.
TEST_F(GameMapTest, WaggonModelsLoadedAheadServeTheNextLoadOnly) {
    const auto tank = [] { return TrainModel::getGeometry(TrainModel::TANK_WAGGON); };
    const auto caller = make<RootObject>();
    const auto loadAndWait = [&] {
        bool loaded = false;
        TrainModel::load({caller, [&loaded] { loaded = true; }});
        EXPECT_TRUE(driver.waitUntil([&] { return loaded; }, 5000));
    };
    const Ref<Geometry3D> inGame = tank();
    ASSERT_TRUE(inGame);
    TrainModel::prepare(); // they are there already
    loadAndWait();
    const Ref<Geometry3D> reloaded = tank();
    EXPECT_NE(reloaded, inGame);

    TrainModel::dispose();
    TrainModel::prepare();
    EXPECT_TRUE(driver.waitUntil([&] { return bool(tank()); }, 5000));
    const Ref<Geometry3D> ahead = tank();
    loadAndWait();
    EXPECT_EQ(tank(), ahead);
    loadAndWait();
    EXPECT_NE(tank(), ahead);
}

// The loading screen hides all but its bar, which moves in steps: under it the window is drawn ten times a second,
// and from the frame in which its fade is asked for, the fade that shows the map, at every frame.
TEST_F(GameMapTest, UnderTheLoadingScreenTheWindowIsDrawnLessOftenAndFromItsFadeOnAtEveryFrame) {
    // At each frame whether the loading screen is there, with its layout in, or fades; and the limit of pictures.
    std::vector<std::string> seen;
    driver.wrapFrames([&](const std::function<void()>& frame) {
        frame();
        const Ref<FXUI> root = FXUI::existing();
        const Ref<FXElement> loading = root ? root->searchElementByName("GameLoadingScreen") : nullptr;
        // The screen counts as none until its bar exists, which is how a layout still loading is
        // told from one that stands.
        const char* state = !loading || !loading->searchElementByName("mBarLoading") ? "none"
                            : loading->getAbsoluteAlpha() < 1                        ? "fades"
                                                                                     : "stands";
        const std::string now = fmt::format("{} {}", state, Stage::getInstance()->pictureRate());
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
    });
    driver.relaunch();
    driver.wait(1500);
    // The hook holds a reference to the local list, so it has to go before the test ends.
    driver.wrapFrames({});
    // The entry "stands 0" is where the limit is already lifted for the fade but the alpha has not
    // yet dropped below 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"none 0", "stands 10", "stands 0", "fades 0", "none 0"}));
}

// What the game decodes for the map while the account is held back is what the map then holds: a picture decoded
// under another name would wait for a request that never comes.
TEST_F(GameMapTest, ThePicturesDecodedAheadAreTheMapsAtlasesAndOverview) {
    const std::vector<std::string> pictures = Region2D::picturesAhead();
    EXPECT_EQ(pictures.size(), 5U);
    for (const std::string& picture : pictures)
        EXPECT_GT(TextureCache::getTextureRefCount(picture), 0) << picture;
}

TEST_F(GameMapTest, OverviewRemembersItsChoicesAndTakesOverFromTheForcedView) {
    // Good 1 and the hidden tracks belong to the overview: at scale 1 the filter reads 0 and the
    // trains show, yet both choices come back at 0.35 further down.
    zoomTo(0.35);
    map()->setMinimapFilterResource(1);
    map()->hideTrackBuyLayer();
    EXPECT_FALSE(map()->getTrainContainer()->visible());
    zoomTo(1);
    EXPECT_EQ(map()->getMinimapFilterResource(), 0);
    EXPECT_TRUE(map()->getTrainContainer()->visible());

    // Forced at 0.8, the filter begins with no good; zooming on to 0.35 ends the force, and the
    // remembered good 1 returns.
    map()->forceMinimapFilter();
    zoomTo(0.8);
    EXPECT_TRUE(map()->minimapIsForced());
    EXPECT_EQ(map()->getMinimapFilterResource(), MinimapFilter::NO_GOOD);
    zoomTo(0.35);
    EXPECT_FALSE(map()->minimapIsForced());
    EXPECT_EQ(map()->getMinimapFilterResource(), 1);
    EXPECT_FALSE(map()->getMinimapFilter().as<MinimapFilter>()->getTrackSwitcherCondition());
    EXPECT_TRUE(map()->getMinimapFilter().as<MinimapFilter>()->getCitySwitcherCondition());

    // At 0.15 the city switch goes off by scale alone; that it is on again at 0.35 shows that the
    // choice itself was kept.
    zoomTo(0.15);
    EXPECT_FALSE(map()->getMinimapFilter().as<MinimapFilter>()->getCitySwitcherCondition());
    zoomTo(0.35);
    EXPECT_TRUE(map()->getMinimapFilter().as<MinimapFilter>()->getCitySwitcherCondition());
}

TEST_F(GameMapTest, FirstLaunchSwitchesTheEffectsOnButLaterOnesKeepThePlayersChoice) {
    EXPECT_TRUE(core()->hardwareWater()->isEnabled());
    MainZarventhal::getInstance()->showMap(false);
    EXPECT_FALSE(core()->hardwareWater()->isEnabled());
    EXPECT_FALSE(map()->getTrainContainer()->visible());
    MainZarventhal::getInstance()->showMap(true);
    EXPECT_TRUE(core()->hardwareWater()->isEnabled());
    // The plain water layer and the hardware water take turns: one shows while the other is off.
    EXPECT_FALSE(map()->getWaterLayer()->visible());

    core()->optionsManager()->setOption(OptionTypes::VISUAL_MAP_WATER, 0, true);
    driver.wait(1500);
    driver.relaunch();
    EXPECT_FALSE(core()->hardwareWater()->isEnabled());
    EXPECT_TRUE(map()->getWaterLayer()->visible());
}

TEST_F(GameMapTest, PinchZoomsTheMapButNotUnderTheStationOrTheResearchTree) {
    driver.pinch(1.5);
    const double zoomed = map()->scaleX();
    EXPECT_GT(zoomed, 1.4);
    // The screen must be there before the pinch, or the map would still take the gesture. The
    // scale is compared exactly, as a covered map must not move at all.
    const auto expectNoZoomUnder = [&](const char* button, const char* screen) {
        tap(button);
        player.waitFor(screen);
        driver.pinch(0.5);
        EXPECT_EQ(map()->scaleX(), zoomed) << screen;
    };
    expectNoZoomUnder("mBtTrainStation", "Station");
    core()->gameOverlay()->hideStationScreen();
    driver.wait(1000);
    expectNoZoomUnder("mBtResearch", "Techtree");
    core()->gameOverlay()->hideTechtreeScreen();
    driver.wait(1000);
    driver.pinch(0.5);
    EXPECT_LT(map()->scaleX(), zoomed);
}

TEST_F(GameMapTest, GoodsRowChoosesTheFactoriesToMark) {
    zoomTo(0.2);
    tap("mLbContent.2");
    EXPECT_EQ(map()->getMinimapFilterResource(), 2);
    saveShot("map-goods-filter");
    tap("mLbContent.-1");
    EXPECT_EQ(map()->getMinimapFilterResource(), MinimapFilter::NO_GOOD);
}

TEST_F(GameMapTest, TheGoodsRowOffersTheGoodsOfTheErasSoFarAndTheScheduleEditorsPanelNone) {
    zoomTo(0.2);
    const Ref<FXListBox> row = map()->getMinimapFilter()->require<FXListBox>("mLbContent");
    EXPECT_TRUE(row->search<FXRadioButton>("-1"));
    const int era = core()->gameManager()->getEra();
    int later = 0;
    for (const auto& [key, good] : core()->propertyManager()->getProperty("const_factories").members()) {
        const int id = good["ID"].toInt();
        if (id <= 0)
            continue;
        // In era 2 a good with firstEra 2 must have a button, and one with firstEra 3 must not.
        const bool isLater = good["firstEra"].toInt() > era;
        later += isLater;
        EXPECT_EQ(static_cast<bool>(row->search<FXRadioButton>(std::to_string(id))), !isLater) << id;
    }
    // Without a good of a later era the loop would not have tried the refusal.
    EXPECT_GT(later, 0);

    // The panel that the schedule editor asks for has no goods to choose.
    const Ref<MinimapFilter> reduced = make<MinimapFilter>(false);
    reduced->setActiveButton(2);
    EXPECT_EQ(reduced->getFilterResource(), MinimapFilter::NO_GOOD);
    reduced->dispose();
}

TEST_F(GameMapNewcomerTest, TheGoodsPanelEndsAfterTheFewGoodsOfTheFirstEra) {
    expectGoodsPanelToFit(true);
}

TEST_F(GameMapTest, TheGoodsPanelOfManyGoodsScrollsAndStopsShortOfTheSwitches) {
    expectGoodsPanelToFit(false);
}

TEST_F(GameMapPortraitTest, GoodsMenuChoosesTheFactoriesToMarkAndCanBeOpenedAgain) {
    zoomTo(0.2);
    tap("mBtFilter");
    // Closing without a choice must leave the button able to open the menu a second time.
    tap("FilterScreen.mBtClose");
    driver.wait(1000);
    tap("mBtFilter");
    player.waitFor("FilterScreen");
    saveShot("map-goods-menu");
    driver.tapAt({320, 400});
    driver.wait(1000);
    EXPECT_GT(map()->getMinimapFilterResource(), 0);
    EXPECT_FALSE(drive::findShown("FilterScreen"));
    EXPECT_TRUE(core()->hardwareWater()->isEnabled());
    saveShot("map-goods-menu-chosen");

    core()->restartGame(true);
    player.waitFor("mBtSignIn");
    // The overview was still zoomed out when the game restarted; its filter must not stay behind
    // over the sign-in screen.
    EXPECT_FALSE(drive::findShown("MinimapFilter"));
}
