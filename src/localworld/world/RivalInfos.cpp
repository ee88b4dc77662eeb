/*
 * Collects the infos that rivals send in one stored record, until they are taken out together and
 * the record is erased.
 */
#include "localworld/world/RivalInfos.h"

namespace localworld {

void sendAsRival(World& world, const Id& rival, std::vector<Id> receivers, Value context) {
    world.edit<PendingRivalInfos>().infos.push_back({rival, std::move(receivers), std::move(context)});
}

std::vector<RivalInfo> takeRivalInfos(World& world) {
    // Looks before it edits, so an empty queue creates no record just to erase it.
    if (!world.find<PendingRivalInfos>())
        return {};
    std::vector<RivalInfo> infos = std::move(world.edit<PendingRivalInfos>().infos);
    world.erase<PendingRivalInfos>();
    return infos;
}

} // namespace localworld
