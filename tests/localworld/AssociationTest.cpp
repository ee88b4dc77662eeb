/*
 * Exercises associations and what they compete for: membership, invitations, donations, workers
 * and licences. Newcomer tests cover joining, founding and the behaviour of rival chairs; veteran
 * tests cover titles and auctions with plenty of money at hand. Rivals act only after some time,
 * so a test skips ahead, makes a call and then reads the world or the messages the rivals have
 * left. Bids on workers add up within an auction, whereas a losing licence bid is paid back.
 */
#include "base/GUIDUtil.h"
#include "enums/vestrel/CorporationRelationships.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Licences.h"
#include "localworld/world/Players.h"
#include "localworld/world/Refusal.h"
#include "localworld/world/RivalInfos.h"
#include "localworld/world/Workers.h"
#include "support/localworld/WorldTest.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace localworld {
namespace {

// A veteran in an association, with halted trains so that income does not blur the sums, and with
// enough money for the bids.
class Bidding : public WorldTest {
protected:
    void SetUp() override {
        start(StartState::VETERAN);
        haltTrains();
        arrange([&] { grant(world, playerId, ResourceTypes::MONEY, 500'000'000); });
    }

    // Moves on in steps of half an hour until an auction is running and has a leading association,
    // so that a test has a bid to beat. The times left in the answer hold for the moment of
    // return.
    Value openWorkerAuction() {
        for (;; skip(HOUR / 2)) {
            for (const Value& auction : call("Personality.getPersonalitiesInformation")["auctions"].items()) {
                if (auction["endTime"].toInt() > 0 && auction["leadingCorp"])
                    return auction;
            }
        }
    }
};

class Applying : public WorldTest {
protected:
    void SetUp() override { start(StartState::NEWCOMER); }

    /// An association of rivals, with as much room as the lowest headquarters give.
    Id smallAssociation() {
        const Id id = world.all<Association>().begin()->first;
        // The lowest level makes the association small enough to be filled by a test.
        arrange([&] { world.edit<Association>(id).level = 0; });
        return id;
    }
};

TEST_F(Applying, TheRivalChairLetsAnApplicantInAndTellsTheMembers) {
    const Id id = smallAssociation();
    call("Corporation.join", {id});
    EXPECT_EQ(world.get<Membership>(playerId).title, CorporationTitles::APPLICANT);
    // Checks both sides of the chair's delay: still an applicant after 10 seconds, a member after
    // 25.
    skip(10 * SECOND);
    call("GUI.get");
    EXPECT_EQ(world.get<Membership>(playerId).title, CorporationTitles::APPLICANT) << "the chair takes a while";
    skip(15 * SECOND);
    call("GUI.get");
    EXPECT_EQ(world.get<Membership>(playerId).title, CorporationTitles::MEMBER);
    // The promotion is announced by the chair to the player alone, in a single message.
    const std::vector<RivalInfo> infos = takeRivalInfos(world);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].sender, leaderOf(world, id));
    EXPECT_EQ(infos[0].receivers, std::vector<Id>{playerId});
    EXPECT_EQ(infos[0].context["action"], "promote");
    EXPECT_EQ(infos[0].context["user_title"], CorporationTitles::MEMBER);
}

TEST_F(Applying, AFullAssociationRefusesWithItsOwnError) {
    const Id id = smallAssociation();
    arrange([&] {
        for (const auto& [rival, player] : world.all<Player>()) {
            // Adds rivals without a membership until there are five members. The size is counted
            // anew for each rival, and members of other associations stay where they are.
            if (player.isRival() && !world.find<Membership>(rival) && std::ssize(membersOf(world, id)) < 5)
                world.edit<Membership>(rival) = {id, CorporationTitles::MEMBER, world.now()};
        }
    });
    // Caught by hand because the type of the refusal matters here as well as its number.
    try {
        call("Corporation.join", {id});
        FAIL() << "a full association took an applicant";
    } catch (const Refusal& refusal) {
        EXPECT_STREQ(refusal.type(), ServerExceptions::CORPORATION);
        EXPECT_EQ(refusal.number(), 4);
    }
}

