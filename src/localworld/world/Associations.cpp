#include "localworld/world/Associations.h"

#include "localworld/world/Ledger.h"

namespace localworld {

const Association* associationOf(World& world, const Id& playerId) {
    const Membership& membership = world.get<Membership>(playerId);
    return membership.title < CorporationTitles::APPLICANT ? world.find<Association>(membership.associationId)
                                                           : nullptr;
}

std::vector<Id> membersOf(World& world, const Id& associationId) {
    std::vector<Id> members;
    for (const auto& [playerId, membership] : world.all<Membership>()) {
        if (membership.associationId == associationId && membership.title < CorporationTitles::APPLICANT)
            members.push_back(playerId);
    }
    return members;
}

int associationPrestige(World& world, const Id& associationId) {
    int prestige = 0;
    for (const Id& member : membersOf(world, associationId))
        prestige += amountOf(world, member, ResourceTypes::PRESTIGE);
    return prestige;
}

} // namespace localworld
