#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Refusal.h"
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

    /// The first of the player's delivery competitions that has not started yet, other than `except`.
    Value upcomingRace(const Value& except = {}) {
        for (;; skip(HOUR)) {
            for (const Value& race : call("Tendering.getForUser")["Tenderings"].items()) {
                if (race["StartTime"].toInt() > 0 && race["Id"] != except)
                    return race;
            }
        }
    }
};

TEST_F(CompetitionsAndLicences, BeforeTheStartASignUpCostsGoldAndOnceItRunsItIsFree) {
    const Value race = upcomingRace();
    EXPECT_EQ(refusal("Tendering.accept", {race["Id"], false}), Refusal::NOT_POSSIBLE);
    const int gold = amount(ResourceTypes::PAYMENT);
    call("Tendering.accept", {race["Id"], true});
    EXPECT_LT(amount(ResourceTypes::PAYMENT), gold);

    const Value later = upcomingRace(race["Id"]);
    skip((later["StartTime"].toInt() + 1) * SECOND);
    const int goldBefore = amount(ResourceTypes::PAYMENT);
    call("Tendering.accept", {later["Id"], false});
    EXPECT_EQ(amount(ResourceTypes::PAYMENT), goldBefore);
}

TEST_F(CompetitionsAndLicences, APlayerWhoHasNotSignedUpStandsBehindEveryRacer) {
    const Value race = upcomingRace();
    const Value& participants = race["Participants"];
    ASSERT_FALSE(participants[playerId]["Accepted"].toBool());
    int lastRacer = 0;
    for (const auto& [id, entry] : participants.members()) {
        if (id != playerId)
            lastRacer = std::max(lastRacer, entry["Place"].toInt());
    }
    ASSERT_GT(lastRacer, 0) << "the race has racers";
    EXPECT_GT(participants[playerId]["Place"].toInt(), lastRacer);
}

TEST_F(CompetitionsAndLicences, ARaiseAddsToTheStandingBidAndCostsOnlyItself) {
    const ValueList auctions = call("Licence.getAuctions").items();
    const Value auction =
        *std::ranges::find_if(auctions, [](const Value& entry) { return entry["EndTime"].toInt() > 900; });
    skip((auction["EndTime"].toInt() - 800) * SECOND);
    const int minimum = auction["MinimumPrice"].toInt();
    EXPECT_EQ(refusal("Licence.placeOffer", {auction["AuctionId"], minimum - 1}), Refusal::NOT_POSSIBLE)
        << "a first bid below the minimum";

    const int before = amount(ResourceTypes::MONEY);
    call("Licence.placeOffer", {auction["AuctionId"], minimum});
    call("Licence.placeOffer", {auction["AuctionId"], 5000});
    EXPECT_EQ(before - amount(ResourceTypes::MONEY), minimum + 5000);
    const Value standing = call("Licence.getSingleAuction", {auction["AuctionId"]});
    EXPECT_EQ(standing["Offers"][playerId]["Bid"].toInt(), minimum + 5000);
}

} // namespace
} // namespace localworld
