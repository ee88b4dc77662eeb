/*
 * Drives one train through the running tutorial and checks its route, cargo, income, sound and
 * end. The fixture plays to the map and gives the account train "7"; stop() builds the stops of a
 * schedule, plan() stores and starts it, and arrive() skips the length of one leg. Reaching a stop
 * changes cargo and money and sets the next target, so the tests read those values between legs.
 * The time that driver.wait() spends inside a leg counts towards it, which is how the tests catch
 * the train on its track.
 */
#include "tutorial/mapObjects/TutorialTrain.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/sound/TrainVoice.h"
#include "platform/sound/SoundChannel.h"
#include "region/trains/TrainNavigation.h"
#include "region/trains/TrainProperties.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackList.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/mapObjects/TutorialTrainIndicator.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/mapObjects/TutorialTrainSounds.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace places = TutorialProperties;
using Goods = std::map<int, int>;

// driver.skip() takes seconds, while the train's interval is in milliseconds.
constexpr double LEG_SECONDS = TutorialTrain::LEG_INTERVAL_MS / 1000.0;

/// A guest in the tutorial's first lesson, whose world holds a train of the first engine.
class TutorialTrainRun : public RunningGameTest {
protected:
    // Only the orientation differs between the two fixtures; the script of taps is the same for
    // both.
    explicit TutorialTrainRun(bool portrait = false) : RunningGameTest(drive::Start::FRESH, portrait) {
        // On the map, where the lesson waits for a tap on the town.
        play(
            "tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n"
            "tap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\nuntil-step FIRST_MAP_TAP\n");
        // The profile update is what puts train "7" into the account, so it has to come before the
        // look-up. The map is already open by then and holds the train under the same id.
        account()->updateProfile(Value::record({{"train", "7"}}));
        train = account()->trains().at("7");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialAccount> account() { return tutorial()->tutorialAccount(); }
    static Ref<RegionTutorial> map() { return tutorial()->regionTutorial(); }

    // The place is looked up on the open map, so this works only while the tutorial runs. The
    // resources are keyed by resource id, each with what to load and what to unload.
    static TutorialStop stop(const char* place, std::map<int, ScheduleRow::Transfer> resources) {
        TutorialStop stop;
        stop.mapObject = map()->tutorialObject(place);
        stop.targetPosition = place;
        stop.resources = std::move(resources);
        return stop;
    }
    // Storing the stops does not send the train off; applySchedule() does. Tests that only want to
    // read or estimate a schedule call setSchedule() alone.
    void plan(TutorialSchedule schedule) {
        train->tutorialProperties()->setSchedule(std::move(schedule));
        train->applySchedule();
    }
    /// The leg timer ends the leg.
    void arrive() { driver.skip(LEG_SECONDS); }

    Ref<TutorialTrain> train;
};

// The same train and lesson with the screen upright.
class TutorialTrainRunInPortrait : public TutorialTrainRun {
protected:
    TutorialTrainRunInPortrait() : TutorialTrainRun(true) {}
};

} // namespace

TEST_F(TutorialTrainRun, ANewTrainStandsAtTheCityWithItsFlagAtTheHomeTown) {
    // Without a schedule the train is not drawn on the map; the flag checked below stands for it.
    EXPECT_TRUE(train->isIdle());
    EXPECT_FALSE(train->isShown());
    EXPECT_EQ(train->trainNavigation()->lastStop(), places::MAPOBJECT_CITY);
    EXPECT_EQ(train->trainProperties()->name(), train->getName());
    EXPECT_EQ(train->trainProperties()->nameWithPosition(), "");
    EXPECT_EQ(train->trainProperties()->resourceID(), TrainProperties::NO_RESOURCE);
    // The engine's figures come from the tutorial's tables.
    EXPECT_EQ(train->trainProperties()->price(), 15000);
    EXPECT_EQ(train->trainProperties()->speed(), 50);
    EXPECT_EQ(map()->getMapObject("7"), train);

    const Ref<TutorialMapIconLayer> icons = map()->iconLayer();
    ASSERT_TRUE(train->indicator());
    EXPECT_EQ(icons->trainIndicator(), train->indicator());
    EXPECT_EQ(train->indicator()->getMapObject()->getID(), account()->hometownID());
    EXPECT_EQ(train->indicator()->indicatorType(), TutorialTrainIndicator::IDLE_INDICATOR);
    const Ref<FXElement> skin = train->indicator()->searchElementByName("tUITrainFlagSleeping");
    ASSERT_TRUE(skin);
    // The flag shows the engine and takes the size of its skin.
    EXPECT_EQ(skin->require("mImgPanel.mImgTrain")->image(), "Trains/110100");
    EXPECT_GT(skin->width(), 0);
    EXPECT_EQ(train->indicator()->width(), skin->width());
    EXPECT_EQ(train->indicator()->height(), skin->height());
}

