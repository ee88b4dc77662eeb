/*
 * Lets players name others who may play their account while they are away, and limits what those
 * may do there. A stored sitting links an owner to a sitter with a mask of rights; entering the
 * account stamps the sitting and marks the session as acting for the owner. From then on a handler
 * checks the session after each successful call, against the sitting and the right that the
 * function needs. Whether the sitter may stay follows from comparing that stamp with the owner's
 * last login, so no separate flag has to be reset when the owner returns.
 */
#include "enums/vestrel/ServerExceptions.h"
#include "enums/vestrel/SitterRights.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

// Counted per owner; a player may sit for any number of others.
constexpr int MAX_SITTERS = 2;
// The six lowest bits set, 1 + 2 + 4 + 8 + 16 + 32. It is also the highest value that setSitter
// takes.
constexpr int ALL_SITTER_RIGHTS = 63;
// Sent in place of a mask of rights, which is never negative.
constexpr int REMOVE_SITTER = -1;
constexpr int OWNER_IS_BACK = 3;
constexpr Time OWNER_AWAY_TIME = 12 * HOUR;
/// What the seeded owner lets the veteran do: neither selling trains nor investing in the association.
constexpr int SEEDED_RIGHTS =
    ALL_SITTER_RIGHTS & ~SitterRights::SELL_TRAINS_WAGGONS & ~SitterRights::INVEST_IN_CORPORATION;

/// Stored under the owner's id, a slash and the sitter's.
struct Sitting {
    Id owner;
    Id sitter;
    int position = 0;
    int rights = 0;
    /// When the sitter last entered the account.
    Time enteredAt = 0;
    STORED(Sitting, owner, sitter, position, rights, enteredAt)
};

/// The right that a sitter needs for a function; 0 closes it to every sitter.
const std::map<std::string_view, int> RIGHT_FOR_FUNCTION = {
    {"Train.setSchedule", SitterRights::CHANGE_ROADMAPS},
    {"Rail.buy", SitterRights::BUILD_RAILROADS},
    {"Train.sellTrain", SitterRights::SELL_TRAINS_WAGGONS},
    {"Train.sellTrains", SitterRights::SELL_TRAINS_WAGGONS},
    {"Waggon.sellWaggons", SitterRights::SELL_TRAINS_WAGGONS},
    {"Location.invest", SitterRights::INVEST_IN_FACTORIES},
    {"Corporation.invest", SitterRights::INVEST_IN_CORPORATION},
    {"Licence.placeOffer", SitterRights::BUY_LICENCE},
    {"Account.banUser", 0},
    {"Account.delete", 0},
    {"Account.setOptions", 0},
    {"Character.useItem", 0},
    {"Corporation.change", 0},
    {"Corporation.deleteRelationship", 0},
    {"Corporation.join", 0},
    {"Corporation.kick", 0},
    {"Corporation.leave", 0},
    {"Corporation.setRelationship", 0},
    {"Corporation.setTitle", 0},
    {"Depot.setHomeTown", 0},
    {"Message.delete", 0},
    {"Message.send", 0},
    {"Personality.dismissPersonality", 0},
    {"Personality.offer", 0},
    {"Profile.changeUserName", 0},
    {"Profile.setProfile", 0},
    {"Sitter.setSitter", 0},
    {"Sitter.denySitting", 0},
    {"Transfer.download", 0},
    {"Transfer.upload", 0},
    {"Vossa.send", 0},
};

std::string sittingKey(const Id& owner, const Id& sitter) {
    return owner + "/" + sitter;
}

// A stamp of 0 means that the sitter has never entered. As soon as the owner's last login is later
// than the stamp this turns false, which locks the sitter out at the next checked call. Equal
// times count for the sitter.
bool wasLastActive(World& world, const Sitting& sitting) {
    return sitting.enteredAt > 0 && sitting.enteredAt >= world.get<Player>(sitting.owner).lastLogin;
}

} // namespace

SERVER_FUNCTION(Sitter, getSitter) {
    Value list = Value::list();
    // Lists both the caller's own sitters and the accounts for which the caller is a sitter.
    for (const auto& [key, sitting] : world.all<Sitting>()) {
        if (sitting.owner != call.playerId() && sitting.sitter != call.playerId())
            continue;
        list.push(
            Value::record({{"user_id", sitting.owner},
                           {"sitter_id", sitting.sitter},
                           {"position", sitting.position},
                           {"rights", sitting.rights},
                           {"shouldBeDeleted", 0},
                           {"lastActiveUserID", wasLastActive(world, sitting) ? sitting.sitter : sitting.owner}}));
    }
    return list;
}

