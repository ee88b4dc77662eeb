#include "region/tracks/TrackManager.h"

#include "base/Numbers.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/effects/FOW.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrainScheduleUtils.h"
#include "region/trains/FXRegion.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

namespace {

class TrackManagerTest : public RunningGameTest {
protected:
    TrackManagerTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    /// A track from the home town that can be bought.
    Ref<TrackList> offeredTrack() const {
        for (const std::string& neighbour : core()->pathfinder()->getConnections(home)) {
            if (const auto track = tracks->getConnection(home, neighbour); track->getMarker())
                return track;
        }
        return {};
    }

    void reload() {
        tracks->init({core()->profileManager()->getUserID()});
        driver.wait(1500);
    }

    static int markerCount() { return core()->region2D()->getFX()->getRailButtonLayer()->getNumChildren(); }

    const Ref<TrackManager> tracks = core()->trackManager();
    const std::string home = core()->profileManager()->getLocationID();
};

} // namespace

TEST_F(TrackManagerTest, AFinishedTrackConnectsItsEndAtOnce) {
    const auto track = offeredTrack();
    const auto end = core()->objectManager()->getObject(track->getDestination());
    const int markers = markerCount();
    track->buy();
    driver.wait(1000);
    EXPECT_FALSE(end->isConnected());
    EXPECT_EQ(TrainScheduleUtils::findWay(home, end->getID()), 0);

    reload();
    EXPECT_TRUE(track->isBuilding());
    EXPECT_EQ(markerCount(), markers) << "one construction marker in place of the buy marker";

    driver.skip(SECONDS_PER_MINUTE);
    driver.wait(200);
    EXPECT_TRUE(end->isConnected());
    EXPECT_TRUE(tracks->isResourceConnected(end->getType()));
    EXPECT_TRUE(core()->fow()->isInFog(end->position().x, end->position().y));
    EXPECT_EQ(TrainScheduleUtils::findWay(end->getID(), home), track->getLength() + 2);
}

TEST_F(TrackManagerTest, EachLoadStartsFromAnEmptyNetwork) {
    const std::string first = core()->pathfinder()->getConnections(home, true).front();
    const int markers = markerCount();
    driver.world().steering().answer("Rail.getForUser", Value::list({Value::record({{"FromId", "x"}, {"ToId", "y"}})}));
    reload();
    EXPECT_FALSE(core()->objectManager()->getObject(first)->isConnected());
    EXPECT_TRUE(core()->pathfinder()->findPath(home, first).empty());
    EXPECT_EQ(markerCount(), 0);

    reload();
    EXPECT_TRUE(tracks->isConnected(first));
    EXPECT_EQ(markerCount(), markers);
}

TEST_F(TrackManagerTest, AnotherPlayersNetworkShowsWithoutMarkersUntilTheWayBack) {
    const int markers = markerCount();
    const auto ownNeighbours = core()->pathfinder()->getConnections(home, true);
    std::string rival;
    const auto caller = make<RootObject>();
    caller->serverCall("Account", "getByName", {"a"},
                       {caller, [&](const DataObject& found) { rival = found.value[0]["ID"].toString(); }});
    driver.settle();

    core()->gameOverlay()->watchOtherPlayer(rival, false);
    driver.wait(3000);
    saveShot("tracks-of-a-rival");
    EXPECT_EQ(markerCount(), 0);
    EXPECT_TRUE(tracks->isConnected(core()->vcardManager()->getVCard(rival)->getHomeTownID()));
    EXPECT_NE(core()->pathfinder()->getConnections(home, true), ownNeighbours);

    tap("mBtLeave");
    driver.wait(3000);
    EXPECT_EQ(markerCount(), markers);
    EXPECT_EQ(core()->pathfinder()->getConnections(home, true), ownNeighbours);
}

TEST_F(TrackManagerTest, ARailCouponTakesThePlaceOfTheGold) {
    tap(offeredTrack()->getMarker()->name() + ".mBtBuyTrack");
    player.waitFor("mBtInstant");
    const Value coupons = Value::record({{ResourceTypes::COUPON_RAIL, 2}});
    core()->profileManager()->updateProfile({GameModel::UPDATE_PROFILE_DATA, Value::record({{"resources", coupons}})});
    tap("mBtInstant");
    EXPECT_NO_THROW(player.waitFor("mBtMTXCoupon"));
}