TEST_F(Applying, ClosingAnAssociationTakesItsRelationsWorkersAndInvitationsAlong) {
    const Id town = world.get<Player>(playerId).homeTown;
    const Id own = call("Corporation.found", {"Iron Hills", "", 1, 0, 0, 0, 0, 0, town, "0"}).toString();
    // The new association may come first in the world's order; then the next one is taken, so that
    // the two differ.
    const Id other = world.all<Association>().begin()->first == own ? std::next(world.all<Association>().begin())->first
                                                                    : world.all<Association>().begin()->first;
    call("Corporation.setRelationship", {other, CorporationRelationships::Friend});
    // Gives the association a worker, a relation and an open invitation, one of each kind that has
    // to vanish with it.
    arrange([&] { world.edit<Workforce>(own).workers.push_back({.id = 1, .type = 1, .leavesAt = world.now() + DAY}); });
    call("Corporation.invite", {leaderOf(world, other)});
    const auto invitationsOf = [&](const Id& associationId) {
        return std::ranges::count(world.all<Invitation>() | std::views::values, associationId,
                                  &Invitation::associationId);
    };
    EXPECT_EQ(invitationsOf(own), 1);
    EXPECT_EQ(call("Corporation.getRelationships", {other})["friendByOthers"].size(), 1u);
    // The founder is the only member, so leaving closes the association.
    call("Corporation.leave");
    EXPECT_FALSE(world.find<Association>(own));
    EXPECT_FALSE(world.find<Workforce>(own));
    EXPECT_EQ(invitationsOf(own), 0);
    // Asked from the other side, the friendship must be gone as well, or it would point to an
    // association that no longer exists.
    EXPECT_EQ(call("Corporation.getRelationships", {other})["friendByOthers"].size(), 0u);
}

TEST_F(Applying, ARivalChairInvitesAFreeAgentWhomTheInvitationLetsIn) {
    // Gives a rival chair enough time to notice a player without an association.
    skip(13 * HOUR);
    call("GUI.get");
    const auto invitation = std::ranges::find_if(world.all<Invitation>(),
                                                 [&](const auto& entry) { return entry.second.playerId == playerId; });
    ASSERT_NE(invitation, world.all<Invitation>().end()) << "no rival invited the free agent";
    const Id invitationId = invitation->first;
    const Id associationId = invitation->second.associationId;
    const Value news = call("GUI.getUnread")["messages"]["messages"];
    // The mail carries the ID of the invitation itself, which is what the player passes on to
    // accept it.
    EXPECT_TRUE(std::ranges::any_of(news.items(), [&](const Value& mail) { return mail["ID"] == invitationId; }))
        << "the invitation comes by mail";
    EXPECT_EQ(call("Corporation.accept", {invitationId})["ID"], associationId);
    // An invited player becomes a member at once, without the applicant's stage.
    EXPECT_EQ(world.get<Membership>(playerId).title, CorporationTitles::MEMBER);
    EXPECT_EQ(world.get<Membership>(playerId).associationId, associationId);
    EXPECT_NE(refusal("Corporation.accept", {invitationId}), -1) << "an invitation is used once";
}

TEST_F(Applying, ARivalWithoutAnAssociationAppliesToANewOneAndSaysSo) {
    const Id town = world.get<Player>(playerId).homeTown;
    const Id own = call("Corporation.found", {"Iron Hills", "", 1, 0, 0, 0, 0, 0, town, "0"}).toString();
    // Empties the list of messages, so that the one counted below can only come from the
    // application.
    takeRivalInfos(world);
    skip(60 * SECOND);
    call("GUI.get");
    Id applicant;
    // Finds the applicant in the answer the player would see, then compares him with the sender of
    // the message.
    for (const Value& entry : call("Corporation.get", {own})["member"].items()) {
        if (entry["title"] == CorporationTitles::APPLICANT)
            applicant = entry["user_id"].toString();
    }
    ASSERT_FALSE(applicant.empty());
    EXPECT_TRUE(world.get<Player>(applicant).isRival());
    const std::vector<RivalInfo> infos = takeRivalInfos(world);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].sender, applicant);
    EXPECT_EQ(infos[0].receivers, std::vector<Id>{playerId});
    EXPECT_EQ(infos[0].context["action"], "join");
    EXPECT_EQ(infos[0].context["user_title"], CorporationTitles::APPLICANT);
    // The chair lets him in as any applicant.
    call("Corporation.setTitle", {applicant, CorporationTitles::MEMBER});
    EXPECT_EQ(world.get<Membership>(applicant).title, CorporationTitles::MEMBER);
}

