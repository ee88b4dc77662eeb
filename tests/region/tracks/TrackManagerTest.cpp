/*
 * Plays through the life of the rail network in a running game: loading it, buying and finishing
 * tracks, visiting a rival and keeping the buy markers in order on the map. The fixture starts as
 * a newcomer and finds tracks on offer through the pathfinder or through the markers themselves.
 * Actions take effect over game time, so a wait follows a purchase, a load or a move of the map
 * before the results are read. Track state, pathfinder, map objects and marker layer are compared
 * with each other, since they must agree after each change.
 */
#include "region/tracks/TrackManager.h"

#include "base/Numbers.h"
#include "enums/vestrel/EffectTypes.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/effects/FOW.h"
#include "region/layer/CityIconsLayer.h"
#include "region/layer/FXRailBuyLayer.h"
#include "region/objects/ObjectManager.h"
#include "region/objects/StaticObject.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrainScheduleUtils.h"
#include "region/trains/FXRegion.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/route/BuyRail.h"
#include "support/game/RunningGameTest.h"
#include "system/lang/Locale.h"

namespace {

class TrackManagerTest : public RunningGameTest {
protected:
    TrackManagerTest() : RunningGameTest(drive::Start::NEWCOMER) {}

    /// A track from the home town that can be bought.
    Ref<TrackList> offeredTrack() const {
        // Being a neighbour is not enough: a track without a marker is passed over. If no
        // neighbour qualifies the result is an empty reference, which the tests use without
        // checking.
        for (const std::string& neighbour : core()->pathfinder()->getConnections(home)) {
            if (const auto track = tracks->getConnection(home, neighbour); track->getMarker())
                return track;
        }
        return {};
    }

    // Loads the player's own network again. The wait belongs to it, because the new state is read
    // straight after the call.
    void reload() {
        tracks->init({core()->profileManager()->getUserID()});
        driver.wait(1500);
    }

    /// A track anywhere on the map that can be bought.
    Ref<TrackList> anyOfferedTrack() const {
        for (const auto& marker : core()->region2D()->getFX()->getRailButtonLayer()->getChildren()) {
            const Value route = marker->data();
            // The marker carries just the names of the two ends, so the track is looked up from
            // them. It counts only if it holds this very marker at present.
            if (const auto track = tracks->getConnection(route["origin"].toString(), route["destination"].toString());
                track && track->getMarker() == marker)
                return track;
        }
        return {};
    }

    // Meant for the time the purchase screen is the active one; it is looked up afresh at each
    // call.
    static Ref<BuyRail> purchase() { return core()->gameOverlay()->activeScreen().as<BuyRail>(); }

    static int markerCount() { return core()->region2D()->getFX()->getRailButtonLayer()->getNumChildren(); }

    // These are filled after the base constructor has run, so they rely on the game being up by
    // then.
    const Ref<TrackManager> tracks = core()->trackManager();
    const std::string home = core()->profileManager()->getLocationID();
};

} // namespace

TEST_F(TrackManagerTest, AFinishedTrackConnectsItsEndAtOnce) {
    const auto track = offeredTrack();
    // The offered track was asked for from home, so its destination is taken as the far end.
    const auto end = core()->objectManager()->getObject(track->getDestination());
    const int markers = markerCount();
    track->buy();
    driver.wait(1000);
    EXPECT_FALSE(end->isConnected());
    // A way of 0 means that there is no way yet, as the track is still being built.
    EXPECT_EQ(TrainScheduleUtils::findWay(home, end->getID()), 0);

    reload();
    EXPECT_TRUE(track->isBuilding());
    EXPECT_EQ(markerCount(), markers) << "one construction marker in place of the buy marker";

    // A minute is enough to finish this first track; the short wait then lets the game take
    // notice.
    driver.skip(SECONDS_PER_MINUTE);
    driver.wait(200);
    EXPECT_TRUE(end->isConnected());
    EXPECT_TRUE(tracks->isResourceConnected(end->getType()));
    // The end counts as connected although its place still lies in the fog.
    EXPECT_TRUE(core()->fow()->isInFog(end->position().x, end->position().y));
    // The way is two longer than the track itself, so a track of length 4 gives 6. It is asked
    // from the far end this time, so the track must serve both directions.
    EXPECT_EQ(TrainScheduleUtils::findWay(end->getID(), home), track->getLength() + 2);
}