TEST_F(TutorialTrainRun, WoodRunsToTheCityAndIsPaidFor) {
    const TutorialSchedule woodToCity = {stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
                                         stop(places::MAPOBJECT_CITY, {{ResourceIDs::WOOD, {.unload = 2}}})};
    // Stored but not yet started, so that the rows can be read before the first leg begins.
    train->tutorialProperties()->setSchedule(woodToCity);
    // The game's properties keep the stops as the rows of a schedule.
    const ScheduleRows& rows = train->trainProperties()->schedule();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].targetPosition, places::MAPOBJECT_CITY);
    EXPECT_EQ(rows[1].resources.at(ResourceIDs::WOOD).unload, 2);
    plan(woodToCity);
    // The first leg runs from the second stop to the first, empty, and the flag is gone.
    EXPECT_EQ(train->lastTarget(), places::MAPOBJECT_WOOD);
    EXPECT_EQ(train->route(), (std::vector<std::string>{places::MAPOBJECT_WOOD, places::MAPOBJECT_CITY}));
    EXPECT_FALSE(train->isIdle());
    EXPECT_FALSE(train->indicator());
    EXPECT_FALSE(map()->iconLayer()->trainIndicator());
    // Wood and the city are joined by a track, which gives the leg a connection to be drawn along.
    ASSERT_TRUE(train->connection());
    // Ten seconds in, the train is about halfway along the leg.
    driver.wait(10000);
    EXPECT_TRUE(train->isShown());
    EXPECT_TRUE(train->getSoundChannel());
    EXPECT_TRUE(train->trainProperties()->waggons().empty());
    // Arrived, it is out of sight and silent until the next leg begins.
    driver.wait(10500);
    EXPECT_FALSE(train->isShown());
    EXPECT_FALSE(train->getSoundChannel());

    // The three waits come to 21.1 seconds, just past the end of the first leg. The stop has
    // loaded its wood and the second leg has begun.
    driver.wait(600);
    EXPECT_EQ(train->cargo().at(ResourceIDs::WOOD), 2);
    // The waggons are listed one by one, so a load of 2 wood gives two entries.
    EXPECT_EQ(train->trainProperties()->waggons(), (std::vector<int>{ResourceIDs::WOOD, ResourceIDs::WOOD}));
    EXPECT_EQ(train->lastTarget(), places::MAPOBJECT_CITY);

    // Far enough into the second leg for the train to be out on the track, so that the map can be
    // centred on it.
    driver.wait(9000);
    map()->centerOnObject(train, true);
    driver.wait(100);
    EXPECT_TRUE(train->isShown());
    saveShot("tutorial-train-loaded");

    // Taken before the train reaches town, so that the difference is this one sale: 2 wood at 24
    // make 48.
    const int money = account()->money();
    arrive();
    EXPECT_EQ(account()->money(), money + 24 * 2);
    // The train's ledger has it too.
    EXPECT_EQ(train->earnedInAll(), 24 * 2);
    EXPECT_EQ(train->earnedLastHour(), 24 * 2);
    EXPECT_EQ(train->trainProperties()->revenueLastHour(), 24 * 2);
    EXPECT_EQ(train->trainProperties()->revenueToday(), 24 * 2);
    EXPECT_EQ(train->trainProperties()->reliability(), 99);
    // A sold good keeps its entry at 0 and is not erased, so at() still finds it.
    EXPECT_EQ(train->cargo().at(ResourceIDs::WOOD), 0);
    EXPECT_TRUE(train->trainProperties()->waggons().empty());
    EXPECT_EQ(train->lastTarget(), places::MAPOBJECT_WOOD);

    // Worn out, it goes on and stays at 0.
    train->trainProperties()->setReliability(0);
    // One leg loads at the forest and one sells in town, so a second 48 is added and the total
    // gain is 24 * 4 = 96.
    arrive();
    arrive();
    EXPECT_EQ(account()->money(), money + 24 * 4);
    EXPECT_EQ(train->trainProperties()->reliability(), 0);

    // An upgrade counts from the next schedule on, which drops what is on board.
    train->mCanPull = 3;
    // Takes on wood under the old schedule, so that there is something on board for the new one to
    // drop.
    arrive();
    plan(woodToCity);
    EXPECT_EQ(train->cargo().at(ResourceIDs::WOOD), 0);
    // The stops still say 2. What is loaded follows mCanPull as it was when the schedule was
    // applied, here 3.
    EXPECT_EQ(train->currentScheduleLoad(), 3);
    arrive();
    EXPECT_EQ(train->trainProperties()->waggons().size(), 3u);
}

