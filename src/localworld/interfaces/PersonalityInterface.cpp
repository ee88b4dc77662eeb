/*
 * Runs the auctions in which associations bid for workers, and the upkeep of the workers they have
 * hired. `offer` takes a player's money, adds it to the player's stake and the association's bid,
 * and moves the lead when that bid is now the highest. If this unseats a rival association, it
 * sets an alarm, and `rivalOutbids` later raises a rival's bid once per auction. The queries turn
 * the same auctions into client records as seen by the caller's association.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/RivalInfos.h"
#include "localworld/world/Workers.h"

namespace localworld {
namespace {

constexpr Time RIVAL_COUNTER_DELAY = 20 * SECOND;
// How far a rival's answer goes above the bid that leads at that moment.
constexpr int COUNTER_STEP = 10'000;

/// That a rival association has answered a bid in the auction of this id.
struct RivalCounterBid {
    // `offer` and `rivalOutbids` test only whether this record exists, so its presence alone stops
    // a second answer.
    Id association;
    STORED(RivalCounterBid, association)
};

// Refuses an unknown id, so that a caller can hand the result's id to `edit` knowing that the
// auction exists.
const WorkerAuction& namedWorkerAuction(World& world, const Parameter& id) {
    const WorkerAuction* auction = world.find<WorkerAuction>(id.id());
    require(auction, "there is no such auction", Refusal::BAD_PARAMETER);
    return *auction;
}

Value workerAuctionRecord(World& world, const WorkerAuction& auction, const Id& associationId) {
    // An association without a bid is shown with amount 0. The auction is const here, so the
    // lookup must not insert an entry.
    const auto standing = [&](const Id& id) {
        return Value::record(
            {{"corporation_id", idOrNil(id)}, {"amount", auction.bids.contains(id) ? auction.bids.at(id) : 0}});
    };
    Value players = Value::list();
    // Stakes are kept by player, and filtered by the membership of the moment: a bidder who has
    // since left the association is not listed.
    for (const auto& [playerId, stake] : auction.stakes) {
        if (world.get<Membership>(playerId).associationId == associationId)
            players.push(Value::record({{"user_id", playerId}, {"amount", stake}}));
    }
    // An auction can be listed before bidding begins; until then the client gets no leader.
    const bool hasOpened = auction.endsAt - WorkerAuction::BIDDING <= world.now();
    return Value::record({{"ID", auction.id},
                          {"personality_id", auction.worker},
                          {"endTime", world.secondsTo(auction.endsAt)},
                          {"leadingCorp", hasOpened ? standing(auction.leader) : nullptr},
                          {"corp", standing(associationId)},
                          {"players", players}});
}

} // namespace

SERVER_FUNCTION(Personality, getPersonalitiesInformation) {
    const Association* association = associationOf(world, call.playerId());
    const Id associationId = association ? association->id : Id();
    Value auctions = Value::list();
    for (const auto& [id, auction] : world.all<WorkerAuction>())
        auctions.push(workerAuctionRecord(world, auction, associationId));
    Value workers = Value::list();
    for (const Worker& worker : workersOf(world, associationId))
        workers.push(Value::record({{"personality_id", worker.id}, {"dateOfHire", world.secondsTo(worker.hiredAt)}}));
    return Value::record(
        {{"paidSlots", association ? association->paidSlots : 0}, {"auctions", auctions}, {"personalities", workers}});
}

SERVER_FUNCTION(Personality, getAuction) {
    // A client that slept through the end may still ask.
    const WorkerAuction* auction = world.find<WorkerAuction>(call[0].id());
    const Association* association = associationOf(world, call.playerId());
    return auction ? workerAuctionRecord(world, *auction, association ? association->id : Id()) : nullptr;
}

SERVER_FUNCTION(Personality, offer) {
    constexpr int HIGHEST_BID = 1'000'000'000;
    const Association& association = ownAssociation(world, call.playerId());
    WorkerAuction& auction = world.edit<WorkerAuction>(namedWorkerAuction(world, call[0]).id);
    // The opening moment counts as open, the closing moment does not.
    require(world.now() < auction.endsAt && world.now() >= auction.endsAt - WorkerAuction::BIDDING,
            "the auction is not open");
    const int slots = headquartersOf(world, association)["personalities"].toInt() + association.paidSlots;
    const std::vector<Worker> hired = workersOf(world, association.id);
    // Worker ids count from 1 and the table's rows from 0, so worker 1 is row 0.
    const int type = world.balancing().table("const_personalities")[auction.worker - 1]["type"].toInt();
    // A worker of the same type is replaced, and a contract that ends before the auction frees its slot.
    const bool sameType = std::ranges::any_of(hired, [&](const Worker& worker) { return worker.type == type; });
    const bool endsFirst =
        std::ranges::any_of(hired, [&](const Worker& worker) { return worker.leavesAt < auction.endsAt; });
    require(std::ssize(hired) < slots || sameType || endsFirst, "the association has no room for a worker");

    // The client sends the raise, not the new total. An association at 20,000 that offers 5,000
    // pays 5,000 and stands at 25,000. The upper limit shrinks with the bid so far, which keeps
    // the total within HIGHEST_BID.
    const int amount = call[1].integer(1, HIGHEST_BID - auction.bids[association.id]);
    pay(world, call.playerId(), ResourceTypes::MONEY, amount);
    auction.stakes[call.playerId()] += amount;
    auction.bids[association.id] += amount;
    // A tie leaves the leader in place. Without a leader the empty id looks up a bid of 0, so the
    // first offer takes the lead.
    if (auction.bids[association.id] > auction.bids[auction.leader]) {
        // Copied because the next line overwrites the leader, and the rival check still needs the
        // old one.
        const Id outbid = auction.leader;
        auction.leader = association.id;
        // A rival association that led answers once, a little later, with a higher bid.
        if (outbid != association.id && !leaderOf(world, outbid).empty() &&
            world.get<Player>(leaderOf(world, outbid)).isRival() && !world.find<RivalCounterBid>(auction.id))
            world.setAlarm("rivalOutbids", auction.id, world.now() + RIVAL_COUNTER_DELAY);
    }
    return true;
}

// `key` is the auction's id. Everything is checked again, since the auction may have closed during
// the delay: an offer made 15 seconds before the end gets no answer, as the alarm comes after 20.
ON_ALARM(rivalOutbids) {
    const WorkerAuction* open = world.find<WorkerAuction>(key);
    if (!open || open->endsAt <= world.now() || world.find<RivalCounterBid>(key))
        return;
    WorkerAuction& auction = world.edit<WorkerAuction>(key);
    // The strongest rival association other than the leader.
    Id rival;
    // A rival that has not bid counts as 0 and can still be chosen. On equal bids the first one
    // found stays.
    for (const auto& [id, association] : world.all<Association>()) {
        const Id leader = leaderOf(world, id);
        if (id != auction.leader && !leader.empty() && world.get<Player>(leader).isRival() &&
            (rival.empty() || auction.bids[id] > auction.bids[rival]))
            rival = id;
    }
    if (rival.empty())
        return;
    world.edit<RivalCounterBid>(key).association = rival;
    const Id outbid = auction.leader;
    // With the leader at 50,000 and the rival at 30,000 the raise is 30,000, which puts the rival
    // at 60,000. Only the bid changes; no money is paid and no stake is recorded.
    const int raise = auction.bids[outbid] - auction.bids[rival] + COUNTER_STEP;
    auction.bids[rival] += raise;
    auction.leader = rival;
    std::vector<Id> receivers;
    // The members of the association that has just lost the lead are told, leaving out rivals.
    for (const Id& member : membersOf(world, outbid)) {
        if (!world.get<Player>(member).isRival())
            receivers.push_back(member);
    }
    const Id sender = leaderOf(world, rival);
    sendAsRival(world, sender, receivers,
                Value::record({{"text", "update_personalities"},
                               {"action", "invested"},
                               {"userID", sender},
                               {"corporationID", rival},
                               {"corporationName", world.get<Association>(rival).name},
                               {"ID", auction.id},
                               {"amount", raise},
                               {"leader", true},
                               {"leaderInvest", false},
                               {"leaderSMS", true}}));
}

SERVER_FUNCTION(Personality, dismissPersonality) {
    const Id associationId = ownAssociation(world, call.playerId(), CorporationTitles::DEPUTY).id;
    const int workerId = call[0].integer(1, 0xFFFF);
    // The number of erased workers tells whether the id belonged to this association.
    const auto dismissed = std::erase_if(world.edit<Workforce>(associationId).workers,
                                         [&](const Worker& worker) { return worker.id == workerId; });
    require(dismissed > 0, "the association has no such worker");
    return true;
}

// Each call adds one slot, which `offer` counts on top of those the headquarters gives.
SERVER_FUNCTION(Personality, buySlot) {
    ++ownAssociation(world, call.playerId()).paidSlots;
    pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "personality_slot"));
    return true;
}

} // namespace localworld
