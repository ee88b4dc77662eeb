/*
 * Checks what changes in a veteran's world when the last era is over: capitals appear, deliveries
 * fill their storages and suppliers are ranked. The fixture raises the era and delivery events
 * directly, so no train runs and no weeks pass. Results are then read back through the client
 * calls, the world's own state and the infos, where LeadingCapital holds the city and its count of
 * finished wares.
 */
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Events.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Players.h"
#include "localworld/world/Trade.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

/// The veteran, with idle trains, once the last era is over.
class Endgame : public WorldTest {
protected:
    // The home town can be read only from a started world, so it comes last.
    void SetUp() override {
        start(StartState::VETERAN);
        haltTrains();
        home = world.get<Player>(playerId).homeTown;
    }

    /// As the last era ends; the clock stays, as four weeks would take long to replay.
    void reachEndgame() {
        // The era count is itself one past the last era if eras are numbered from zero: with six
        // of them, 0 to 5, the event carries 6.
        arrange([&] { world.raise(EraBegan{world.balancing().eraCount()}); });
    }

    // Origin and destination are both the home town, and the player is a parameter so that a rival
    // can deliver too.
    void deliver(const Id& player, int good, int tons) {
        arrange([&] {
            const Site& city = world.geography().site(home);
            const Delivery delivery{player, "train", city, city, good, tons};
            world.raise(Delivered{delivery, 0});
        });
    }

    /// The first member of another association than the veteran's.
    Id rival() {
        const Id& own = associationOf(world, playerId)->id;
        for (const auto& [id, membership] : world.all<Membership>()) {
            // The second condition makes sure that the association can be looked up, as the tests
            // dereference that lookup for the player returned here.
            if (membership.associationId != own && associationOf(world, id))
                return id;
        }
        return {};
    }

    // Asks the server again at each call, so a value kept from before a delivery doesn't follow
    // it.
    Value storageOf(int good) {
        for (const Value& storage : call("Location.getTownDetails", {home})["StoragesInfo"]["Storages"].items()) {
            if (storage["ResourceId"].toInt() == good)
                return storage;
        }
        return {};
    }

    Id home;
};

TEST_F(Endgame, TheLargestCitiesBecomeCapitalsWhenTheLastEraIsOver) {
    const Value before = call("Endgame.getAllCapitals");
    ASSERT_EQ(before.size(), 10);
    EXPECT_EQ(before[0]["City"], home);
    EXPECT_GT(before[0]["StartTime"].toInt(), 0);
    // The info is absent until the era ends, then names the home town with 0 wares done.
    EXPECT_FALSE(infos.has("LeadingCapital"));

    reachEndgame();
    const Value capitals = call("Endgame.getAllCapitals");
    ASSERT_EQ(capitals.size(), 10);
    EXPECT_TRUE(world.get<City>(capitals[0]["City"].toString()).isCapital);
    EXPECT_EQ(infos["LeadingCapital"], home + ",0");
    const Value details = call("Location.getTownDetails", {home});
    EXPECT_EQ(details["Priorities"].size(), world.balancing().goods().size());
    EXPECT_EQ(details["Priorities"][ResourceIDs::PASSENGERS], "1");
}

TEST_F(Endgame, DeliveriesFinishWaresAndRankTheirSuppliers) {
    reachEndgame();
    const int good = world.get<City>(home).required.front();
    // The limit is read before anything is delivered, to be the amount that finishes the ware.
    const int target = storageOf(good)["Limit"].toInt();
    const Id other = rival();
    deliver(other, good, 10);
    deliver(playerId, good, 25);

    const Value own = storageOf(good);
    EXPECT_EQ(own["Amount"], 35);
    EXPECT_EQ(own["DeliveredByPlayer"], 25);
    // This position counts from 0, while the association's Position below counts from 1. Both mean
    // first place here, as 25 tons beat the rival's 10.
    EXPECT_EQ(own["PositionOfPlayer"], 0);

    const Value associations = call("Endgame.getTransportListCorporation", {home, good, 5, 0})["Corporation"];
    ASSERT_EQ(associations.size(), 2);
    EXPECT_EQ(associations[associationOf(world, playerId)->id]["Position"], 1);
    EXPECT_EQ(associations[associationOf(world, other)->id]["Delivered"], 10);
    const Value members = call("Endgame.getTransportListCorporationPlayer",
                               {home, associationOf(world, other)->id, good, 10, 0})["Corporation"];
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[other]["Delivered"], 10);

    // The storage already holds 35, so this delivery overshoots and the amount must stop at the
    // limit: with a limit of 1000, 1035 tons arrive and 1000 are shown. The finished ware turns to
    // priority 3 and raises the count after the comma to 1.
    deliver(playerId, good, target);
    EXPECT_EQ(call("Location.getTownDetails", {home})["Priorities"][good], "3");
    EXPECT_EQ(storageOf(good)["Amount"], target);
    EXPECT_EQ(infos["LeadingCapital"], home + ",1");
    EXPECT_EQ(call("Endgame.getAllCapitals")[0]["ResourcesDone"], Value::list({good}));
}

TEST_F(Endgame, TheEndscreenRanksPlayersAndAssociationsAsTheirRankings) {
    const Value endscreen = call("Endgame.getEndscreen");
    const Value players = endscreen["PlayerRanks"]["highscore"];
    ASSERT_GT(players.size(), 1);
    EXPECT_EQ(players[0][0], call("PlayerHighscore.get", {0, 0})["highscore"][0][0]);
    // Scores may not rise from one place to the next; equal scores pass.
    for (int place = 1; place < players.size(); ++place)
        EXPECT_GE(players[place - 1][1].toInt(), players[place][1].toInt());
    const Value associations = endscreen["CorporationRanks"]["highscore"];
    ASSERT_GT(associations.size(), 1);
    EXPECT_EQ(associations[0][0], call("CorporationHighscore.get", {0, 0})["highscore"][0][0]);
}

} // namespace
} // namespace localworld
