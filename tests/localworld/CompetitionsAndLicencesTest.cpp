/*
 * Plays delivery races and licence auctions through named calls and checks what joining, winning
 * and bidding do to the player's gold, money and licences. Each test begins as a veteran with
 * halted trains and a large money grant. Times such as StartTime and EndTime count in seconds from
 * now, so a test skips by them at once, before the clock moves again. Goods arrive only through a
 * Delivered event that a test raises itself.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Refusal.h"
#include "localworld/world/Trade.h"
#include "support/localworld/WorldTest.h"

#include <algorithm>

namespace localworld {
namespace {

class CompetitionsAndLicences : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        haltTrains();
        arrange([&] { grant(world, playerId, ResourceTypes::MONEY, 500'000'000); });
    }

    /// The first of the player's delivery competitions that has not started yet, other than `except`, and with a
    /// reward of that type when one is asked for.
    Value upcomingRace(const Value& except = {}, int rewardType = -1) {
        // The clock moves between looks, by up to two days, so balances to compare must be read
        // after this returns. The skip sits in the loop's step: a race that is found is returned
        // with its StartTime still counted from now.
        for (int hours = 0; hours < 2 * 24; ++hours, skip(HOUR)) {
            for (const Value& race : call("Tendering.getForUser")["Tenderings"].items()) {
                if (race["StartTime"].toInt() > 0 && race["Id"] != except &&
                    (rewardType < 0 || race["Rewards"].has(std::to_string(rewardType))))
                    return race;
            }
        }
        // ADD_FAILURE lets the function go on to return a record; a caller that needs a race
        // checks it for an Id.
        ADD_FAILURE() << "no such race in two days";
        return Value::record();
    }

    /// The player's train unloads that much of the good at the city.
    void deliver(const Value& city, int good, int tons) {
        const Site site{.id = city.toString()};
        const Id trainId = "train";
        arrange([&] { world.raise(Delivered{{playerId, trainId, site, site, good, tons}, 0}); });
    }
};

TEST_F(CompetitionsAndLicences, BeforeTheStartASignUpCostsGoldAndOnceItRunsItIsFree) {
    const Value race = upcomingRace();
    EXPECT_EQ(refusal("Tendering.accept", {race["Id"], false}), Refusal::NOT_POSSIBLE);
    const int gold = amount(ResourceTypes::PAYMENT);
    call("Tendering.accept", {race["Id"], true});
    EXPECT_LT(amount(ResourceTypes::PAYMENT), gold);

    const Value later = upcomingRace(race["Id"]);
    // One second past the start: a StartTime of 120 skips 121 seconds, and the race is running.
    // Now the sign-up passes with false, which was refused before the start.
    skip((later["StartTime"].toInt() + 1) * SECOND);
    const int goldBefore = amount(ResourceTypes::PAYMENT);
    call("Tendering.accept", {later["Id"], false});
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), goldBefore);
}

TEST_F(CompetitionsAndLicences, APlayerWhoHasNotSignedUpStandsBehindEveryRacer) {
    const Value race = upcomingRace();
    const Value& participants = race["Participants"];
    ASSERT_FALSE(participants[playerId]["Accepted"].toBool());
    // A higher Place is a worse one. With rivals on 1, 2 and 3, the player has to stand on 4 or
    // later.
    int lastRacer = 0;
    for (const auto& [id, entry] : participants.members()) {
        if (id != playerId)
            lastRacer = std::max(lastRacer, entry["Place"].toInt());
    }
    ASSERT_GT(lastRacer, 0) << "the race has racers";
    EXPECT_GT(participants[playerId]["Place"].toInt(), lastRacer);
}

TEST_F(CompetitionsAndLicences, TheWinnerOfARaceWithALicenceAsItsPrizeHoldsALicenceForItsGood) {
    const Value race = upcomingRace({}, ResourceTypes::LICENCE);
    ASSERT_TRUE(race.has("Id"));
    const int good = race["Resource"].toInt();
    // Without a licence for this good beforehand, the single one found at the end must be the
    // prize.
    ASSERT_FALSE(call("Licence.getLicences").has(std::to_string(good)));
    call("Tendering.accept", {race["Id"], true});
    skip((race["StartTime"].toInt() + 1) * SECOND);

    // The whole required amount arrives in one delivery, a second after the start.
    deliver(race["LocationId"], good, race["RequiredAmount"].toInt());
    const Value result = call("Tendering.getTenderingDetails", {race["Id"]});
    ASSERT_TRUE(result["Participants"][playerId]["Completed"].toBool());
    ASSERT_EQ(result["Winner"], playerId) << "no rival finishes before the start";
    const Value licences = call("Licence.getLicences")[std::to_string(good)];
    ASSERT_EQ(licences.size(), 1);
    EXPECT_EQ(licences[0]["PayedPrice"].toInt(), 0) << "a prize takes no licence slot";
}

TEST_F(CompetitionsAndLicences, ARaiseAddsToTheStandingBidAndCostsOnlyItself) {
    const ValueList auctions = call("Licence.getAuctions").items();
    const Value auction =
        *std::ranges::find_if(auctions, [](const Value& entry) { return entry["EndTime"].toInt() > 900; });
    // Leaves 800 seconds to run: an EndTime of 1000 skips 200. The filter above 900 keeps this
    // skip positive.
    skip((auction["EndTime"].toInt() - 800) * SECOND);
    const int minimum = auction["MinimumPrice"].toInt();
    EXPECT_EQ(refusal("Licence.placeOffer", {auction["AuctionId"], minimum - 1}), Refusal::NOT_POSSIBLE)
        << "a first bid below the minimum";

    const int before = amount(ResourceTypes::MONEY);
    call("Licence.placeOffer", {auction["AuctionId"], minimum});
    call("Licence.placeOffer", {auction["AuctionId"], 5000});
    // The second offer is a raise, not a new total. With a minimum of 20000 the bid becomes 25000
    // and 25000 is paid in all, not 45000.
    EXPECT_EQ(before - amount(ResourceTypes::MONEY), minimum + 5000);
    const Value standing = call("Licence.getSingleAuction", {auction["AuctionId"]});
    EXPECT_EQ(standing["Offers"][playerId]["Bid"].toInt(), minimum + 5000);
}

} // namespace
} // namespace localworld
