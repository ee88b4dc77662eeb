#include "localworld/world/Associations.h"

#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Refusal.h"

namespace localworld {

Association& ownAssociation(World& world, const Id& playerId, int title) {
    const Membership& membership = world.get<Membership>(playerId);
    require(membership.title <= title, "the player's title does not allow that", Refusal::FORBIDDEN);
    return world.edit<Association>(membership.associationId);
}

DonationPrestige donationValues(World& world) {
    const Value table = world.balancing().table("const_corporationLevelUpPrestige");
    return {.donation = table["donation"].toInt(),
            .deductionMin = table["deduction_min"].toInt(),
            .deductionMax = table["deduction_max"].toInt(),
            .deduction = table["deduction"].toDouble()};
}

Value headquartersOf(World& world, const Association& association) {
    return world.balancing().table("const_hq")[association.level];
}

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

Id leaderOf(World& world, const Id& associationId) {
    for (const auto& [playerId, membership] : world.all<Membership>()) {
        if (membership.associationId == associationId && membership.title == CorporationTitles::LEADER)
            return playerId;
    }
    return {};
}

int associationPrestige(World& world, const Id& associationId) {
    int prestige = 0;
    for (const Id& member : membersOf(world, associationId))
        prestige += amountOf(world, member, ResourceTypes::PRESTIGE);
    return prestige;
}

} // namespace localworld