TEST_F(TutorialTrainRun, AnHourEarnsWhatTheSchedulesEstimateSays) {
    // The second case runs by the sawmill, and its track has to be owned for the route to use it.
    map()
        ->trackManager()
        ->getConnection(places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS)
        ->setState(TrackStates::STATE_OWNED, true);
    // One plan with the length of its full round and the money that a round brings.
    struct Case {
        TutorialSchedule stops;
        double seconds;
        int perRound;
    };
    const std::vector<Case> cases = {
        // Two legs, and two waggons of wood at 24.
        {{stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::WOOD, {.unload = 2}}})},
         2 * LEG_SECONDS,
         24 * 2},
        // Four legs, as the way to town passes the forest again, where the train takes on wood beside its boards.
        {{stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_PLANKS, {{ResourceIDs::WOOD, {.unload = 2}}, {ResourceIDs::BOARDS, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::BOARDS, {.unload = 2}}})},
         4 * LEG_SECONDS,
         71 * 2 + 24 * 2},
    };
    for (const Case& planned : cases) {
        // The estimate is taken from the stored stops alone, before plan() starts them.
        train->tutorialProperties()->setSchedule(planned.stops);
        const TutorialTrain::Estimate estimate = train->calcProfit();
        EXPECT_DOUBLE_EQ(estimate.seconds, planned.seconds);
        // A round's income is scaled up to an hour: the second case brings 142 + 48 = 190 a round,
        // so 190 * 3600 / seconds.
        EXPECT_EQ(estimate.profitPerHour, std::lround(planned.perRound * 3600 / planned.seconds));

        plan(planned.stops);
        // Skips at least a full hour of legs. In the second case this also lets the first plan's
        // income drop out of the last hour before it is read.
        for (int leg = 0; leg < 3600 / LEG_SECONDS; ++leg)
            arrive();
        // An hour holds the rounds that it holds whole, and a part of one.
        EXPECT_NEAR(train->earnedLastHour(), estimate.profitPerHour, planned.perRound);
    }
    // An upgrade bought while a schedule runs pulls more from the next schedule on; the running one earns as before.
    const TutorialTrain::Estimate running = train->calcProfit();
    // The pull goes from 2 to 3. calcProfit() keeps to the load fixed when the running schedule
    // was applied, while estimateOf() reckons with the new one: (71 + 24) * 3 = 285 a round.
    ++train->mCanPull;
    EXPECT_EQ(train->calcProfit().profitPerHour, running.profitPerHour);
    EXPECT_EQ(train->estimateOf(cases.back().stops).profitPerHour,
              std::lround((71 + 24) * 3 * 3600 / cases.back().seconds));
}

TEST_F(TutorialTrainRun, ItsEngineLoopKeepsOneLevelWhereverItRuns) {
    plan({stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::WOOD, {.unload = 2}}})});
    // The loop belongs to a train that is out on the track, so the leg needs some time before
    // there is a channel to look at.
    driver.wait(6000);
    ASSERT_TRUE(train->getSoundChannel());
    // The train level of the mix less 0.3, at the centre of the view and away from it alike, and never panned.
    for (const char* place : {places::MAPOBJECT_GRAIN, places::MAPOBJECT_CITY}) {
        map()->centerOnObject(map()->tutorialObject(place), true);
        driver.wait(1000);
        // Asked for again after each move of the map, as the loop has to have kept playing before
        // its level can be read.
        ASSERT_TRUE(train->getSoundChannel()) << place;
        // The same 1.8 - 0.3 = 1.5 is expected at both places, so distance from the centre of the
        // view plays no part.
        EXPECT_DOUBLE_EQ(train->getSoundChannel()->soundTransform().volume, 1.8 - 0.3) << place;
        EXPECT_EQ(train->getSoundChannel()->soundTransform().pan, 0) << place;
    }
}

