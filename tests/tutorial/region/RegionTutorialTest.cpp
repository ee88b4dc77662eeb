/*
 * Puts the tutorial's map on a stage without the running game around it and checks its tracks,
 * camera, taps, zoom and town deliveries. The fixture builds the account, water and controller,
 * and the map itself arrives through a callback. Tests steer it through two members that the map's
 * callbacks share with them: the lesson number it asks for and the list of places it reports.
 * Gliding, zooming and building take time, so the waits are part of what is checked.
 */
#include "tutorial/region/RegionTutorial.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/PropertyManagerDefault.h"
#include "platform/io/Archive.h"
#include "platform/window/Stage.h"
#include "region/effects/HardwareWater.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/Rail.h"
#include "region/trains/FXRegion.h"
#include "support/TestPaths.h"
#include "support/game/TutorialSteps.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/steps/TutorialStepIds.h"

namespace {

namespace places = TutorialProperties;

class RegionTutorialTest : public UiTest {
protected:
    // The archive is mounted before the libraries are loaded from it by relative path, and the
    // properties are filled before the account is built from them.
    void SetUp() override {
        useGameTexts();
        Archive::mount(buildFolder() + "/content");
        LibraryManager::getInstance()->loadLibraries({"shared/Library.xml", "shared/LibraryMap.xml"});
        Graphics3DManager::getInstance()->init({});
        properties->init(Value::record({{"tutorial", true}}));
        account = make<TutorialAccount>(*properties);
        water = make<HardwareWater>();
        controller = make<TutorialMapCtrl>(water);
        controller->createMap(
            [this] {
                return make<RegionTutorial>(RegionTutorial::Setup{
                    .appURL = "/",
                    .account = account,
                    .properties = properties,
                    .pathfinder = pathfinder,
                    .water = water,
                    .currentStep = [this] { return step; },
                    .onPlaceTapped = Callback<const Ref<MapObject>&>::unowned(
                        [this](const Ref<MapObject>& place) { tapped.push_back(place->getID()); })});
            },
            Callback<const Ref<RegionTutorial>&>::unowned([this](const Ref<RegionTutorial>& view) { map = view; }));
        // createMap hands the map to the second callback, so it gets some frames to arrive. If it
        // doesn't, the fatal assertion ends SetUp and GoogleTest skips the test body; TearDown
        // still runs and must cope with a null map.
        runFrames(10);
        ASSERT_TRUE(map);
        map->setScale(places::DEFAULT_SCALE);
        map->centerOnObject(city(), true);
        runFrames(2);
    }
    // The fixture drops its own reference to the map first, and the properties go last because the
    // account was built from them.
    void TearDown() override {
        map = nullptr;
        controller->dispose();
        account->dispose();
        pathfinder->dispose();
        properties->dispose();
    }

    Ref<TutorialCity> city() const { return map->tutorialObject(places::MAPOBJECT_CITY).as<TutorialCity>(); }
    // Scales the object's map position and adds the map's offset: x 200 on a map at -100 with
    // scale 1.5 lands at 200. The result holds only for the current camera, so work it out afresh
    // for each tap.
    Point onStage(const Ref<MapObject>& object) const {
        return {map->x() + object->getPosition().x * map->scaleX(), map->y() + object->getPosition().y * map->scaleY()};
    }

    Ref<PropertyManagerDefault> properties = make<PropertyManagerDefault>();
    Ref<Pathfinder> pathfinder = make<Pathfinder>();
    Ref<TutorialAccount> account;
    Ref<HardwareWater> water;
    Ref<TutorialMapCtrl> controller;
    Ref<RegionTutorial> map;
    // Read through a lambda whenever the map asks, so a test can change the lesson without
    // building a new map.
    int step = 0;
    // Keeps order and repeats, so comparing the whole list also shows that one tap was reported
    // just once.
    std::vector<std::string> tapped;
};

} // namespace

TEST_F(RegionTutorialTest, ShowsTheCityItsFactoriesAndTheirTracks) {
    ASSERT_EQ(map->tutorialObjects().size(), 5u);
    EXPECT_EQ(account->hometownID(), places::MAPOBJECT_CITY);
    for (const char* id : {places::MAPOBJECT_WOOD, places::MAPOBJECT_COAL, places::MAPOBJECT_GRAIN})
        EXPECT_TRUE(map->tutorialObject(id).as<StaticObject>()->isConnected()) << id;
    EXPECT_FALSE(map->tutorialObject(places::MAPOBJECT_PLANKS).as<StaticObject>()->isConnected());
    EXPECT_TRUE(map->tutorialObject(places::MAPOBJECT_PLANKS).as<TutorialFactory>()->isNeededResource(4));

    const Ref<TutorialTrackManager> tracks = map->trackManager();
    const auto toBoards = tracks->getConnection(places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS);
    ASSERT_TRUE(toBoards);
    // The two directions of a track hold separate states: here the way to the boards is for sale
    // while its inverse is already owned.
    EXPECT_EQ(toBoards->getState(), TrackStates::STATE_BUYABLE);
    EXPECT_FALSE(toBoards->getMarker());
    EXPECT_EQ(toBoards->getInverse()->getState(), TrackStates::STATE_OWNED);
    const Rail& middle = toBoards->vecTiles()[toBoards->getLength() / 2];
    EXPECT_EQ(tracks->getState(middle.getX(), middle.getY()), TrackStates::STATE_BUYABLE);
    EXPECT_EQ(tracks->getState(0, 0), TrackStates::STATE_LOCKED);
    EXPECT_FALSE(tracks->isConnected(places::MAPOBJECT_CITY));
    EXPECT_TRUE(tracks->isResourceConnected(ResourceIDs::COAL));
    // The fixture only creates this pathfinder and passes it in the setup, so a path found here
    // shows that building the map filled it.
    EXPECT_EQ(pathfinder->findPath(places::MAPOBJECT_GRAIN, places::MAPOBJECT_WOOD).size(), 3u);

    drawFrame();
    saveShot("tutorial-map");
    map->centerOnObject(map->tutorialObject(places::MAPOBJECT_WOOD), true);
    runFrames(2);
    drawFrame();
    saveShot("tutorial-map-wood");
}