TEST_F(TrackManagerTest, EachLoadStartsFromAnEmptyNetwork) {
    const std::string first = core()->pathfinder()->getConnections(home, true).front();
    const int markers = markerCount();
    // The answer names a single track between two places that have nothing to do with home. It
    // serves one load only: the second reload below relies on getting the usual network again.
    driver.world().steering().answer("Rail.getForUser", Value::list({Value::record({{"FromId", "x"}, {"ToId", "y"}})}));
    reload();
    EXPECT_FALSE(core()->objectManager()->getObject(first)->isConnected());
    // The pathfinder has to forget the old tracks as well, not just the map objects.
    EXPECT_TRUE(core()->pathfinder()->findPath(home, first).empty());
    EXPECT_EQ(markerCount(), 0);

    reload();
    EXPECT_TRUE(tracks->isConnected(first));
    EXPECT_EQ(markerCount(), markers);
}

TEST_F(TrackManagerTest, AnotherPlayersNetworkShowsWithoutMarkersUntilTheWayBack) {
    const int markers = markerCount();
    // Kept for two comparisons: the list must differ while the rival's network is loaded and be
    // the same again after leaving.
    const auto ownNeighbours = core()->pathfinder()->getConnections(home, true);
    const std::string rival = findRival();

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

TEST_F(TrackManagerTest, BuyMarkersKeepTheSizeOfTheInterfaceWhateverTheScaleOfTheMap) {
    const auto map = core()->region2D();
    const Ref<FXRailBuyLayer> layer = map->getFX()->getRailButtonLayer();
    const auto keepTheirSize = [&] {
        // The layer's parent carries the scale, so a marker must have the inverse: under a parent
        // at 0.5 it needs a scale of 2, and 2 * 0.5 = 1.
        const Ref<FXElement> overlay = layer->parent();
        // Without the count an empty layer would pass, as all_of is true for no elements.
        return layer->getNumChildren() > 0 && std::ranges::all_of(layer->getChildren(), [&](const auto& marker) {
                   return std::abs(marker->scaleX() * overlay->scaleX() - 1) < 1e-9 &&
                          std::abs(marker->scaleY() * overlay->scaleY() - 1) < 1e-9;
               });
    };
    EXPECT_TRUE(keepTheirSize());
    // The list ends at 0.5 on purpose: the map stays there for the reload below, which makes new
    // markers at a scale other than 1.
    for (const double scale : {0.5, 0.61, 1.0, 0.5}) {
        map->setScale(scale);
        driver.wait(100);
        EXPECT_TRUE(keepTheirSize()) << "at " << scale;
    }
    reload();
    EXPECT_TRUE(keepTheirSize()) << "made anew at 0.5";
}

TEST_F(TrackManagerTest, OnTheZoomedOutMapNoBuyMarkerCoversATownOrAnotherMarker) {
    const auto map = core()->region2D();
    const Ref<FXRailBuyLayer> layer = map->getFX()->getRailButtonLayer();
    const auto shownMarkers = [&] {
        std::vector<Rect> shown;
        for (const auto& marker : layer->getChildren()) {
            // A marker keeps its size on the screen, so its extent on the map depends on its own
            // scale. The square built from this radius is in map coordinates, like the town areas
            // it is compared with.
            const double radius = marker->width() * marker->scaleX() / 2;
            if (marker->visible())
                shown.push_back(Rect{marker->x(), marker->y()}.inflated(radius, radius));
        }
        return shown;
    };
    const auto overlaps = [](const Rect& a, const Rect& b) { return !a.intersection(b).isEmpty(); };
    driver.wait(100);
    const auto nearHome = shownMarkers().size();
    const double closeUp = map->scaleX();

    // Where the tracks still show but the towns have their names and goods.
    map->setScale(0.35);
    driver.wait(500);
    const std::vector<Rect> towns = map->cityIconsLayer()->shownAreas(map->visibleArea());
    // With no towns or no markers the overlap checks below would pass without testing anything.
    ASSERT_FALSE(towns.empty());
    const std::vector<Rect> markers = shownMarkers();
    ASSERT_FALSE(markers.empty()) << "the farther ones stay";
    for (auto marker = markers.begin(); marker != markers.end(); ++marker) {
        EXPECT_TRUE(std::ranges::none_of(towns, [&](const Rect& town) { return overlaps(*marker, town); }));
        // Each marker is compared with those before it, so a pair is checked once and no marker is
        // compared with itself.
        EXPECT_TRUE(std::none_of(markers.begin(), marker, [&](const Rect& other) { return overlaps(*marker, other); }));
    }

    map->setScale(closeUp);
    driver.wait(500);
    EXPECT_EQ(shownMarkers().size(), nearHome) << "close up, every marker in view shows again";
}

TEST_F(TrackManagerTest, BuyMarkersShowJustWhileTheirPlaceIsInViewAfterEachChangeOfViewOrMarkers) {
    const auto map = core()->region2D();
    const Ref<FXRailBuyLayer> layer = map->getFX()->getRailButtonLayer();
    const auto shownMarkers = [&] {
        return std::ranges::count_if(layer->getChildren(), [](const auto& marker) { return marker->visible(); });
    };
    // This point hides the fixture's home, which is the name of the town.
    const Point home = map->getPos();
    driver.wait(100);
    const auto nearHome = shownMarkers();
    ASSERT_GT(nearHome, 0);
    // If all markers were in view from the start, the test could not tell hiding from showing
    // everything.
    ASSERT_LT(nearHome, markerCount()) << "some lie out of view";

    // Forty view widths to the side leave no marker in view.
    map->setPos({home.x + 40 * map->visibleArea().width, home.y}, true);
    driver.wait(100);
    EXPECT_EQ(shownMarkers(), 0);
    map->setPos(home, true);
    driver.wait(100);
    EXPECT_EQ(shownMarkers(), nearHome);

    // Added and taken off while the view stands still.
    const Rect seen = map->visibleArea();
    // One marker lies a full view width beyond the right edge and the other in the middle. The
    // view does not move, so adding them must be enough to settle which one shows.
    const auto far = layer->addRailButton(seen.right() + seen.width, seen.y, Value::record({}));
    const auto near = layer->addRailButton(seen.center().x, seen.center().y, Value::record({}));
    driver.wait(100);
    EXPECT_FALSE(far->visible());
    EXPECT_TRUE(near->visible());
    EXPECT_EQ(shownMarkers(), nearHome + 1);
    for (const auto& marker : {far, near})
        layer->removeItem(marker);
    driver.wait(100);
    EXPECT_EQ(shownMarkers(), nearHome);
}

TEST_F(TrackManagerTest, ARailCouponTakesThePlaceOfTheGold) {
    tap(offeredTrack()->getMarker()->name() + ".mBtBuyTrack");
    player.waitFor("mBtInstant");
    // The coupons arrive while the purchase screen is already open, so the tap that follows must
    // go by the resources held at that moment.
    const Value coupons = Value::record({{ResourceTypes::COUPON_RAIL, 2}});
    core()->profileManager()->updateProfile({GameModel::UPDATE_PROFILE_DATA, Value::record({{"resources", coupons}})});
    tap("mBtInstant");
    EXPECT_NO_THROW(player.waitFor("mBtMTXCoupon"));
}

TEST_F(TrackManagerTest, AtTheTrackLimitNoTrackCanBeBoughtButOneUnderWayCanBeFinished) {
    const int limit = core()->effectManager()->getEffect(EffectTypes::MAX_RAILS);
    Ref<TrackList> track;
    // The last of them is still being built.
    while (core()->profileManager()->getRails() < limit) {
        if (track) {
            driver.skip(SECONDS_PER_MINUTE);
            driver.wait(200);
        }
        track = anyOfferedTrack();
        track->buy();
        driver.wait(1000);
    }
    ASSERT_EQ(core()->profileManager()->getRails(), limit);

    const auto marker = anyOfferedTrack()->getMarker();
    // The tap needs the marker on the screen, and an offered track may lie anywhere on the map.
    core()->region2D()->setPos({marker->x(), marker->y()}, true);
    driver.wait(200);
    tap(marker->name() + ".mBtBuyTrack");
    player.waitFor("mHint");
    EXPECT_EQ(purchase()->require("mTextHint")->text(), Locale::translate("IDS_HINT_NEW_TRACKS_0"));
    EXPECT_TRUE(purchase()->require("mHint.mIcon")->visible());
    // Plenty of money rules out the price as the reason for the disabled buttons, which leaves the
    // limit.
    const Value riches = Value::record({{ResourceTypes::MONEY, 1'000'000'000}});
    purchase()->updateUI({GameModel::UPDATE_PROFILE_DATA, Value::record({{"resources", riches}})});
    EXPECT_FALSE(purchase()->require("mBtBuyRoute")->enabled());
    EXPECT_FALSE(purchase()->require("mBtInstant")->enabled());
    tap("mBtClose");
    driver.wait(600);

    // The construction marker is sought halfway along the track.
    const Point building = track->getPosOnTrack(0.5);
    core()->region2D()->setPos(building, true);
    driver.wait(200);
    tap("tUITracksUnderContruction");
    player.waitFor("mBtCancel");
    driver.wait(600);
    EXPECT_FALSE(purchase()->require("mHint")->visible());
    EXPECT_TRUE(purchase()->require("mBtInstant")->enabled());
    tap("mBtInstant");
    player.waitFor("mBtMTX");
    tap("mBtMTX");
    driver.wait(1000);
    // No minute was skipped since the purchase, so it is the instant finish that made the track
    // owned.
    EXPECT_EQ(track->getState(), TrackList::STATE_OWNED);
}