TEST_F(TutorialTrainRun, AllTrainsShareOneGroupLoopThatOnlyCrowdsNearTheCornerStart) {
    // An instance of the test's own, so that its count holds just the three voices made here and
    // not the train of the fixture.
    const Ref<TutorialTrainSounds> sounds =
        make<TutorialTrainSounds>(tutorial()->tutorialZarventhalSoundSystem(), tutorial()->tutorialSoundManager());
    std::vector<Ref<TrainVoice>> voices(3);
    for (Ref<TrainVoice>& voice : voices) {
        voice = make<TrainVoice>();
        // The voice needs its channel before its position is reported, as a train on the map would
        // have it.
        voice->channel = sounds->playTrainLoop();
        ASSERT_TRUE(voice->channel);
    }
    // Reports the same place on the stage for all the voices, as moving trains would do for
    // themselves.
    const auto placeAll = [&](Point onStage) {
        for (const Ref<TrainVoice>& voice : voices)
            sounds->trainPosition(onStage, voice);
    };
    // Anywhere but the corner each weighs a tenth: three are far from crowding.
    placeAll({640, 480});
    // Three voices at 0.1 each.
    EXPECT_DOUBLE_EQ(sounds->trainCount(), 0.3);
    // Leaves the group loop time to start, so that its absence means something.
    driver.wait(1000);
    EXPECT_FALSE(sounds->groupChannel());

    placeAll({0, 0});
    // At the corner each voice weighs a full 1, so the same three now count as 3 and the group
    // loop begins.
    EXPECT_DOUBLE_EQ(sounds->trainCount(), 3);
    driver.wait(200);
    ASSERT_TRUE(sounds->groupChannel());
    EXPECT_GT(sounds->multiTrainVolume(), 0);
    // The trains' own loops are not ducked by it.
    EXPECT_DOUBLE_EQ(voices[0]->channel->soundTransform().volume, 1.8 - 0.3);

    // One voice falls idle and the others leave the corner, which takes the crowd away. The wait
    // is long because the group's level has to sink to 0 before its channel goes.
    voices[1]->isIdle = true;
    placeAll({640, 480});
    driver.wait(3000);
    EXPECT_FALSE(sounds->groupChannel());
    EXPECT_EQ(sounds->multiTrainVolume(), 0);
    // The test started the three loops itself, so it also stops them once the group sounds are
    // gone.
    sounds->dispose();
    for (const Ref<TrainVoice>& voice : voices)
        voice->channel->stop();
}

TEST_F(TutorialTrainRun, TheBoardsRouteGoesOnToTheCity) {
    // Without this track the forest and the sawmill are not joined for the train.
    map()
        ->trackManager()
        ->getConnection(places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS)
        ->setState(TrackStates::STATE_OWNED, true);
    plan({stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_PLANKS, {{ResourceIDs::WOOD, {.unload = 2}}, {ResourceIDs::BOARDS, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::BOARDS, {.unload = 2}}})});
    // The two paths meet at the sawmill, which the route passes once.
    EXPECT_EQ(train->route(), (std::vector<std::string>{places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS,
                                                        places::MAPOBJECT_WOOD, places::MAPOBJECT_CITY}));

    const int money = account()->money();
    std::vector<std::string> reached;
    std::vector<Goods> cargo;
    for (int leg = 0; leg < 5; ++leg) {
        // Read before arriving: lastTarget() names the end of the leg under way, and arriving
        // already moves it on to the next.
        reached.push_back(train->lastTarget());
        arrive();
        cargo.push_back(train->cargo());
    }
    // Four legs make a round, so the fifth entry is the forest again.
    EXPECT_EQ(reached,
              (std::vector<std::string>{places::MAPOBJECT_WOOD, places::MAPOBJECT_PLANKS, places::MAPOBJECT_WOOD,
                                        places::MAPOBJECT_CITY, places::MAPOBJECT_WOOD}));
    // Wood is loaded, turned into boards, loaded again on the way through the forest, and both are sold in town.
    const Goods none = {{1, 0}, {2, 0}, {4, 0}, {5, 0}};
    EXPECT_EQ(cargo[0], (Goods{{1, 0}, {2, 0}, {4, 2}, {5, 0}}));
    // The 2 wood under key 4 are unloaded and 2 boards under key 5 taken on at the same stop.
    EXPECT_EQ(cargo[1], (Goods{{1, 0}, {2, 0}, {4, 0}, {5, 2}}));
    // Four units are on board although the train pulls 2: the limit holds for each good, not for
    // the whole train.
    EXPECT_EQ(cargo[2], (Goods{{1, 0}, {2, 0}, {4, 2}, {5, 2}}));
    EXPECT_EQ(cargo[3], none);
    // Only the fourth leg sells: 142 for the boards and 48 for the wood, 190 together. The fifth
    // leg just loads again.
    EXPECT_EQ(account()->money(), money + 71 * 2 + 24 * 2);
    EXPECT_EQ(train->trainProperties()->reliability(), 98);
}

