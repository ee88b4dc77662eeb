/*
 * Manages associations: founding and closing them, membership, invitations, donations and their
 * choice of friends and rivals. A player's Membership names his association and title, and an
 * application is a Membership too, with the lowest title. Players enter mostly through admit,
 * which checks the room, and go through release, which also drops their donation. Alarms let
 * computer-run rivals apply, accept and donate some time after a player's action, and event
 * handlers set up the veteran's starting relations and applicant.
 */
#include "base/Text.h"
#include "enums/vestrel/CorporationRelationships.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/RivalInfos.h"
#include "localworld/world/Workers.h"

namespace localworld {
namespace {

// Measured before the blanks around the name are trimmed.
constexpr int MAX_ASSOCIATION_NAME = 40;
constexpr int MAX_ASSOCIATION_DESCRIPTION = 1000;
// The upper bound for the crest's six numbers, and for the country as well.
constexpr int MAX_CREST_VALUE = 0xFFFFFF;
/// The association's own refusal of a member beyond its headquarters' room, which the client words.
constexpr int ASSOCIATION_FULL = 4;
/// How long each of an association's rivals waits to donate after a donation, one after the other.
constexpr Time RIVAL_DONATION_DELAY = 30 * SECOND;
/// How long a rival who leads an association takes to accept an application.
constexpr Time RIVAL_ANSWER_DELAY = 20 * SECOND;
/// How long after a player founds an association a rival without one applies to it.
constexpr Time RIVAL_APPLICATION_DELAY = 45 * SECOND;

/// An association's choice of friend or rival, stored under `relationKey`.
struct Relation {
    Id from;
    Id to;
    int type = 0;
    // Starts the day during which the choice cannot be changed.
    Time since = 0;

