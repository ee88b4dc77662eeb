/*
 * Runs trains through the running game and checks what the map, the waiting flag, the events and
 * the server calls show of them. The newcomer fixture gives one train its records in two ways:
 * setData hands one over directly, while answerNextPoll prepares what the server says when the
 * train itself asks through Train.getTrainInfo. An answer therefore has to be prepared before the
 * wait in which the train polls. Waits count milliseconds, but the times within a record are
 * seconds relative to its delivery. The fleet tests at the end use a veteran's world with trains
 * of its own, and go through the manager and the overlay.
 */
#include "region/trains/Train.h"
#include "base/GUIDUtil.h"

#include "enums/vestrel/ResourceIDs.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainManager.h"
#include "platform/scene/Geometry3D.h"
#include "platform/scene/Mesh3D.h"
#include "platform/scene/Object3D.h"
#include "platform/scene/TextureMaterial.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/FXRegion.h"
#include "region/trains/TrainIndicator.h"
#include "region/trains/TrainUpgrades.h"
#include "region/trains/TrainVisual.h"
#include "region/trains/Waggon3D.h"
#include "region/trains/Waggon3DCtrl.h"
#include "region/trains/WaitingTrainLayer.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

#include <functional>

namespace {

constexpr const char* TEST_TRAIN_ID = "11111111-2222-3333-4444-555555555555";

} // namespace

/// A train that only the test tells about, on the one track of a newcomer: from the home town to a factory and back.
class TrainTest : public RunningGameTest {
protected:
    // The member initialisers below run before this body, so the train already exists when it is
    // added. The region learns of it only through updateTrains.
    TrainTest() : RunningGameTest(drive::Start::NEWCOMER) {
        core()->trainManager()->addTrain(train);
        core()->region2D()->updateTrains();
    }

    /// It loads three coal and a grain at the factory, and unloads them at home. Times are relative seconds.
    Value record(bool toHome, double start, double arrival) const {
        // The row order matters, because Next is an index into it: 0 is the factory and 1 is home.
        const ScheduleRows loop = {{factory, {{ResourceIDs::COAL, {3, 0}}, {ResourceIDs::CEREAL, {1, 0}}}, 1},
                                   {home, {{ResourceIDs::COAL, {0, 3}}, {ResourceIDs::CEREAL, {0, 1}}}, 0}};
        // A negative start means a journey under way: record(true, -13, 7) is 13 seconds into a
        // journey of 20. With no acceleration time, the share of the way covered is the share of
        // the time gone, here 0.65.
        return Value::record({{"Schedule", writeScheduleRows(loop)},
                              {"Next", toHome ? 1 : 0},
                              {"LastStop", toHome ? factory : home},
                              {"NextStop", toHome ? home : factory},
                              {"StartTime", start},
                              {"ArrivalTime", arrival},
                              {"Speed", 12.5},
                              {"AccelerationTime", 0},
                              {"Reliability", 100},
                              {"BlockedTill", 0}});
    }

    // Only prepares the answer. Nothing reaches the train until it polls, so a test can tell a
    // record that was asked for from one given by setData.
    void answerNextPoll(const Value& record) { driver.world().steering().answer("Train.getTrainInfo", record); }

    // An empty layer and a hidden flag both count as NO_INDICATOR. Otherwise the last child of the
    // layer decides.
    static TrainIndicator::Mode flag() {
        const auto flags = core()->region2D()->getFX()->getWaitingTrainLayer()->getChildren();
        return flags.empty() ? TrainIndicator::NO_INDICATOR : flags.back().as<TrainIndicator>()->indicatorType();
    }

    /// The engine and the waggons that show.
    static std::vector<Ref<Object3D>> vehicles() {
        // Only the first train of the container is looked at, which suits a world where the test's
        // train is the only one on the map. Without any train the list is empty, so check the size
        // before taking an element.
        const auto& trains = core()->region2D()->getTrainContainer()->children();
        std::vector<Ref<Object3D>> shown = trains.empty() ? std::vector<Ref<Object3D>>() : trains.front()->children();
        // The filter works on a copy, so the scene keeps its hidden vehicles. It also keeps the
        // order: index 0 is the engine and the waggons follow.
        std::erase_if(shown, [](const Ref<Object3D>& vehicle) { return !vehicle->visible(); });
        return shown;
    }