TEST_F(RegionTutorialTest, DrawsTheLargePicturesOfTheGamesMapWhereTheGraphicsTakeThem) {
    // The first map a newcomer sees is as sharp as the game's: not the small atlas blown up unsmoothed.
    EXPECT_TRUE(map->extendedTextureMode());
    ASSERT_TRUE(map->getPropsAtlas());
}

TEST_F(RegionTutorialTest, TheCameraKeepsToTheMapInBothOrientations) {
    // Any spot the map leaves uncovered shows this magenta background.
    constexpr std::uint32_t UNPAINTED = 0xFF00FF;
    Graphics3DManager::getInstance()->setBackgroundColor(UNPAINTED);
    const Ref<Stage> stage = Stage::getInstance();
    for (const Point window : {Point{1024, 768}, Point{640, 960}}) {
        stage->resize(int(window.x), int(window.y));
        for (const double scale : {RegionTutorial::SMALLEST_SCALE, places::DEFAULT_SCALE}) {
            map->setScale(scale);
            // The targets lie far outside the map, so setPos has to stop at its edge. Two windows,
            // two scales and four corners make 16 frames.
            for (const Point corner : {Point{0, 0}, Point{1e6, 1e6}, Point{0, 1e6}, Point{1e6, 0}}) {
                map->setPos(corner, true);
                runFrames(1);
                const Bitmap& frame = drawFrame();
                // Counts pixels whose red and blue both exceed green by more than 110: magenta
                // (255, 0, 255) counts, a grey of 200 does not. The margin still catches magenta
                // blended with a little map colour.
                const auto unpainted =
                    std::count_if(frame.data(), frame.data() + frame.width() * frame.height(),
                                  [](Pixel pixel) { return pixel.r > pixel.g + 110 && pixel.b > pixel.g + 110; });
                EXPECT_EQ(unpainted, 0) << window.x << " wide, scale " << scale << ", towards " << corner.x << ", "
                                        << corner.y;
            }
        }
    }
    saveShot("tutorial-map-portrait-corner");
}

TEST_F(RegionTutorialTest, BoughtTrackBuildsInFifteenSecondsAndJoinsTheBoards) {
    step = TutorialStepIds::TRACK_OFFER;
    const Ref<TutorialTrackManager> tracks = map->trackManager();
    tracks->updateBuyMarkers();
    const auto toBoards = tracks->getConnection(places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS);
    const Ref<FXElement> marker = toBoards->getMarker();
    ASSERT_TRUE(marker);
    // A repeated update must keep the same marker object, not put a new one in its place.
    tracks->updateBuyMarkers();
    EXPECT_EQ(toBoards->getMarker(), marker);

    map->setPos(toBoards->getPosOnTrack(0.5), true);
    toBoards->setState(TrackStates::STATE_BUILDING);
    EXPECT_FALSE(toBoards->getMarker());
    // Half of the fifteen seconds leaves about 7.5, shown as 7. Stopping mid-second keeps small
    // timing differences from changing the label.
    waitMs(7500);
    drawFrame();
    saveShot("tutorial-map-building");
    const Ref<FXElement> layer = map->getFX()->getTutorialLayer();
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(layer->getChildAt(0)->require("mValue")->text(), Locale::countdownWithoutHours(7));
    EXPECT_TRUE(toBoards->isBuilding());
    // 7500 + 7600 ms is 15.1 seconds, just past the end of building.
    waitMs(7600);
    EXPECT_EQ(toBoards->getState(), TrackStates::STATE_OWNED);
    EXPECT_EQ(toBoards->getInverse()->getState(), TrackStates::STATE_OWNED);
    EXPECT_TRUE(map->tutorialObject(places::MAPOBJECT_PLANKS).as<StaticObject>()->isConnected());
    EXPECT_TRUE(tracks->isResourceConnected(ResourceIDs::BOARDS));
}