TEST_F(Applying, AllTownsRankEveryPlayer) {
    // The nil id stands for all towns. Places 0 to 4 include both ends, which makes five rows.
    const Value all = call("PlayerHighscore.getTown", {NIL_GUID, 0, 4});
    EXPECT_EQ(all["total"].toInt(), std::ssize(world.all<Player>()));
    EXPECT_EQ(all["highscore"].size(), 5u);
    EXPECT_TRUE(call("PlayerHighscore.getRankTown", {NIL_GUID, nullptr}).isNumber());
}

TEST_F(Bidding, TheVeteransAssociationHasAnApplicantWaiting) {
    const Id associationId = associationOf(world, playerId)->id;
    int applicants = 0;
    for (const Value& entry : call("Corporation.get", {associationId})["member"].items())
        applicants += entry["title"] == CorporationTitles::APPLICANT;
    // Exactly one, so that the player has a decision to make from the start.
    EXPECT_EQ(applicants, 1);
}

TEST_F(Bidding, ADeputyCannotReachAboveHisTitle) {
    const Id associationId = associationOf(world, playerId)->id;
    Id leader;
    Id member;
    // Sorts the entries into two variables in one assignment: the leader's id goes to leader, a
    // deputy's entry assigns member to itself and so changes nothing, and the id of anyone else
    // goes to member. The last such entry is the one used below.
    for (const Value& entry : call("Corporation.get", {associationId})["member"].items())
        (entry["title"] == CorporationTitles::LEADER ? leader : member) =
            entry["title"] == CorporationTitles::DEPUTY ? member : entry["user_id"].toString();

    EXPECT_EQ(refusal("Corporation.kick", {leader}), Refusal::FORBIDDEN);
    // The title itself is refused as a parameter, whereas kicking the leader fails for lack of
    // rights.
    EXPECT_EQ(refusal("Corporation.setTitle", {member, CorporationTitles::LEADER}), Refusal::BAD_PARAMETER);
    call("Corporation.kick", {member});
    EXPECT_FALSE(associationOf(world, member));
    call("Corporation.invest");
    // A member's donation counts once for a level, so a second one has to wait.
    EXPECT_EQ(refusal("Corporation.invest"), Refusal::NOT_POSSIBLE);
}

TEST_F(Bidding, ADonationEarnsThePrestigeOfItsPlaceAndTheLastRaisesTheLevel) {
    const Id associationId = associationOf(world, playerId)->id;
    // Sets up the first level with two of its three places taken, which makes the player's
    // donation the last one needed.
    arrange([&] {
        Association& association = world.edit<Association>(associationId);
        association.level = 0;
        association.donations.clear();
        int others = 0;
        for (const Id& member : membersOf(world, associationId)) {
            // The counter rises only for a member who gets a donation: it goes from 0 to 1 to 2,
            // and then the condition stops before the increment.
            if (member != playerId && others < 2 && ++others)
                association.donations[member] = world.now();
        }
    });
    const int prestige = amountOf(world, playerId, ResourceTypes::PRESTIGE);
    call("Corporation.invest");
    // The third of three places at the first level.
    EXPECT_EQ(amountOf(world, playerId, ResourceTypes::PRESTIGE) - prestige, 8);
    EXPECT_EQ(world.get<Association>(associationId).level, 1);
    // The donations start afresh with the new level.
    EXPECT_TRUE(world.get<Association>(associationId).donations.empty());
}