    // The listener writes into the caller's list by reference, so the list has to outlive the last
    // event of that type.
    void listen(const char* type, ValueList& parameters) {
        train->addEventListener(type, Listener::unowned([&](Event& event) { parameters.push_back(event.getParam()); }));
    }

    // The order of these members is needed: the factory is looked up from home, as the first
    // location that home is connected to. Without a connection, at(0) throws and the fixture fails
    // before its test begins.
    std::string home = core()->profileManager()->getLocationID();
    std::string factory = core()->pathfinder()->getConnections(home, true).at(0);
    Ref<Train> train = make<Train>(TEST_TRAIN_ID, 110100);
};

// Follows one round: loading until 5 seconds, under way to home until about 25, then back to the
// factory empty. Both lists gather all events of their type, so a repeated departure or delivery
// would show as an extra entry.
TEST_F(TrainTest, ItWaitsLeavesLoadedAndDeliversEachGoodOnce) {
    ValueList departures, deliveries;
    listen(Train::EVENT_STOP_WAITING, departures);
    listen(Train::EVENT_DELIVER, deliveries);

    train->setData(record(true, 5, 25));
    // Prepared before the wait, for the poll that comes with the departure at 5 seconds. Counted
    // from then, 0 and 20 describe the same journey as the first record's 5 and 25.
    answerNextPoll(record(true, 0, 20));
    driver.wait(4000);
    EXPECT_EQ(flag(), TrainIndicator::LOADING_INDICATOR);
    EXPECT_TRUE(vehicles().empty());

    // Brings the clock to 19 seconds, 14 after the departure.
    driver.wait(15000);
    EXPECT_EQ(flag(), TrainIndicator::NO_INDICATOR);
    EXPECT_EQ(departures.size(), 1);
    // The record's speed of 12.5 metres per second is 45 kilometres per hour: 12.5 * 3.6.
    EXPECT_EQ(train->calcSpeed(), 45);
    ASSERT_EQ(vehicles().size(), 4) << "the engine, two waggons of coal and one of grain";
    // 14 of the journey's 20 seconds have gone, so the train should be at 0.7 of the track from
    // the factory to home.
    const Point expected = core()->trackManager()->getConnection(factory, home)->getPosOnTrack(0.7);
    // The scene's z is the map's y doubled and negated, so -z / 2 leads back to the map: a z of
    // -400 is a y of 200.
    EXPECT_LT(distance({vehicles()[0]->x(), -vehicles()[0]->z() / 2}, expected), 5);

    // Answers the poll on arrival at about 25 seconds. The wait ends at 28, when the train is on
    // its way out again with nothing loaded, so the engine alone is visible.
    answerNextPoll(record(false, -2, 18));
    driver.wait(9000);
    EXPECT_EQ(deliveries,
              (ValueList{Value::record({{ResourceIDs::COAL, 3}}), Value::record({{ResourceIDs::CEREAL, 1}})}));
    EXPECT_EQ(vehicles().size(), 1);
    // One poll for the departure and one for the arrival. A higher count would mean that the train
    // keeps asking in between.
    EXPECT_EQ(callCount("Train.getTrainInfo"), 2);
}

