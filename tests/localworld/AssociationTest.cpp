#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Licences.h"
#include "localworld/world/Refusal.h"
#include "localworld/world/Workers.h"
#include "support/localworld/WorldTest.h"

namespace localworld {
namespace {

class Bidding : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        haltTrains();
        arrange([&] { grant(world, playerId, ResourceTypes::MONEY, 500'000'000); });
    }

    Value openWorkerAuction() {
        for (;; skip(HOUR / 2)) {
            for (const Value& auction : call("Personality.getPersonalitiesInformation")["auctions"].items()) {
                if (auction["endTime"].toInt() > 0 && auction["leadingCorp"])
                    return auction;
            }
        }
    }
};

TEST_F(Bidding, ADeputyCannotReachAboveHisTitle) {
    const Id associationId = associationOf(world, playerId)->id;
    Id leader;
    Id member;
    for (const Value& entry : call("Corporation.get", {associationId})["member"].items())
        (entry["title"] == CorporationTitles::LEADER ? leader : member) =
            entry["title"] == CorporationTitles::DEPUTY ? member : entry["user_id"].toString();

    EXPECT_EQ(refusal("Corporation.kick", {leader}), Refusal::FORBIDDEN);
    EXPECT_EQ(refusal("Corporation.setTitle", {member, CorporationTitles::LEADER}), Refusal::BAD_PARAMETER);
    call("Corporation.kick", {member});
    EXPECT_FALSE(associationOf(world, member));
    call("Corporation.invest");
    EXPECT_EQ(refusal("Corporation.invest"), Refusal::NOT_POSSIBLE);
}

TEST_F(Bidding, TheHighestBidHiresAWorkerForADay) {
    const Value auction = openWorkerAuction();
    call("Personality.offer", {auction["ID"], auction["leadingCorp"]["amount"].toInt() + 1});
    skip(auction["endTime"].toInt() * SECOND);
    const auto isHired = [&] {
        return std::ranges::count(workersOf(world, associationOf(world, playerId)->id),
                                  auction["personality_id"].toInt(), &Worker::id) > 0;
    };
    call("GUI.get");
    EXPECT_TRUE(isHired());
    skip(DAY);
    call("GUI.get");
    EXPECT_FALSE(isHired());
}

TEST_F(Bidding, ALicenceGoesToAHighBidAndALowOneIsRefunded) {
    for (const int factor : {2, 1}) {
        const Value auctions = call("Licence.getAuctions");
        const auto single = [](const Value& auction) {
            return auction["LicenceCount"] == 1 && auction["EndTime"].toInt() > 900;
        };
        const ValueList upcoming = auctions.items();
        const Value auction = *std::ranges::find_if(upcoming, single);
        const int good = auction["ResourceType"].toInt();
        const int bid = auction["MinimumPrice"].toInt() * factor;
        EXPECT_EQ(refusal("Licence.placeOffer", {auction["AuctionId"], bid}), Refusal::NOT_POSSIBLE) << "not open yet";

        skip((auction["EndTime"].toInt() - 800) * SECOND);
        call("GUI.get");
        const int before = amount(ResourceTypes::MONEY);
        call("Licence.placeOffer", {auction["AuctionId"], bid});
        skip(801 * SECOND);
        const bool won = call("Licence.getLicences").has(good);
        EXPECT_EQ(won, factor == 2);
        EXPECT_EQ(before - amount(ResourceTypes::MONEY), won ? bid : 0);
        if (won)
            call("Licence.delete", {good});
    }
}

} // namespace
} // namespace localworld