    STORED(Relation, from, to, type, since)
};

// One key for each association and type, so an association has at most one friend and one rival of
// its own choosing, and a new choice replaces the old. Type 1 of "abc" gives "abc/1".
std::string relationKey(const Id& associationId, int type) {
    return associationId + "/" + std::to_string(type);
}

/// With what hangs on it: the choices it made and those made of it, its workers and its open invitations.
void closeAssociation(World& world, const Id& associationId) {
    // The keys are gathered first and erased afterwards, because erasing during the loop would
    // disturb the iteration.
    std::vector<std::string> relations;
    for (const auto& [key, relation] : world.all<Relation>()) {
        if (relation.from == associationId || relation.to == associationId)
            relations.push_back(key);
    }
    for (const std::string& key : relations)
        world.erase<Relation>(key);
    std::vector<Id> invitations;
    for (const auto& [id, invitation] : world.all<Invitation>()) {
        if (invitation.associationId == associationId)
            invitations.push_back(id);
    }
    for (const Id& id : invitations)
        world.erase<Invitation>(id);
    world.erase<Workforce>(associationId);
    // Memberships are not touched here. The caller must have made sure that none is left, as leave
    // does.
    world.erase<Association>(associationId);
}

// For ids sent by the client: an unknown one is refused as a bad parameter, so callers need no
// check for null.
const Association& namedAssociation(World& world, const Parameter& id) {
    const Association* association = world.find<Association>(id.id());
    require(association, "there is no such association", Refusal::BAD_PARAMETER);
    return *association;
}

Value associationRecord(World& world, const Association& association) {
    Value members = Value::list();
    // Applicants are listed among the members, since they hold a Membership too; their title tells
    // them apart.
    for (const auto& [playerId, membership] : world.all<Membership>()) {
        if (membership.associationId != association.id)
            continue;
        // Donations are cleared when the level rises, so this tells only of the level now being
        // paid for.
        const auto donation = association.donations.find(playerId);
        const bool hasDonated = donation != association.donations.end();
        members.push(Value::record({{"user_id", playerId},
                                    {"title", membership.title},
                                    {"prestigeToday", amountOf(world, playerId, ResourceTypes::PRESTIGE)},
                                    {"hasInvested", hasDonated ? "1" : "0"},
                                    {"investmentTime", hasDonated ? world.secondsTo(donation->second) : 0}}));
    }
    // The crest's fields form the base of the record, and the others are added to it.
    return toStored(association.crest)
        .set("ID", association.id)
        .set("name", association.name)
        .set("description", association.description)
        .set("country", association.country)
        .set("homeTown", idOrNil(association.homeTown))
        .set("foundationDate", world.secondsTo(association.foundedAt))
        .set("level", association.level)
        .set("prestige", associationPrestige(world, association.id))
        .set("member", members);
}

/// Takes the ten parameters of "found" and "change".
void readCharter(World& world, const Call& call, Association& association) {
    const std::string name = trim(call[0].text(1, MAX_ASSOCIATION_NAME));
    // A name of nothing but blanks passes the length check above and is caught here after
    // trimming.
    require(!name.empty(), "the name is blank", Refusal::BAD_PARAMETER);
    // The association itself is left out, so that "change" can keep the name. Capitals make no
    // difference: "Iron Road" and "iron road" clash.
    for (const auto& [id, other] : world.all<Association>())
        require(id == association.id || toLowerAscii(other.name) != toLowerAscii(name), "the name is taken");
    const Site& homeTown = world.geography().site(call[8].id());
    require(homeTown.isCity(), "the home town is not a city", Refusal::BAD_PARAMETER);

    const auto number = [&](int position) { return call[position].integer(0, MAX_CREST_VALUE); };
    association.name = name;
    association.description = call[1].text(0, MAX_ASSOCIATION_DESCRIPTION);
    association.crest = {number(2), number(3), number(4), number(5), number(6), number(7)};
    association.homeTown = homeTown.id;
    association.country = number(9);
}

// An applicant counts as attached, so a player can have only one application open at a time.
void requireUnattached(World& world, const Id& playerId) {
    require(world.get<Membership>(playerId).associationId.empty(), "the player has an association already");
}

// Writes the whole Membership anew, so an applicant who is let in gets the present time as his
// start. With room for 10, a player enters beside 9 members and is refused beside 10.
void admit(World& world, const Id& playerId, const Association& association, int title) {
    const int room = headquartersOf(world, association)["members"].toInt();
    if (std::ssize(membersOf(world, association.id)) >= room)
        throw Refusal(ServerExceptions::CORPORATION, ASSOCIATION_FULL, "the association is full");
    world.edit<Membership>(playerId) = {association.id, title, world.now()};
}

void release(World& world, const Id& playerId) {
    // The donation must go first, as the Membership is what leads to the association. A donor who
    // leaves therefore no longer counts toward the next level.
    world.edit<Association>(world.get<Membership>(playerId).associationId).donations.erase(playerId);
    world.erase<Membership>(playerId);
}

/// A member or an applicant of the caller's association with a lower title than the caller.
Membership& subordinate(World& world, const Call& call) {
    const Association& association = ownAssociation(world, call.playerId(), CorporationTitles::DEPUTY);
    Membership& membership = world.edit<Membership>(call.playerAt(0).id);
    // A greater number is a lower title. The comparison is strict, so a deputy has no power over
    // another deputy, and nobody over himself.
    require(membership.associationId == association.id &&
                membership.title > world.get<Membership>(call.playerId()).title,
            "that player does not answer to the caller", Refusal::FORBIDDEN);
    // This is the stored record itself, so setTitle changes it through the reference.
    return membership;
}

/// Uses it up, and gives the association that sent it.
Id takeInvitation(World& world, const Call& call) {
    // A copy, because the record is erased before its association is returned.
    const Invitation invitation = world.get<Invitation>(call[0].id());
    require(invitation.playerId == call.playerId(), "there is no such invitation");
    world.erase<Invitation>(call[0].id());
    return invitation.associationId;
}

/// The caller's choice of that type, which is fixed for a day once it is made.
std::string changeableRelation(World& world, const Call& call, int type) {
    const std::string key = relationKey(ownAssociation(world, call.playerId(), CorporationTitles::DEPUTY).id, type);
    const Relation* relation = world.find<Relation>(key);
    // A choice that was never made can be made at once. One made yesterday at ten can be changed
    // from ten today.
    require(!relation || relation->since + DAY <= world.now(), "the relation is less than a day old");
    return key;
}

} // namespace

ON_EVENT(ProfileWanted, addAssociation) {
    // The field is set for applicants too, with the association they applied to. Without an
    // association the profile gets no such field.
    if (const Association* association = world.find<Association>(world.get<Membership>(event.player.id).associationId))
        event.profile.set("corporation", associationRecord(world, *association));
}

SERVER_FUNCTION(Corporation, get) {
    return associationRecord(world, namedAssociation(world, call[0]));
}

SERVER_FUNCTION(Corporation, found) {
    requireUnattached(world, call.playerId());
    const Id id = world.newId();
    // The record is stored before the charter is read, because readCharter fills it in place. Its
    // id is set already, so the search for a taken name passes it over.
    Association& association = world.edit<Association>(id) = {.id = id, .foundedAt = world.now()};
    readCharter(world, call, association);
    admit(world, call.playerId(), association, CorporationTitles::LEADER);
    // The association's id serves as the alarm's key.
    world.setAlarm("rivalApplies", id, world.now() + RIVAL_APPLICATION_DELAY);
    return id;
}

// A rival without an association, of the new association's town where there is one, applies to it and tells its
// members as a player's client would.
ON_ALARM(rivalApplies) {
    // The association may have closed while the alarm was waiting.
    const Association* association = world.find<Association>(key);
    if (!association)
        return;
    Id applicant;
    for (const auto& [id, player] : world.all<Player>()) {
        const Membership* membership = world.find<Membership>(id);
        // A rival is free if he has no Membership at all, or one that names no association.
        if (!player.isRival() || (membership && !membership->associationId.empty()))
            continue;
        // The first free rival is kept in case the town has none. One from the town replaces him
        // and ends the search.
        if (applicant.empty() || player.homeTown == association->homeTown)
            applicant = id;
        if (player.homeTown == association->homeTown)
            break;
    }
    // A full association is passed over quietly, where admit would throw a refusal.
    if (applicant.empty() ||
        std::ssize(membersOf(world, key)) >= headquartersOf(world, *association)["members"].toInt())
        return;
    world.edit<Membership>(applicant) = {key, CorporationTitles::APPLICANT, world.now()};
    std::vector<Id> receivers;
    // Only members who are players get the message; rivals are left out.
    for (const Id& member : membersOf(world, key)) {
        if (!world.get<Player>(member).isRival())
            receivers.push_back(member);
    }
    sendAsRival(world, applicant, receivers,
                Value::record({{"text", "UPDATE_CORPORATION"},
                               {"action", "join"},
                               {"user_id", applicant},
                               {"user_title", CorporationTitles::APPLICANT}}));
}

SERVER_FUNCTION(Corporation, change) {
    // Only the leader may change the charter.
    readCharter(world, call, ownAssociation(world, call.playerId(), CorporationTitles::LEADER));
    return true;
}

SERVER_FUNCTION(Corporation, join) {
    requireUnattached(world, call.playerId());
    const Association& association = namedAssociation(world, call[0]);
    // An application is refused too when the association is already full.
    admit(world, call.playerId(), association, CorporationTitles::APPLICANT);
    // Only a rival leader answers by himself. With a player as leader, the application waits for
    // addPlayer or setTitle.
    if (const Player* leader = world.find<Player>(leaderOf(world, association.id)); leader && leader->isRival())
        world.setAlarm("rivalAcceptsApplicant", call.playerId(), world.now() + RIVAL_ANSWER_DELAY);
    return true;
}

// A rival who leads an association takes every applicant in, as long as there is room, and tells the members as a
// player's client would.
ON_ALARM(rivalAcceptsApplicant) {
    const Membership* application = world.find<Membership>(key);
    // By now the application may have been withdrawn, refused or answered, or the player may hold
    // a proper title.
    if (!application || application->title != CorporationTitles::APPLICANT)
        return;
    const Association* association = world.find<Association>(application->associationId);
    const Id leaderId = association ? leaderOf(world, association->id) : Id();
    const Player* leader = world.find<Player>(leaderId);
    // The leader is looked up again, since the title may have passed to a player meanwhile.
    // Without an association there is no leader either, so the test returns before the association
    // is used.
    if (!leader || !leader->isRival() ||
        std::ssize(membersOf(world, association->id)) >= headquartersOf(world, *association)["members"].toInt())
        return;
    // Changes the title alone, so the date of the application stays as the start of the
    // membership.
    world.edit<Membership>(key).title = CorporationTitles::MEMBER;
    std::vector<Id> receivers;
    for (const Id& member : membersOf(world, association->id)) {
        if (!world.get<Player>(member).isRival())
            receivers.push_back(member);
    }
    sendAsRival(world, leaderId, receivers,
                Value::record({{"text", "UPDATE_CORPORATION"},
                               {"action", "promote"},
                               {"user_id", key},
                               {"user_title", CorporationTitles::MEMBER}}));
}

// Rival associations have chosen friends and rivals among each other, and some have chosen the veteran's; his own
// association has a friend of long standing and a rival chosen only hours ago.
ON_EVENT(PlayerSettled, seedVeteransRelations) {
    if (event.player.kind != PlayerKind::VETERAN)
        return;
    const Id own = world.get<Membership>(event.player.id).associationId;
    std::vector<Id> others;
    for (const auto& [id, association] : world.all<Association>()) {
        if (id != own)
            others.push_back(id);
    }
    // The choices below use the first four other associations, so with fewer none are made.
    if (own.empty() || others.size() < 4)
        return;
    const auto choose = [&](const Id& from, const Id& to, int type, Time ago) {
        // Dating the choices back decides which are still fixed. The friend of two days can be
        // changed at once, while the rival of five hours stays for another 19. Each pair of
        // association and type occurs once below, so no choice overwrites another.
        world.edit<Relation>(relationKey(from, type)) = {from, to, type, world.now() - ago};
    };
    using Kind = CorporationRelationships;
    choose(own, others[0], Kind::Friend, 2 * DAY);
    choose(own, others[1], Kind::Rival, 5 * HOUR);
    choose(others[0], own, Kind::Friend, 3 * DAY);
    choose(others[2], own, Kind::Friend, 30 * HOUR);
    choose(others[1], own, Kind::Rival, 2 * HOUR);
    choose(others[3], own, Kind::Rival, 2 * DAY);
    choose(others[2], others[3], Kind::Rival, 3 * DAY);
    choose(others[1], others[3], Kind::Friend, 6 * HOUR);
}

// The veteran's association has somebody waiting to be let in: the one rival of its town who is a free agent.
ON_EVENT(PlayerSettled, seedVeteransApplicant) {
    if (event.player.kind != PlayerKind::VETERAN)
        return;
    const Membership& veteran = world.get<Membership>(event.player.id);
    for (const auto& [id, player] : world.all<Player>()) {
        // Any Membership rules a rival out here, even one that names no association. The first
        // match is taken and the search ends.
        if (player.isRival() && player.homeTown == event.player.homeTown && !world.find<Membership>(id)) {
            world.edit<Membership>(id) = {veteran.associationId, CorporationTitles::APPLICANT, world.now()};
            return;
        }
    }
}

SERVER_FUNCTION(Corporation, addPlayer) {
    const Association& association = ownAssociation(world, call.playerId(), CorporationTitles::DEPUTY);
    const Membership& applicant = world.get<Membership>(call.playerAt(1).id);
    // The client names the association as well, and it must be the caller's own.
    require(association.id == call[0].id() && applicant.associationId == association.id &&
                applicant.title == CorporationTitles::APPLICANT,
            "that player has not applied");
    // Nobody becomes a deputy or leader this way, as the range starts at MEMBER. The applicant's
    // old record is overwritten.
    admit(world, call[1].id(), association, call[2].integer(CorporationTitles::MEMBER, CorporationTitles::APPLICANT));
    return true;
}

SERVER_FUNCTION(Corporation, leave) {
    // A copy, since release erases the record and the association and title are still needed
    // afterwards.
    const Membership membership = world.get<Membership>(call.playerId());
    require(!membership.associationId.empty(), "the player has no association");
    release(world, call.playerId());
    if (membership.title == CorporationTitles::LEADER) {
        // The leader's own record is gone by now, so any that is found belongs to somebody else.
        // An open application also keeps the leader from closing the association.
        for (const auto& [playerId, other] : world.all<Membership>())
            require(other.associationId != membership.associationId, "a leader leaves last");
        closeAssociation(world, membership.associationId);
    }
    return true;
}

SERVER_FUNCTION(Corporation, kick) {
    // Called for its checks alone. Applicants have the lowest title, so this also turns an
    // application down.
    subordinate(world, call);
    release(world, call[0].id());
    return true;
}

SERVER_FUNCTION(Corporation, setTitle) {
    Membership& membership = subordinate(world, call);
    Membership& caller = world.edit<Membership>(call.playerId());
    // The caller can give no higher title than his own, so only a leader can name a leader.
    const int title = call[1].integer(caller.title, CorporationTitles::MEMBER);
    // An applicant becomes a member here, so the room has to be checked. For a present member only
    // the title changes.
    if (membership.title == CorporationTitles::APPLICANT)
        admit(world, call[0].id(), world.get<Association>(caller.associationId), title);
    membership.title = title;
    // Handing over the lead makes the former leader a deputy, so that the association does not end
    // up with two.
    if (title == CorporationTitles::LEADER)
        caller.title = CorporationTitles::DEPUTY;
    return true;
}

// The inviter must be at least a deputy. Room is not looked at here, as admit checks it when the
// invitation is accepted.
Id inviteToAssociation(World& world, const Id& from, const Id& invited) {
    const Id associationId = ownAssociation(world, from, CorporationTitles::DEPUTY).id;
    const Id id = world.newId();
    world.edit<Invitation>(id) = {invited, associationId};
    // Raised after the invitation is stored, so that handlers can already find it by its id.
    world.raise(InvitationSent{from, invited, associationId, id});
    return id;
}

SERVER_FUNCTION(Corporation, invite) {
    inviteToAssociation(world, call.playerId(), call.playerAt(0).id);
    return true;
}

SERVER_FUNCTION(Corporation, accept) {
    // Checked before the invitation is taken, so that a player who has an association does not use
    // it up.
    requireUnattached(world, call.playerId());
    const Association* association = world.find<Association>(takeInvitation(world, call));
    require(association, "the association has closed");
    admit(world, call.playerId(), *association, CorporationTitles::MEMBER);
    return associationRecord(world, *association);
}

SERVER_FUNCTION(Corporation, decline) {
    // The association's id is not needed; taking the invitation is enough to remove it.
    takeInvitation(world, call);
    return true;
}

SERVER_FUNCTION(Corporation, invest) {
    Association& association = ownAssociation(world, call.playerId());
    const Value headquarters = headquartersOf(world, association);
    // The headquarters' row gives the number of donors for the next level. Zero means there is no
    // further level.
    const int donorsNeeded = headquarters["extension"].toInt();
    require(donorsNeeded > 0, "the headquarters are complete");
    // Checks and records in one step: the insertion fails if the player has an entry for this
    // level already.
    require(association.donations.emplace(call.playerId(), world.now()).second, "the player has donated already");
    if (!useCoupon(world, call.playerId(), ResourceTypes::COUPON_CORPORATION_DONATION))
        pay(world, call.playerId(), ResourceTypes::MONEY, headquarters["money"].toInt());
    // The ladder that the headquarters show: the earlier a donor, the more prestige.
    const int position = static_cast<int>(association.donations.size()) - 1;
    grant(world, call.playerId(), ResourceTypes::PRESTIGE,
          donationPrestige(donationValues(world), association.level, position));
    // Comes after the prestige, which is worked out with the level that was donated to. Clearing
    // the list lets everybody donate again for the next level.
    if (std::ssize(association.donations) >= donorsNeeded) {
        ++association.level;
        association.donations.clear();
    }
    // Set even when this donation completed the level, so the rivals then start on the next one.
    world.setAlarm("rivalDonates", association.id, world.now() + RIVAL_DONATION_DELAY);
    return true;
}

// A donation moves the association's rivals to donate too, one after the other, and each tells the members as a
// player's client would.
ON_ALARM(rivalDonates) {
    // Looked up before it is edited, because edit makes a record for an id that has none, which
    // would bring a closed association back.
    Association* association = world.find<Association>(key) ? &world.edit<Association>(key) : nullptr;
    if (!association)
        return;
    const Value headquarters = headquartersOf(world, *association);
    const int donorsNeeded = headquarters["extension"].toInt();
    if (donorsNeeded <= 0)
        return;
    const std::vector<Id> members = membersOf(world, association->id);
    // One rival donates for each alarm: the first in the list of members who has not donated at
    // this level.
    const auto donor = std::ranges::find_if(members, [&](const Id& member) {
        return world.get<Player>(member).isRival() && !association->donations.contains(member);
    });
    if (donor == members.end())
        return;
    // The rival is not in the list yet, so the size itself is his position, without the one that
    // invest takes off.
    const int position = static_cast<int>(association->donations.size());
    const int price = headquarters["money"].toInt();
    // A rival who is short of money donates all the same, without paying.
    if (amountOf(world, *donor, ResourceTypes::MONEY) >= price)
        pay(world, *donor, ResourceTypes::MONEY, price);
    grant(world, *donor, ResourceTypes::PRESTIGE,
          donationPrestige(donationValues(world), association->level, position));
    association->donations[*donor] = world.now();
    // Worked out before the message is sent, as the completing donation is announced by another
    // action.
    const bool isComplete = std::ssize(association->donations) >= donorsNeeded;
    std::vector<Id> receivers;
    for (const Id& member : members) {
        if (!world.get<Player>(member).isRival())
            receivers.push_back(member);
    }
    sendAsRival(world, *donor, receivers,
                Value::record({{"text", "UPDATE_CORPORATION"},
                               {"action", isComplete ? "CentralInvestComplete" : "CentralInvest"},
                               {"user_id", *donor},
                               {"user_title", nullptr}}));
    // A completed level ends the chain of rival donations, until a player's next donation sets the
    // alarm again. Otherwise the next rival follows after the same delay.
    if (isComplete) {
        ++association->level;
        association->donations.clear();
    } else {
        world.setAlarm("rivalDonates", association->id, world.now() + RIVAL_DONATION_DELAY);
    }
}

SERVER_FUNCTION(Corporation, getRelationships) {
    const Id id = namedAssociation(world, call[0]).id;
    Value own = Value::list();
    Value friends = Value::list();
    Value rivals = Value::list();
    for (const auto& [key, relation] : world.all<Relation>()) {
        const Value entry = Value::record({{"type", relation.type},
                                           {"corporation_id", relation.from},
                                           {"related_corporation", relation.to},
                                           {"startTime", world.secondsTo(relation.since)}});
        // Choices the association made go into one list with their type. Those made by others are
        // split into friends and rivals.
        if (relation.from == id)
            own.push(entry);
        else if (relation.to == id)
            (relation.type == CorporationRelationships::Friend ? friends : rivals).push(entry);
    }
    return Value::record({{"relations", own}, {"friendByOthers", friends}, {"rivalByOthers", rivals}});
}

SERVER_FUNCTION(Corporation, setRelationship) {
    const int type = call[1].integer(CorporationRelationships::Friend, CorporationRelationships::Rival);
    const Id own = world.get<Membership>(call.playerId()).associationId;
    const Id other = namedAssociation(world, call[0]).id;
    require(other != own, "an association cannot choose itself", Refusal::BAD_PARAMETER);
    // Also checks the caller's title and that an earlier choice of this type is at least a day
    // old. The other association is not asked.
    const std::string key = changeableRelation(world, call, type);
    world.edit<Relation>(key) = {own, other, type, world.now()};
    return true;
}

SERVER_FUNCTION(Corporation, deleteRelationship) {
    const int type = call[0].integer(CorporationRelationships::Friend, CorporationRelationships::Rival);
    // The day's wait holds for taking a choice back too, so it cannot be got round by deleting and
    // choosing anew.
    world.erase<Relation>(changeableRelation(world, call, type));
    return true;
}

SERVER_FUNCTION(Corporation, getVCard) {
    Value cards = Value::list();
    for (const Parameter& id : call[0].list()) {
        const Association* association = world.find<Association>(id.text());
        // Unknown ids are skipped, so there may be fewer cards than ids, and the client has to
        // match them by "ID".
        if (!association)
            continue;
        cards.push(toStored(association->crest)
                       .set("ID", association->id)
                       .set("name", association->name)
                       .set("description", association->description)
                       .set("startingTown", idOrNil(association->homeTown))
                       .set("country", association->country)
                       .set("level", association->level)
                       .set("amountOfMember", membersOf(world, association->id).size())
                       .set("prestige", associationPrestige(world, association->id)));
    }
    return cards;
}

SERVER_FUNCTION(Corporation, getByName) {
    // Finds the text anywhere in a name, with capitals ignored for ASCII letters only: "rail"
    // finds "Northern Railway".
    const std::string wanted = toLowerAscii(call[0].text());
    Value matches = Value::list();
    for (const auto& [id, association] : world.all<Association>()) {
        if (contains(toLowerAscii(association.name), wanted))
            matches.push(Value::record({{"ID", id}, {"name", association.name}}));
    }
    return matches;
}

} // namespace localworld