TEST_F(TrainTest, WaggonsKeepTheirDistanceAlongTheTrack) {
    constexpr double WAGGON_LENGTH = 51;
    // The journey is 13 of 20 seconds old. The six checks fall at 14 to 19 seconds, the last of
    // them one second before the arrival would take the waggons away.
    train->setData(record(true, -13, 7));
    for (int step = 0; step < 6; ++step) {
        driver.wait(1000);
        const std::vector<Ref<Object3D>> shown = vehicles();
        // Has to be an ASSERT, since the next line reads the elements 1 and 2.
        ASSERT_EQ(shown.size(), 4);
        // Compares the middles of the first two waggons in scene units, with x and z as they are,
        // because the length is one of the scene too. The middles should be 51 + 4 = 55 apart, and
        // 48 to 62 passes.
        EXPECT_NEAR(distance({shown[1]->x(), shown[1]->z()}, {shown[2]->x(), shown[2]->z()}), WAGGON_LENGTH + 4, 7);
    }
}

// Changes the view in many ways around a moving train. After each frame the train must either be
// flagged as out of sight, and then really lie outside the visible area, or have its engine where
// its position says.
TEST_F(TrainTest, OutOfViewItIsLeftUnplacedAndComesIntoViewWhereItShouldStand) {
    const Ref<Region2D> map = core()->region2D();
    // A journey of 40 seconds, of which 13 have gone, so that the train is still moving while the
    // view changes.
    train->setData(record(true, -13, 27));
    driver.wait(500);
    // Read once at the first scale, so that aside counts in widths of this first view, however far
    // the map is zoomed later.
    const double viewWidth = map->visibleArea().width;
    const int width = Stage::getInstance()->stageWidth();
    const int height = Stage::getInstance()->stageHeight();
    int framesOutOfSight = 0;
    int framesChecked = 0;
    // An ASSERT leaves only the function it stands in, so after a failure here the frames and
    // steps go on. It still keeps vehicles()[0] from being read on an empty list. Out of sight the
    // vehicles must stay visible in the scene, merely unplaced.
    const auto check = [&](const char* step) {
        ASSERT_FALSE(vehicles().empty()) << step;
        if (train->visual()->isOutOfSight()) {
            ++framesOutOfSight;
            EXPECT_FALSE(map->visibleArea().contains(train->position())) << step;
        } else {
            ++framesChecked;
            EXPECT_LT(distance({vehicles()[0]->x(), -vehicles()[0]->z() / 2}, train->position()), 5) << step;
        }
    };
    const auto frames = [&](const char* step, int count) {
        for (int frame = 0; frame < count; ++frame) {
            driver.runFrame();
            check(step);
        }
    };
    // Reads the train's position at the moment of the call, so it follows the moving train. An
    // argument of 0 puts the view on the train itself.
    const auto aside = [&](double views) { map->setPos(train->position() + Point{views * viewWidth, 0}, true); };
    // Each step changes the view once and is then checked for its number of frames. The steps
    // build on each other: scale, map position and window size carry over until a later step sets
    // them anew.
    const struct {
        const char* step;
        std::function<void()> act;
        int frames;
    } steps[] = {
        {"far away", [&] { aside(3); }, 30},
        {"back at once", [&] { aside(0); }, 2},
        {"zoomed out, far away", [&] { map->setScale(0.25), aside(6); }, 5},
        {"dragged over it",
         [&] {
             driver.drag({40, 400}, {1240, 400}, 17);
         },
         40},
        {"zoomed all the way out", [&] { map->setScale(0.01); }, 2},
        {"zoomed in on it", [&] { map->setScale(1), aside(0); }, 20},
        {"beside the window",
         [&] {
             map->setPos(train->position() + Point{1600, 0}, true);
         },
         5},
        {"the window widened over it", [&] { Stage::getInstance()->resize(3600, height); }, 5},
        {"the window narrowed again", [&] { Stage::getInstance()->resize(width, height); }, 5},
    };
    // The first check comes after a single frame, so a train that comes into view has to stand in
    // its place at once, not a few frames later.
    for (const auto& [step, act, count] : steps) {
        act();
        frames(step, count);
    }
    // Without these two counts the test would pass even if one branch were never taken. The steps
    // add up to 114 frames, and each branch needs more than 20 of them.
    EXPECT_GT(framesOutOfSight, 20);
    EXPECT_GT(framesChecked, 20);
}

