#pragma once

#include "enums/vestrel/CorporationTitles.h"
#include "localworld/world/World.h"
#include "rules/HeadquartersRules.h"

namespace localworld {

struct Crest {
    int background = 0;
    int pattern = 0;
    int emblem = 0;
    int color1 = 0;
    int color2 = 0;
    int color3 = 0;
    STORED(Crest, background, pattern, emblem, color1, color2, color3)
};

/// Stored under its id.
struct Association {
    Id id;
    std::string name;
    std::string description;
    Crest crest;
    int country = 0;
    Id homeTown;
    Time foundedAt = 0;
    /// Of the headquarters, from 0.
    int level = 0;
    /// When each member donated at this level.
    std::map<Id, Time> donations;
    /// Worker slots bought for gold.
    int paidSlots = 0;

    STORED(Association, id, name, description, crest, country, homeTown, foundedAt, level, donations, paidSlots)
};

/// A player's place in an association, stored under the player's id.
struct Membership {
    Id associationId;
    /// One of `CorporationTitles`.
    int title = CorporationTitles::NOT;
    Time joinedAt = 0;
    STORED(Membership, associationId, title, joinedAt)
};

/// Of a player into an association, stored under its id until the player accepts or declines it, or the association
/// closes.
struct Invitation {
    Id playerId;
    Id associationId;

    STORED(Invitation, playerId, associationId)
};

/// For the mail to deliver; accepting or declining names the invitation's id.
struct InvitationSent {
    const Id& from;
    const Id& to;
    const Id& associationId;
    const Id& invitationId;
};

/// Invites a player into the association that `from` leads or deputises for, by mail. Gives the invitation's id.
Id inviteToAssociation(World& world, const Id& from, const Id& invited);
/// For writing. Refuses the call unless the player has at least that title.
Association& ownAssociation(World& world, const Id& playerId, int title = CorporationTitles::MEMBER);
/// The donation ladder's values of the balancing tables.
DonationPrestige donationValues(World& world);
/// The association's row of "const_hq".
Value headquartersOf(World& world, const Association& association);
/// Null for a player who has none, or has only applied.
const Association* associationOf(World& world, const Id& playerId);
/// Without applicants.
std::vector<Id> membersOf(World& world, const Id& associationId);
/// The empty id when it has none.
Id leaderOf(World& world, const Id& associationId);
/// The sum of its members' prestige.
int associationPrestige(World& world, const Id& associationId);

} // namespace localworld