TEST_F(RegionTutorialTest, TapsOnPlacesReachTheLessonsOnlyFromTheFourthStep) {
    step = tutorialStep("INPUT_UNLOCKED");
    tap(onStage(city()));
    // Gives a late report time to arrive, and keeps this tap apart from the next, since two quick
    // taps zoom the map.
    waitMs(500);
    EXPECT_TRUE(tapped.empty());
    step = TutorialStepIds::FIRST_MAP_TAP;
    tap(onStage(city()));
    EXPECT_EQ(tapped, std::vector<std::string>{places::MAPOBJECT_CITY});

    map->setScheduleMode(true);
    waitMs(500);
    tap(onStage(city()));
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(RegionTutorialTest, ATapOnAPlaceStopsTheMapGliding) {
    step = TutorialStepIds::FIRST_MAP_TAP;
    drag({700, 300}, {600, 300}, 4);
    const Point released = map->getPos();
    runFrames(2);
    // Without this check a map that never glided would pass the rest of the test.
    EXPECT_NE(map->getPos(), released) << "it glides";
    tap(onStage(city()));
    const Point stopped = map->getPos();
    waitMs(1000);
    EXPECT_EQ(map->getPos(), stopped);
    EXPECT_EQ(tapped, std::vector<std::string>{places::MAPOBJECT_CITY});
}

TEST_F(RegionTutorialTest, ZoomKeepsWithinTheTutorialsLimits) {
    map->setScale(0.82);
    EXPECT_EQ(map->scaleX(), places::DEFAULT_SCALE);
    map->setScale(2.4);
    EXPECT_EQ(map->scaleX(), 2.25);
    // The request is remembered as made, though the scale applied stops at 2.25.
    EXPECT_EQ(map->lastScale(), 2.4);

    controller->lockScroll();
    map->setScale(1);
    EXPECT_EQ(map->scaleX(), 2.25);
    const Point before = map->getPos();
    drag({500, 400}, {300, 400});
    EXPECT_EQ(map->getPos(), before);
    // Ending the highlight also releases the scroll lock; while it held, neither setScale nor the
    // drag had any effect.
    map->disableHightlight();
    EXPECT_FALSE(controller->isScrollLocked());

    // Two quick taps at the smallest scale aim below it; the target is held to what the map allows.
    map->setScale(1);
    tap(Point{100, 100});
    tap(Point{100, 100});
    waitMs(1000);
    EXPECT_EQ(map->scaleX(), RegionTutorial::SMALLEST_SCALE);
    wheel({500, 400}, 5);
    const double zoomed = map->scaleX();
    EXPECT_GT(zoomed, RegionTutorial::SMALLEST_SCALE);
    // If the double tap's zoom were still running, it would pull the scale back during this wait.
    waitMs(500);
    EXPECT_EQ(map->scaleX(), zoomed);

    // So is the zoom button's step out from the smallest scale.
    map->setScale(RegionTutorial::SMALLEST_SCALE);
    map->zoomOut();
    waitMs(500);
    EXPECT_EQ(map->scaleAimedAt(), RegionTutorial::SMALLEST_SCALE);
    wheel({500, 400}, 5);
    waitMs(500);
    EXPECT_GT(map->scaleX(), RegionTutorial::SMALLEST_SCALE);
}

TEST_F(RegionTutorialTest, DeliveriesPayAndGrowTheCity) {
    const Ref<TutorialCity> town = city();
    const auto events = listen(town, {TutorialCity::CHALLENGE_LEVEL_UP_CITY, TutorialCity::CITY_RES_DELIVERED,
                                      TutorialCity::CITY_LEVEL_UP, TutorialCity::CITY_LEVELLED_UP});
    // Only depot 2 starts below the threshold of 2010. Two deliveries of 2 take it from 2007 to
    // 2009 and then 2011, so the town grows on the second.
    EXPECT_EQ(town->depots(), (std::map<int, double>{{1, 2848}, {2, 2007}, {4, 2549}}));
    EXPECT_EQ(town->growthThreshold(), 2010);

    town->deliverRes(ResourceIDs::CEREAL, 2);
    EXPECT_EQ(town->level(), 1);
    EXPECT_EQ(account->money(), 122);
    town->deliverRes(ResourceIDs::CEREAL, 2);
    EXPECT_EQ(town->level(), 2);
    EXPECT_EQ(account->money(), 244);
    // Growing leaves a quarter of each stock, 2011 / 4 = 502.75 for depot 2, and opens depot 5
    // empty.
    EXPECT_EQ(town->depots(), (std::map<int, double>{{1, 712}, {2, 502.75}, {4, 637.25}, {5, 0}}));
    // Both deliveries send the challenge event before the delivery event; the two level events
    // follow only the one that makes the town grow.
    EXPECT_EQ(*events,
              (std::vector<std::string>{"CHALLENGE__LEVEL_UP_CITY", "CITY_RES_DELIVERED", "CHALLENGE__LEVEL_UP_CITY",
                                        "CITY_RES_DELIVERED", "CITY_LEVEL_UP", "CITY_LEVELLED_UP"}));

    town->deliverRes(ResourceIDs::BOARDS, 2);
    EXPECT_EQ(account->money(), 244 + 142);
    EXPECT_EQ(town->level(), 2);
}