TEST_F(TrainTest, ALateRecordAndAFailedPollAreFollowedUp) {
    // By this record the train arrived a second ago, so it has to ask for the next one without an
    // arrival still to wait for.
    train->setData(record(true, -21, -1));
    // Makes a poll fail with an exception. The train can only be shown under way if it asks again
    // and then gets the record prepared below.
    driver.world().steering().fault(localworld::Steering::Fault::EXCEPTION, 1);
    answerNextPoll(record(false, -5, 15));
    driver.wait(5000);
    EXPECT_FALSE(train->isIdle());
    EXPECT_TRUE(train->visual()->isShown());
}

TEST_F(TrainTest, AnArrivalWhileCallsAreBlockedIsFollowedUpLater) {
    // The arrival falls one second into the ten for which server calls are held back, so the poll
    // that belongs to it cannot go out in time.
    train->setData(record(true, -19, 1));
    RootObject::setServerCallDeactivated(true);
    driver.wait(10000);
    // The switch is static and not the train's own, so it has to be turned back here, or the
    // follow-up poll would be held back as well.
    RootObject::setServerCallDeactivated(false);
    answerNextPoll(record(false, -5, 15));
    driver.wait(4000);
    EXPECT_TRUE(train->visual()->isShown());
}

TEST_F(TrainTest, AMuseumBlockEndsOnceAndForAll) {
    driver.wait(20000);
    // A train without a schedule or a next stop, and without a block. This is what the server
    // answers once the block has run out.
    Value standing = record(false, 0, 0).set("Schedule", nullptr).set("NextStop", NIL_GUID);
    // The clone is needed because set changes the value it is called on. Without it, the answer
    // below would carry the block of 3 seconds too.
    train->setData(standing.clone().set("BlockedTill", 3));
    answerNextPoll(standing);
    // After 2 seconds the block of 3 still holds, and after 4 it is over.
    driver.wait(2000);
    EXPECT_EQ(flag(), TrainIndicator::MUSEUM_INDICATOR);
    driver.wait(2000);
    EXPECT_EQ(flag(), TrainIndicator::IDLE_INDICATOR);
    EXPECT_LE(train->getRemainingMuseumTime(), 0);
    // The end of the block brings exactly one poll. A train that took its expired block for a new
    // one would ask again and again.
    EXPECT_EQ(callCount("Train.getTrainInfo"), 1);
}

TEST_F(TrainTest, ItAsksAgainWhenItsBoostEnds) {
    // The second entry of Boni is a speed boost that ends in 10 seconds, and the 0 before it means
    // no mechanic. The arrival is 500 seconds away, so no poll can come from that.
    train->setData(record(true, -1, 500).set("Boni", Value::list({0, 10})));
    driver.wait(5000);
    EXPECT_TRUE(train->boost()->hasSpeedBoost());
    EXPECT_FALSE(train->mechanic()->hasMechanic());
    // Ends at 10.5 seconds, half a second after the boost.
    driver.wait(5500);
    EXPECT_EQ(callCount("Train.getTrainInfo"), 1);
}

TEST_F(TrainTest, InstalledUpgradesAddToTheEngineByKind) {
    TrainUpgrades upgrades(110100, *core()->propertyManager());
    EXPECT_EQ(upgrades.maxNumWaggons(), 2);
    // Waggons, acceleration, speed and reliability, and one id that the table does not know.
    upgrades.updateUpgrades(Value::list({210101, 210102, 210103, 210104, 999999}));
    // Each known id raises one value: waggons from 2 to 3, speed by 10, acceleration by 2 and
    // reliability by 20. The base stays apart from what the upgrades add, and the unknown id
    // changes nothing and breaks nothing.
    EXPECT_EQ(upgrades.maxNumWaggons(), 3);
    EXPECT_EQ(std::pair(upgrades.speedBase(), upgrades.speedUpgrade()), std::pair(50.0, 10.0));
    EXPECT_EQ(std::pair(upgrades.accBase(), upgrades.accUpgrade()), std::pair(7.0, 2.0));
    EXPECT_EQ(std::pair(upgrades.reliabilityBase(), upgrades.reliabilityUpgrade()), std::pair(40.0, 20.0));
    EXPECT_TRUE(upgrades.isInstalled(210103));

    // A new list replaces the one before instead of adding to it, so an empty list brings the
    // engine back to its 2 waggons.
    upgrades.updateUpgrades(Value::list());
    EXPECT_EQ(upgrades.maxNumWaggons(), 2);
    EXPECT_EQ(upgrades.speedUpgrade(), 0);
    EXPECT_TRUE(upgrades.upgradesAsVector().empty());
}