TEST_F(TutorialTrainRun, ALegBetweenPlacesThatNoTrackJoinsRunsUnseen) {
    // A schedule starts with the leg from its last stop to its first, here from the forest to the
    // fields.
    plan({stop(places::MAPOBJECT_GRAIN, {{ResourceIDs::CEREAL, {.load = 2}}}),
          stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}})});
    EXPECT_EQ(train->route(),
              (std::vector<std::string>{places::MAPOBJECT_GRAIN, places::MAPOBJECT_CITY, places::MAPOBJECT_WOOD}));
    // From the forest to the fields the tracks pass the city.
    EXPECT_FALSE(train->isIdle());
    // No single track joins the two ends, so there is nothing to draw the train along. The leg
    // still runs and takes its time.
    EXPECT_FALSE(train->connection());
    // On a joined leg the train is in sight after this long.
    driver.wait(5000);
    EXPECT_FALSE(train->isShown());

    // The unseen leg ends like the others: the grain is loaded, and the next leg to the city has a
    // track again.
    arrive();
    EXPECT_EQ(train->cargo().at(ResourceIDs::CEREAL), 2);
    EXPECT_EQ(train->lastTarget(), places::MAPOBJECT_CITY);
    EXPECT_TRUE(train->connection());
}

TEST_F(TutorialTrainRun, ATrainOnItsWayGoesWithTheTutorial) {
    plan({stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::WOOD, {.unload = 2}}})});
    // Ends the empty leg, so that the train is loaded and on its way to town when the tutorial is
    // cancelled.
    arrive();
    driver.wait(5000);
    ASSERT_TRUE(train->isShown());
    play("tap mBtCancelTutorial\nuntil Popup\ntap mBtConfirm\nuntil StartFlowInstantAccountPopUp\n"
         "tap StartFlowInstantAccountPopUp.mBtSkip\nuntil mLbNewGameworlds\n");
    // The fixture still holds a reference, so the object can be asked after the tutorial has let
    // it go.
    EXPECT_TRUE(train->isDisposed());
    EXPECT_FALSE(train->getSoundChannel());
    // Longer than a leg, so that a leg timer left running would fire on the disposed train within
    // the test.
    driver.wait(22000);
}

TEST_F(TutorialTrainRun, TheScreensGoBeforeTheTrainsWhenTheAppEnds) {
    // The city's screen has to be open, as its disposal is the moment that is looked at.
    play("tap-map city 1\nuntil TutorialCityDetailsTabGoods\n");
    // Starts as false, so the test also fails if the screen's event does not come.
    bool trainWasThere = false;
    // The listener writes to a local of this test by reference. The event comes during the
    // dispose() below, while that local is still alive.
    FXUI::getInstance()->addEventListener(FXScreen::SCREEN_DISPOSED, Listener::unowned([&](Event& event) {
                                              const Ref<FXElement> screen = event.getParam().as<FXElement>();
                                              if (screen && screen->name() == "TutorialCityDetailsTabGoods")
                                                  trainWasThere = !train->isDisposed() && train->trainProperties();
                                          }));
    // Ends the tutorial directly, without the taps and popups of a cancel.
    tutorial()->dispose();
    EXPECT_TRUE(trainWasThere);
    EXPECT_TRUE(train->isDisposed());
}

TEST_F(TutorialTrainRunInPortrait, ALoadedTrainRunsToTown) {
    plan({stop(places::MAPOBJECT_WOOD, {{ResourceIDs::WOOD, {.load = 2}}}),
          stop(places::MAPOBJECT_CITY, {{ResourceIDs::WOOD, {.unload = 2}}})});
    // The first leg is empty; after it the train carries its wood.
    arrive();
    // Puts the train well out on the second leg, so that it is in sight for the picture.
    driver.wait(9000);
    // Above the conductor's bubble.
    map()->setPos(train->getPosition() + Point{0, 220}, true);
    driver.wait(100);
    EXPECT_TRUE(train->isShown());
    saveShot("tutorial-train-loaded-portrait");
}