SERVER_FUNCTION(Sitter, setSitter) {
    const Id sitter = call.playerAt(0).id;
    const int rights = call[1].integer(REMOVE_SITTER, ALL_SITTER_RIGHTS);
    const std::string key = sittingKey(call.playerId(), sitter);
    if (rights == REMOVE_SITTER) {
        world.erase<Sitting>(key);
        return true;
    }
    // An existing sitting skips this block, so that new rights leave its position and its stamp
    // alone, and a sitter who is inside the account stays there.
    if (!world.find<Sitting>(key)) {
        int sitters = 0;
        int position = 0;
        for (const auto& [otherKey, other] : world.all<Sitting>()) {
            if (other.owner == call.playerId()) {
                ++sitters;
                // One past the highest position in use, so that no two sitters of an owner share
                // one. If 0 has been removed and 1 remains, the next sitter gets 2.
                position = std::max(position, other.position + 1);
            }
        }
        if (sitter == call.playerId() || sitters >= MAX_SITTERS)
            return false;
        world.edit<Sitting>(key) = {call.playerId(), sitter, position};
    }
    world.edit<Sitting>(key).rights = rights;
    return true;
}

SERVER_FUNCTION(Sitter, denySitting) {
    // The reverse of a removal by the owner: here the caller is the sitter and the parameter names
    // the owner, hence the swapped order in the key.
    world.erase<Sitting>(sittingKey(call.playerAt(0).id, call.playerId()));
    return true;
}

SERVER_FUNCTION(Sitter, loginAsUser) {
    const Player& owner = call.playerAt(0);
    // Takes the user of the session, as checkSitterRights does, so that the sitting is looked up
    // for the person who signed in and not for an account being looked after.
    const std::string key = sittingKey(owner.id, world.get<Session>(call.sessionKey()).userId);
    const Sitting* sitting = world.find<Sitting>(key);
    require(sitting, "the caller is no sitter of that player", Refusal::FORBIDDEN);
    // Whoever was last in the account may come back at once. Otherwise an owner who logged in at
    // 08:00 keeps sitters out until after 20:00.
    require(wasLastActive(world, *sitting) || world.now() - owner.lastLogin > OWNER_AWAY_TIME,
            "the owner has not been away for long enough");
    // The stamp has to be set along with the session's mark: checkSitterRights finds the mark once
    // this call has succeeded, and would refuse the login itself if the stamp were older than the
    // owner's last login.
    world.edit<Sitting>(key).enteredAt = world.now();
    world.edit<Session>(call.sessionKey()).sittingFor = owner.id;
    return true;
}

SERVER_FUNCTION(Sitter, logoutAsUser) {
    // With the mark gone checkSitterRights returns early, so leaving works even after the owner is
    // back. The stamp stays, which lets the sitter return without waiting again.
    world.edit<Session>(call.sessionKey()).sittingFor.clear();
    return true;
}

/// Refusing here undoes the call, whichever interface it belongs to.
ON_EVENT(CallSucceeded, checkSitterRights) {
    const Session& session = world.get<Session>(event.call.sessionKey());
    if (session.sittingFor.empty())
        return;
    // A sitting that was removed while the sitter was inside is answered like the owner's return.
    const Sitting* sitting = world.find<Sitting>(sittingKey(session.sittingFor, session.userId));
    if (!sitting || !wasLastActive(world, *sitting))
        throw Refusal(ServerExceptions::SITTER, OWNER_IS_BACK, "the owner has taken the account back");
    // A function without an entry is open to every sitter, so a new one that must stay with the
    // owner has to be entered with 0. For 0 the test below fails whatever the rights are.
    const auto needed = RIGHT_FOR_FUNCTION.find(event.call.name());
    require(needed == RIGHT_FOR_FUNCTION.end() || (sitting->rights & needed->second) != 0, "the sitter lacks the right",
            Refusal::FORBIDDEN);
}

/// The veteran looks after the account of a fellow member, and was the last one to play it.
ON_EVENT(PlayerSettled, seedSitting) {
    const Association* association = associationOf(world, event.player.id);
    if (event.player.kind != PlayerKind::VETERAN || !association)
        return;
    // Stops at the first rival among the members, so at most one sitting is seeded. Its stamp of
    // now makes the veteran the last active one, who can enter without the waiting time.
    for (const Id& member : membersOf(world, association->id)) {
        if (world.get<Player>(member).isRival()) {
            world.edit<Sitting>(sittingKey(member, event.player.id)) = {member, event.player.id, 0, SEEDED_RIGHTS,
                                                                        world.now()};
            return;
        }
    }
}

} // namespace localworld