TEST_F(TrainTest, WaggonsArePooledByIdAndShowTheirGood) {
    const Ref<Waggon3DCtrl> waggons = core()->waggon3DCtrl();
    using Parts = std::vector<std::pair<std::string, std::uint32_t>>;
    // The name of each part's model and its tint.
    const auto parts = [](const Waggon3D& waggon) {
        // Keeps the order of the waggon's children, so the comparisons below depend on the body
        // coming before the load.
        Parts named;
        for (const Ref<Object3D>& child : waggon.children()) {
            const Ref<Mesh3D> mesh = child.as<Mesh3D>();
            named.emplace_back(mesh->geometry()->name(), mesh->material()->tint);
        }
        return named;
    };
    const Ref<Waggon3D> cereal = waggons->createWaggon3D("T1_2_0", ResourceIDs::CEREAL);
    // The good passed with a known id is ignored, and the parts checked next are still those of
    // the grain waggon.
    EXPECT_EQ(waggons->createWaggon3D("T1_2_0", ResourceIDs::WOOD), cereal) << "the id alone finds a waggon";
    EXPECT_EQ(parts(*cereal), (Parts{{"open_body_geom", 0xFFFFFF}, {"open_res_geom", 0xEED65D}}));
    const Ref<Waggon3D> boards = waggons->createWaggon3D("T1_5_1", ResourceIDs::BOARDS);
    EXPECT_EQ(parts(*boards), (Parts{{"longstuff__geom", 0xFFFFFF}, {"longstuff0_geom", 0xDBA901}}));
    const Ref<Waggon3D> others = waggons->createWaggon3D("T2_2_0", ResourceIDs::COAL);

    // The waggon ids begin with the id of their train, so both T1 waggons go, whatever their good,
    // and the one of T2 stays.
    waggons->removeWaggonsByTrainID("T1");
    EXPECT_TRUE(cereal->isDisposed());
    EXPECT_TRUE(boards->isDisposed());
    EXPECT_FALSE(others->isDisposed());
    // After the removal the same id yields a new waggon, not the disposed one. The test still
    // holds the old one, so the two cannot share an address.
    EXPECT_NE(waggons->createWaggon3D("T1_2_0", ResourceIDs::CEREAL), cereal);
}

TEST_F(TrainTest, SendingEndsOnceWithItsOutcomeHoweverItEnds) {
    std::vector<bool> outcomes;
    // Hands back the outcomes of one sending and empties the list for the next. A result of
    // exactly one entry therefore shows that the callback ran, and ran only once, within the 30
    // seconds.
    const auto send = [&] {
        train->sendToLocation(home, Callback<bool>::unowned([&](bool sent) { outcomes.push_back(sent); }));
        driver.wait(30000);
        return std::exchange(outcomes, {});
    };

    // Each of the ten tries takes a fresh record.
    for (int attempt = 0; attempt < 10; ++attempt) {
        answerNextPoll(record(false, -5, 500));
        // With this answer a try does not succeed, so all ten are used up before the callback
        // hears false.
        driver.world().steering().answer("Train.setSchedule", 2);
    }
    EXPECT_EQ(send(), std::vector{false});
    EXPECT_EQ(callCount("Train.setSchedule"), 10);

    // A train that stands nowhere has no route.
    Value nowhere = record(false, -5, 500);
    // Changes the record in place, before it is handed over as the answer.
    nowhere.set("LastStop", NIL_GUID);
    answerNextPoll(nowhere);
    EXPECT_EQ(send(), std::vector{false});

    // Neither a fresh record nor a route that the gate holds back is waited for.
    RootObject::setServerCallDeactivated(true);
    EXPECT_EQ(send(), std::vector{false});
    RootObject::setServerCallDeactivated(false);
    // Still the ten calls of the first sending: neither the train without a place nor the held
    // back calls got as far as setting a schedule.
    EXPECT_EQ(callCount("Train.setSchedule"), 10);
}

