/*
 * Runs the auctions of workers and applies the effects of those who were won. Founding a world
 * announces a few auctions ahead, and each one that closes announces another, so the chain of
 * alarms keeps itself going. Closing pays back the losers' stakes and hires the worker for the
 * leading association. From then on listeners for bonuses, waiting times and prices add up the
 * effects of the workers whose contracts still run.
 */
#include "localworld/world/Workers.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

constexpr Time WORKER_AUCTION_INTERVAL = 4 * HOUR;
constexpr int ANNOUNCED_WORKER_AUCTIONS = 3;

void announceWorkerAuction(World& world, Time endsAt) {
    Random random = world.random();
    // Once the last era is over, `era()` equals the number of eras; with 6 eras, 6 becomes 5 and
    // the last era's workers stay on offer.
    const int era = std::min(world.era(), world.balancing().eraCount() - 1);
    std::vector<int> candidates;
    for (const Value& row : world.balancing().table("const_personalities").items()) {
        // Rows of level 0 are no worker that can be named or shown.
        if (row["era"].toInt() == era && row["level"].toInt() > 0)
            candidates.push_back(row["ID"].toInt());
    }
    // Without a candidate nothing is stored and no alarm is set.
    if (candidates.empty())
        return;
    const Id id = world.newId();
    WorkerAuction& auction = world.edit<WorkerAuction>(id) = {id, random.pick(candidates), endsAt};

    // One of the rivals' associations sets the price to beat.
    auto bidder = world.all<Association>().begin();
    // At least one association must exist, as the iterator is read right after this.
    std::advance(bidder, random.below(static_cast<int>(world.all<Association>().size())));
    auction.leader = bidder->first;
    // The bid is entered for the association only, not in `stakes`, so no player has paid for it
    // and none gets it back.
    auction.bids[auction.leader] = random.between(1, 4) * world.balancing().eraRow(era)["startMoney"].toInt();
    world.setAlarm("closeWorkerAuction", id, endsAt);
}

void hire(World& world, const Id& associationId, int workerId) {
    // Relies on the table's ids running from 1 in the order of its rows.
    const Value row = world.balancing().table("const_personalities")[workerId - 1];
    const Time contract = static_cast<Time>(world.balancing().constant("person_duration")) * HOUR;
    const Worker worker{workerId,    row["type"].toInt(),   row["use1"].toInt(), row["effect"].toInt(),
                        world.now(), world.now() + contract};
    // Workers whose contracts have ended are already left out, so storing this list also clears
    // them from the record.
    std::vector<Worker> workers = workersOf(world, associationId);
    // A worker takes the place of one of the same type.
    std::erase_if(workers, [&](const Worker& other) { return other.id == workerId || other.type == worker.type; });
    workers.push_back(worker);
    world.edit<Workforce>(associationId).workers = workers;

    for (const Id& member : membersOf(world, associationId)) {
        // These two types pay once, at hiring, to the members of that moment. Other types work
        // through `workerEffect`.
        if (worker.type == PersonalityTypes::DAILY_RESSOURCE_FOR_USER)
            grant(world, member, worker.use, worker.effect);
        else if (worker.type == PersonalityTypes::GENERATE_RESEARCH_POINTS)
            grant(world, member, ResourceTypes::RESEARCH, worker.effect);
    }
}

} // namespace

std::vector<Worker> workersOf(World& world, const Id& associationId) {
    std::vector<Worker> workers = world.get<Workforce>(associationId).workers;
    // Filters a copy, so the record still holds those who have left. A contract that ends exactly
    // now counts as over.
    std::erase_if(workers, [&](const Worker& worker) { return worker.leavesAt <= world.now(); });
    return workers;
}

int workerEffect(World& world, const Id& playerId, int type, int use) {
    const Membership& membership = world.get<Membership>(playerId);
    // The titles are ordered: an applicant and whatever ranks after it gets no help from the
    // workers.
    if (membership.title >= CorporationTitles::APPLICANT)
        return 0;
    int sum = 0;
    for (const Worker& worker : world.get<Workforce>(membership.associationId).workers) {
        // Reads the stored list, so it must check the contracts itself.
        if (worker.type == type && (use == ANY_USE || worker.use == use) && worker.leavesAt > world.now())
            sum += worker.effect;
    }
    // Effects may be negative in sum: -5 and 3 give 0, not a penalty.
    return std::max(sum, 0);
}

ON_EVENT(WorldFounded, startWorkerAuctions) {
    // In a world 10 hours old the auctions end at the ages of 12, 16 and 20 hours.
    const Time first = world.nextBeat(WORKER_AUCTION_INTERVAL);
    for (int ahead = 0; ahead < ANNOUNCED_WORKER_AUCTIONS; ++ahead)
        announceWorkerAuction(world, first + ahead * WORKER_AUCTION_INTERVAL);
}

ON_ALARM(closeWorkerAuction) {
    // A copy, so the changes made below cannot alter what is being read.
    const WorkerAuction auction = world.get<WorkerAuction>(key);
    for (const auto& [playerId, stake] : auction.stakes) {
        // Membership counts as it is at closing: a player who has since moved to another
        // association than the leader gets the stake back.
        if (world.get<Membership>(playerId).associationId != auction.leader)
            grant(world, playerId, ResourceTypes::MONEY, stake);
    }
    // The leading association may be gone by now; then nobody is hired.
    if (world.find<Association>(auction.leader))
        hire(world, auction.leader, auction.worker);
    world.setAlarm("forgetWorkerAuction", key, world.now() + WORKER_AUCTION_INTERVAL);
    // Counted from the auction's own end to stay on the beat. When the one at 12 hours closes,
    // those at 16 and 20 are pending and the new one ends at 24.
    announceWorkerAuction(world, auction.endsAt + ANNOUNCED_WORKER_AUCTIONS * WORKER_AUCTION_INTERVAL);
}

ON_ALARM(forgetWorkerAuction) {
    world.erase<WorkerAuction>(key);
}

ON_EVENT(BonusesWanted, addWorkersBonus) {
    // The good is passed as the use, so only workers for exactly this good count.
    event.bonuses.workerPercent += workerEffect(world, event.playerId, PersonalityTypes::WARES_BONUS, event.good);
}

ON_EVENT(WaitReductionsWanted, addWorkersReduction) {
    event.workerPercent += workerEffect(world, event.playerId, PersonalityTypes::WAITTIME_REDUCTION);
}

ON_EVENT(PriceQuote, applyWorkersDiscount) {
    const bool isUpgrade = event.item == PriceQuote::Item::UPGRADE;
    if (!isUpgrade && event.item != PriceQuote::Item::TRACK)
        return;
    const int type = isUpgrade ? PersonalityTypes::CHEAPER_UPGRADE : PersonalityTypes::CHEAPER_RAILS;
    // A summed effect of 10 turns a price of 250 into 225. Other items have already returned with
    // their price unchanged.
    event.price = toInt32(event.price * (100.0 - workerEffect(world, event.playerId, type)) / 100);
}

} // namespace localworld