TEST_F(Bidding, ARivalAnswersOnceAndTheHighestBidHiresAWorkerForADay) {
    const Value auction = openWorkerAuction();
    const Id own = associationOf(world, playerId)->id;
    // One more than the leading bid puts the player's association in front, which provokes the
    // rival.
    call("Personality.offer", {auction["ID"], auction["leadingCorp"]["amount"].toInt() + 1});
    skip(30 * SECOND);
    const Value answered = call("Personality.getAuction", {auction["ID"]});
    ASSERT_NE(answered["leadingCorp"]["corporation_id"].toString(), own) << "a rival association bids higher";
    EXPECT_FALSE(takeRivalInfos(world).empty());
    // A further offer is added to the association's earlier bid, so only the gap is needed. With
    // 101 against 120 the gap is 19, and offering 20 makes 121.
    const int behind = answered["leadingCorp"]["amount"].toInt() - answered["corp"]["amount"].toInt();
    call("Personality.offer", {auction["ID"], behind + 1});
    // The time left is read after the rival's answer; skipping all of it also shows that no second
    // answer comes.
    skip(answered["endTime"].toInt() * SECOND);
    const auto isHired = [&] {
        return std::ranges::count(workersOf(world, associationOf(world, playerId)->id),
                                  auction["personality_id"].toInt(), &Worker::id) > 0;
    };
    call("GUI.get");
    EXPECT_TRUE(isHired());
    // The contract lasts a day from the end of the auction, so this skip takes it to its end.
    skip(DAY);
    call("GUI.get");
    EXPECT_FALSE(isHired());
}

