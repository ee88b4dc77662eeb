/*
 * Keeps the contacts and ignore list of each player and settles friend requests, with a mail for
 * each step. A request is stored only as an ASKED entry in the asker's Contacts, and an acceptance
 * turns it into FRIEND on both sides. Whoever answers, be it accept, decline or the alarm that
 * speaks for a rival, therefore looks the request up under the asker first.
 */
#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "localworld/game/Call.h"
#include "localworld/world/Contacts.h"
#include "localworld/world/Mail.h"
#include "localworld/world/Rivals.h"

namespace localworld {

namespace {

constexpr Time RIVAL_ANSWERS_REQUEST_AFTER = 20 * SECOND;

Id otherPlayerOf(const Call& call) {
    const Id other = call.playerAt(0).id;
    require(other != call.playerId(), "that is the caller");
    return other;
}

void mailAboutFriendship(World& world, const Id& from, const Id& to, int type) {
    post(world, conversationOf(world, {from, to}),
         {.author = from, .type = type, .text = Value::list({from, world.get<Player>(from).name})});
}

bool hasAsked(World& world, const Id& asker, const Id& asked) {
    return world.get<Contacts>(asker).has(asked, ContactStatus::ASKED);
}

void answerFriendRequest(World& world, const Id& asked, const Id& asker, bool accepts) {
    if (accepts) {
        world.edit<Contacts>(asked).statuses[asker] = ContactStatus::FRIEND;
        world.edit<Contacts>(asker).statuses[asked] = ContactStatus::FRIEND;
    } else {
        // Only the asker's entry goes. What the asked player has noted about the asker stays, and
        // decline clears that itself through endContact.
        world.edit<Contacts>(asker).statuses.erase(asked);
    }
    mailAboutFriendship(world, asked, asker, accepts ? MessageType::FRIEND_ACCEPTED : MessageType::FRIEND_DECLINED);
}

/// A friendship ends for both.
void endContact(World& world, const Id& playerId, const Id& other) {
    world.edit<Contacts>(playerId).statuses.erase(other);
    // Only FRIEND is shared by both sides. An ASKED or WATCHED entry that the other player holds
    // is that player's own and stays.
    if (world.get<Contacts>(other).has(playerId, ContactStatus::FRIEND))
        world.edit<Contacts>(other).statuses.erase(playerId);
}

} // namespace

/// The key is the asker's id and the rival's. Those who are online accept.
ON_ALARM(rivalAnswersFriendRequest) {
    const std::vector<std::string> ids = split(key, "/");
    // The request may have been withdrawn while the alarm ran, for example by add with a false
    // flag, which turns ASKED into WATCHED. Then there is nothing to answer and no mail goes out.
    if (hasAsked(world, ids[0], ids[1]))
        answerFriendRequest(world, ids[1], ids[0], isRivalOnline(world.get<Player>(ids[1])));
}

SERVER_FUNCTION(Friend, get) {
    Value entries = Value::list();
    for (const auto& [other, status] : world.get<Contacts>(call.playerId()).statuses)
        entries.push(Value::record({{"friend_id", other}, {"status", status}}));
    return entries;
}

SERVER_FUNCTION(Friend, add) {
    const Id& playerId = call.playerId();
    const Id other = otherPlayerOf(call);
    const bool asks = call[1].flag();
    // Repeating an open request succeeds without effect, so it sends no second mail and sets no
    // second alarm.
    if (asks && hasAsked(world, playerId, other))
        return true;
    require(!asks || !world.get<Contacts>(playerId).has(other, ContactStatus::FRIEND), "they are friends already");
    // Has to come before the new entry is written. Without it, a player who goes from FRIEND to
    // WATCHED would still be a friend in the other's Contacts.
    endContact(world, playerId, other);
    world.edit<Contacts>(playerId).statuses[other] = asks ? ContactStatus::ASKED : ContactStatus::WATCHED;
    if (asks) {
        mailAboutFriendship(world, playerId, other, MessageType::FRIEND);
        if (world.get<Player>(other).isRival())
            world.setAlarm("rivalAnswersFriendRequest", playerId + "/" + other,
                           world.now() + RIVAL_ANSWERS_REQUEST_AFTER);
    }
    return true;
}

SERVER_FUNCTION(Friend, accept) {
    const Id asker = otherPlayerOf(call);
    require(hasAsked(world, asker, call.playerId()), "that player has not asked");
    answerFriendRequest(world, call.playerId(), asker, true);
    return true;
}

/// With the id of a request's mail it answers that request; without, it only ends the caller's own entry.
SERVER_FUNCTION(Friend, decline) {
    const Id other = otherPlayerOf(call);
    // A mail id whose request is no longer open sends no answer, but the call still goes on to end
    // the caller's own entry.
    if (call[1].id() != NIL_GUID && hasAsked(world, other, call.playerId()))
        answerFriendRequest(world, call.playerId(), other, false);
    endContact(world, call.playerId(), other);
    return true;
}

SERVER_FUNCTION(Ignore, get) {
    Value entries = Value::list();
    for (const Id& other : world.get<Contacts>(call.playerId()).ignored)
        entries.push(Value::record({{"ignored_user", other}}));
    return entries;
}

SERVER_FUNCTION(Ignore, add) {
    world.edit<Contacts>(call.playerId()).ignored.insert(otherPlayerOf(call));
    return true;
}

SERVER_FUNCTION(Ignore, remove) {
    world.edit<Contacts>(call.playerId()).ignored.erase(call[0].id());
    return true;
}

} // namespace localworld
