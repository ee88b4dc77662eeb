#pragma once

#include "localworld/world/World.h"

// The workers that associations win in auctions. Each helps every member for the length of its contract.

namespace localworld {

struct Worker {
    /// Of "const_personalities", with the columns that say what it does.
    int id = 0;
    int type = 0;
    int use = 0;
    int effect = 0;
    Time hiredAt = 0;
    Time leavesAt = 0;

    STORED(Worker, id, type, use, effect, hiredAt, leavesAt)
};

/// Stored under the association's id.
struct Workforce {
    std::vector<Worker> workers;

    STORED(Workforce, workers)
};

/// Stored under its id, until its result is no longer shown.
struct WorkerAuction {
    static constexpr Time BIDDING = 3 * HOUR;

    Id id;
    int worker = 0;
    Time endsAt = 0;
    /// The sums, by association and by player.
    std::map<Id, int> bids;
    std::map<Id, int> stakes;
    Id leader;

    STORED(WorkerAuction, id, worker, endsAt, bids, stakes, leader)
};

inline constexpr int ANY_USE = -1;

/// Those whose contracts run.
std::vector<Worker> workersOf(World& world, const Id& associationId);
/// The summed effect, mostly in percent, of the workers of one of the `PersonalityTypes` who help that player.
int workerEffect(World& world, const Id& playerId, int type, int use = ANY_USE);

} // namespace localworld