using VeteranFleetTest = RunningGameTest;

TEST_F(VeteranFleetTest, EveryTrainCanBeParkedAtHome) {
    const std::string home = core()->profileManager()->getLocationID();
    const TrainManager::Trains trains = core()->trainManager()->getTrains();
    // Adds 1 for a success and 0 for a failure, so it equals the number of trains only if the
    // sendings succeed throughout.
    int sent = 0;
    for (const Ref<Train>& train : trains)
        train->sendToLocation(home, Callback<bool>::unowned([&](bool done) { sent += done; }));
    driver.wait(5000);
    EXPECT_EQ(sent, std::ssize(trains));

    // The callbacks above tell only that the trains were sent. Those under way need this time to
    // get home before they count as parked and idle.
    driver.skip(3600);
    driver.wait(5000);
    for (const Ref<Train>& train : trains) {
        EXPECT_TRUE(train->isParked() && train->isIdle());
        EXPECT_EQ(train->trainNavigation()->lastStop(), home);
    }
}

TEST_F(VeteranFleetTest, ATrainGoesThroughTheMuseumAndIsSold) {
    const Ref<TrainManager> fleet = core()->trainManager();
    const std::string home = core()->profileManager()->getLocationID();
    const Ref<Train> train = fleet->passengerTrains().front();
    const std::string id = train->getID();
    // The first list names trains that go into the museum, the second those that come out. Inside,
    // the train has no visual on the map.
    fleet->moveToFromMuseum(home, {id}, {});
    driver.wait(100);
    EXPECT_FALSE(train->visual());
    EXPECT_TRUE(train->trainProperties()->nameWithPosition().ends_with(" (1/1)"));

    fleet->moveToFromMuseum(home, {}, {id});
    driver.wait(100);
    // The block begins when the train comes out, so nearly the whole time is left a moment later.
    EXPECT_NEAR(train->getRemainingMuseumTime(), Train::CONST_MUSEUM_TIME, 1);

    const int before = fleet->trainsLength();
    train->sellTrain();
    driver.wait(3000);
    // The test's own reference keeps the sold train in memory, so that it can still be asked
    // whether it was disposed of.
    EXPECT_TRUE(train->isDisposed());
    EXPECT_EQ(fleet->trainsLength(), before - 1);
}

TEST_F(VeteranFleetTest, WatchingAnotherPlayerSwapsTheFleetBothWays) {
    const Ref<TrainManager> fleet = core()->trainManager();
    // Keeps the id and not the train, since the fleet is swapped and the question is whether the
    // manager knows that id again.
    const std::string own = fleet->getTrains().front()->getID();
    const int ownCount = fleet->trainsLength();
    core()->gameOverlay()->watchOtherPlayer(core()->corporationManager()->getMembers(false).front(), false);
    driver.wait(5000);
    EXPECT_FALSE(fleet->hasTrain(own));
    // Rules out that the own fleet was merely cleared without the other player's trains taking its
    // place.
    EXPECT_GT(fleet->trainsLength(), 0);

    // Watching the player's own user id is the way back to the own fleet.
    core()->gameOverlay()->watchOtherPlayer(core()->profileManager()->getUserID(), false);
    driver.wait(5000);
    EXPECT_TRUE(fleet->hasTrain(own));
    EXPECT_EQ(fleet->trainsLength(), ownCount);
}
