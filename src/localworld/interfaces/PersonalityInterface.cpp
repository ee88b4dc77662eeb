#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Workers.h"

namespace localworld {
namespace {

const WorkerAuction& namedWorkerAuction(World& world, const Parameter& id) {
    const WorkerAuction* auction = world.find<WorkerAuction>(id.id());
    require(auction, "there is no such auction", Refusal::BAD_PARAMETER);
    return *auction;
}

Value workerAuctionRecord(World& world, const WorkerAuction& auction, const Id& associationId) {
    const auto standing = [&](const Id& id) {
        return Value::record(
            {{"corporation_id", idOrNil(id)}, {"amount", auction.bids.contains(id) ? auction.bids.at(id) : 0}});
    };
    Value players = Value::list();
    for (const auto& [playerId, stake] : auction.stakes) {
        if (world.get<Membership>(playerId).associationId == associationId)
            players.push(Value::record({{"user_id", playerId}, {"amount", stake}}));
    }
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
    require(world.now() < auction.endsAt && world.now() >= auction.endsAt - WorkerAuction::BIDDING,
            "the auction is not open");
    const int slots = headquartersOf(world, association)["personalities"].toInt() + association.paidSlots;
    require(std::ssize(workersOf(world, association.id)) < slots, "the association has no room for a worker");

    const int amount = call[1].integer(1, HIGHEST_BID - auction.bids[association.id]);
    pay(world, call.playerId(), ResourceTypes::MONEY, amount);
    auction.stakes[call.playerId()] += amount;
    auction.bids[association.id] += amount;
    if (auction.bids[association.id] > auction.bids[auction.leader])
        auction.leader = association.id;
    return true;
}

SERVER_FUNCTION(Personality, dismissPersonality) {
    const Id associationId = ownAssociation(world, call.playerId(), CorporationTitles::DEPUTY).id;
    const int workerId = call[0].integer(1, 0xFFFF);
    const auto dismissed = std::erase_if(world.edit<Workforce>(associationId).workers,
                                         [&](const Worker& worker) { return worker.id == workerId; });
    require(dismissed > 0, "the association has no such worker");
    return true;
}

SERVER_FUNCTION(Personality, buySlot) {
    ++ownAssociation(world, call.playerId()).paidSlots;
    pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "personality_slot"));
    return true;
}

} // namespace localworld
