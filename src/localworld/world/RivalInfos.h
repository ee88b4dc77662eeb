#pragma once

#include "localworld/world/World.h"

namespace localworld {

/// An info object that a rival's client sends through the push server, as a real player's would.
struct RivalInfo {
    Id sender;
    std::vector<Id> receivers;
    /// What a client puts under "context": "text" names the info object, the rest is its data.
    Value context;
    STORED(RivalInfo, sender, receivers, context)
};

struct PendingRivalInfos {
    std::vector<RivalInfo> infos;
    STORED(PendingRivalInfos, infos)
};

/// Queues an info object from `rival` to `receivers` who are online. It goes out at the end of the call that made it,
/// and only when that call succeeds; a receiver who is not online then never gets it.
void sendAsRival(World& world, const Id& rival, std::vector<Id> receivers, Value context);
/// Empties the queue, in the order in which the infos were sent.
std::vector<RivalInfo> takeRivalInfos(World& world);

} // namespace localworld
