#include "base/Text.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Moderation.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trains.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

constexpr int MAX_OPTIONS_LENGTH = 100'000;
constexpr int MAX_NAME_MATCHES = 50;

} // namespace

/// Trades the lobby's token for a cookie. A token that is not known gets the empty text.
DEFINE_SERVER_FUNCTION(Account, isLoggedIn, Access::ANYONE) {
    const std::string cookie = call.sessionToken();
    call.useSession(call[0].text());
    const Id playerId = call.playerId();
    // A sitter who signs in again must not pass for the owner coming back.
    const Id userId = world.get<Session>(call.sessionKey()).userId;
    if (playerId.empty()) {
        call.useSession(cookie);
    } else if (world.find<Player>(userId)) {
        Player& player = world.edit<Player>(userId);
        player.previousLogin = std::exchange(player.lastLogin, world.now());
    }
    return playerId;
}

DEFINE_SERVER_FUNCTION(Account, getAccount, Access::SIGNED_IN) {
    const Id id = call[0].id();
    require(id == call.playerId() || id == world.get<Session>(call.sessionKey()).userId, "this is another's account",
            Refusal::FORBIDDEN);
    const Player* player = world.find<Player>(id);
    if (!player)
        return nullptr;
    return Value::record({{"ID", id},
                          {"name", player->name},
                          {"startTime", world.secondsTo(player->joinedAt)},
                          {"clientOptions", player->clientOptions}});
}

DEFINE_SERVER_FUNCTION(Account, createAccount, Access::SIGNED_IN) {
    require(!world.find<Player>(call.playerId()), "the account has a player already");
    const std::string name = trim(call[0].text());
    checkPlayerName(world, call.playerId(), name);
    return addPlayer(world, call.playerId(), name, PlayerKind::HUMAN).id;
}

SERVER_FUNCTION(Account, setOptions) {
    world.edit<Player>(call.playerId()).clientOptions = call[1].text(0, MAX_OPTIONS_LENGTH);
    return true;
}

/// Ends the player in this world, so that the account starts afresh when it comes back. The association loses the
/// member; what the player gave others, such as investments, stays with them.
SERVER_FUNCTION(Account, delete) {
    const Id playerId = call.playerId();
    if (const Membership* membership = world.find<Membership>(playerId)) {
        if (world.find<Association>(membership->associationId))
            world.edit<Association>(membership->associationId).donations.erase(playerId);
        world.erase<Membership>(playerId);
    }
    for (const Train* train : trainsOf(world, playerId))
        world.erase<Train>(train->id);
    const std::map<int, int> amounts = amountsOf(world, playerId);
    for (const auto& [resource, amount] : amounts) {
        if (amount > 0)
            pay(world, playerId, resource, amount);
    }
    world.erase<Network>(playerId);
    // A player who settles again gets the city races anew.
    world.cancelAlarm("callNextRace", playerId);
    world.erase<Player>(playerId);
    return true;
}

SERVER_FUNCTION(Account, getByName) {
    const std::string wanted = toLowerAscii(call[0].text());
    std::map<std::string, const Player*> matches;
    for (const auto& [id, player] : world.all<Player>()) {
        if (contains(toLowerAscii(player.name), wanted) && matches.size() < MAX_NAME_MATCHES)
            matches[toLowerAscii(player.name)] = &player;
    }
    Value list = Value::list();
    for (const auto& [key, player] : matches)
        list.push(Value::record({{"ID", player->id}, {"name", player->name}}));
    return list;
}

/// Only a moderator bans, and not while sitting, for one of the lengths offered and with a reason.
SERVER_FUNCTION(Account, banUser) {
    banFromChat(world, call.playerId(), call.playerAt(0).id, call[1].integer(), call[2].text());
    return true;
}

} // namespace localworld