TEST_F(Bidding, FullSlotsStillTakeABidThatReplacesTheSameTypeOrAContractEndingFirst) {
    const Value auction = openWorkerAuction();
    const Id own = associationOf(world, playerId)->id;
    // Workers are numbered from 1 and the rows of the table from 0.
    const int type =
        world.balancing().table("const_personalities")[auction["personality_id"].toInt() - 1]["type"].toInt();
    const Time ends = world.now() + auction["endTime"].toInt() * SECOND;
    // Fills each slot of the headquarters with workers of one type whose contracts end together.
    // Paid slots are set to none, since a spare one would make room for any bid.
    const auto employ = [&](int workerType, Time leavesAt) {
        arrange([&] {
            Association& association = world.edit<Association>(own);
            association.paidSlots = 0;
            const int slots = headquartersOf(world, association)["personalities"].toInt();
            std::vector<Worker>& workers = world.edit<Workforce>(own).workers;
            workers.clear();
            for (int slot = 0; slot < slots; ++slot)
                workers.push_back({.id = 200 + slot, .type = workerType, .leavesAt = leavesAt});
        });
    };
    // Any type but the auctioned one will do, so that no worker could be replaced by type.
    const int otherType = type == 1 ? 2 : 1;
    // These contracts outlast the auction by an hour, so no slot would be free for the winner.
    employ(otherType, ends + HOUR);
    EXPECT_EQ(refusal("Personality.offer", {auction["ID"], 10'000}), Refusal::NOT_POSSIBLE) << "no room";
    // Ending an hour before the auction does, they free their slots in time, and the same bid is
    // accepted.
    employ(otherType, ends - HOUR);
    EXPECT_EQ(refusal("Personality.offer", {auction["ID"], 10'000}), -1) << "a contract ends first";
    // The slots are full beyond the end again, but now with the auctioned type, which the new
    // worker may replace.
    employ(type, ends + HOUR);
    EXPECT_EQ(refusal("Personality.offer", {auction["ID"], auction["leadingCorp"]["amount"].toInt()}), -1)
        << "the same type";
    // Past the rival's answer, the association bids once more and wins.
    skip(30 * SECOND);
    const Value answered = call("Personality.getAuction", {auction["ID"]});
    call("Personality.offer",
         {auction["ID"], answered["leadingCorp"]["amount"].toInt() - answered["corp"]["amount"].toInt() + 1});
    skip(answered["endTime"].toInt() * SECOND);
    call("GUI.get");
    const std::vector<Worker> hired = workersOf(world, own);
    EXPECT_EQ(std::ranges::count(hired, auction["personality_id"].toInt(), &Worker::id), 1);
    // Each slot held this type before, so a count of one means that the old workers of the type
    // are gone.
    EXPECT_EQ(std::ranges::count(hired, type, &Worker::type), 1) << "the new worker replaces the old";
}

TEST_F(Applying, AuctionsOfferOnlyWorkersWhoCanBeNamedAndShown) {
    // The first era has a row of level 0 among its workers.
    const Value table = world.balancing().table("const_personalities");
    std::set<int> offered;
    // Samples the auctions every four hours for 160 hours, to see many different workers.
    for (int round = 0; round < 40; ++round, skip(4 * HOUR)) {
        for (const Value& auction : call("Personality.getPersonalitiesInformation")["auctions"].items())
            offered.insert(auction["personality_id"].toInt());
    }
    // Without a fair number of workers the check below could pass by seeing hardly any.
    ASSERT_GT(offered.size(), 3u);
    for (const int worker : offered)
        EXPECT_GT(table[worker - 1]["level"].toInt(), 0) << "worker " << worker;
}

TEST_F(Bidding, OnlyTheChairAndTheDeputiesDismissAWorker) {
    const Id own = associationOf(world, playerId)->id;
    arrange([&] { world.edit<Workforce>(own).workers = {{.id = 7, .type = 1, .leavesAt = world.now() + DAY}}; });
    // Changes only the title, so the refusal and the later success differ in nothing but the
    // player's rank.
    arrange([&] { world.edit<Membership>(playerId).title = CorporationTitles::MEMBER; });
    EXPECT_EQ(refusal("Personality.dismissPersonality", {7}), Refusal::FORBIDDEN);
    arrange([&] { world.edit<Membership>(playerId).title = CorporationTitles::DEPUTY; });
    call("Personality.dismissPersonality", {7});
    EXPECT_TRUE(workersOf(world, own).empty());
}

TEST_F(Bidding, ALicenceGoesToAHighBidAndALowOneIsRefunded) {
    // Twice the minimum price wins and the minimum itself loses; both rounds follow the same
    // steps.
    for (const int factor : {2, 1}) {
        const Value auctions = call("Licence.getAuctions");
        const auto single = [](const Value& auction) {
            // A single licence leaves no second place for the low bid. More than 900 seconds to
            // the end means that bidding has not opened yet, which the refusal below relies on.
            return auction["LicenceCount"] == 1 && auction["EndTime"].toInt() > 900;
        };
        const ValueList upcoming = auctions.items();
        const Value auction = *std::ranges::find_if(upcoming, single);
        const int good = auction["ResourceType"].toInt();
        const int bid = auction["MinimumPrice"].toInt() * factor;
        EXPECT_EQ(refusal("Licence.placeOffer", {auction["AuctionId"], bid}), Refusal::NOT_POSSIBLE) << "not open yet";

        // Goes to 800 seconds before the end, when bids are taken: with 2000 seconds left it skips
        // 1200. The 801 seconds after the bid then lead just past the end.
        skip((auction["EndTime"].toInt() - 800) * SECOND);
        call("GUI.get");
        const int before = amount(ResourceTypes::MONEY);
        call("Licence.placeOffer", {auction["AuctionId"], bid});
        skip(801 * SECOND);
        const bool won = call("Licence.getLicences").has(good);
        EXPECT_EQ(won, factor == 2);
        // Compares the money from before the bid with that after the end, so a losing bid must
        // have come back in full.
        EXPECT_EQ(before - amount(ResourceTypes::MONEY), won ? bid : 0);
        // Gives the licence back, or the second round could find it and count a lost auction as
        // won.
        if (won)
            call("Licence.delete", {good});
    }
}

} // namespace
} // namespace localworld
