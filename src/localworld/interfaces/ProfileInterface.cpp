#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"

namespace localworld {
namespace {

enum OnlineStatus { STATUS_ONLINE = 1, STATUS_AWAY = 3 };

/// The e-mails that a player lets the game send: by mail type (0 a new era, 1 a train that needs servicing).
/// The local world sends none, but keeps the player's word.
struct MailPermissions {
    std::map<int, bool> activated;
    STORED(MailPermissions, activated)
};
constexpr int LAST_MAIL_TYPE = 1;

Value playerCard(World& world, const Player& player, const Id& viewerId) {
    const bool online = player.id == viewerId || isRivalOnline(player);
    const Time lastSeen = online ? world.now() : player.isRival() ? world.now() - HOUR : player.lastLogin;
    const Membership& membership = world.get<Membership>(player.id);
    Value card = Value::record({{"userName", player.name},
                                {"country", player.country},
                                {"isCountryPublic", player.country != 0 ? "1" : "0"},
                                {"lastActivity", world.secondsTo(lastSeen)},
                                {"onlineStatus", online ? STATUS_ONLINE : STATUS_AWAY},
                                {"corporationID", idOrNil(membership.associationId)},
                                {"corporationTitle", membership.title},
                                {"homeTown", idOrNil(player.homeTown)},
                                {"prestige", amountOf(world, player.id, ResourceTypes::PRESTIGE)},
                                {"stars", 0},
                                {"titles", Value::list()}});
    // The client asks a player whose card has no avatar to make one.
    if (!player.outfit.empty())
        card.set("avatar", outfitRecord(player));
    return world.raise(CardWanted{player, card}).card;
}

} // namespace

/// An empty record tells the client that there is no such player.
SERVER_FUNCTION(Profile, getVCard) {
    Value cards = Value::record();
    for (const Parameter& id : call[0].list()) {
        const Player* player = world.find<Player>(id.text());
        cards.set(id.text(), player ? playerCard(world, *player, call.playerId()) : Value::record());
    }
    return cards;
}

/// The rounds that the player has finished, and the best rank in one. A local world plays a single round.
SERVER_FUNCTION(Profile, getProfile) {
    require(world.find<Player>(call[0].id()) != nullptr, "there is no such player", Refusal::NO_SUCH_PLAYER);
    return Value::record({{"meta", Value::record({{"count", 0}, {"player", 0}})}});
}

SERVER_FUNCTION(Profile, setMailPermissions) {
    MailPermissions& permissions = world.edit<MailPermissions>(call.playerId());
    for (const Parameter& permission : call[0].list(LAST_MAIL_TYPE + 1))
        permissions.activated[permission["mailType"].integer(0, LAST_MAIL_TYPE)] = permission["activated"].flag();
    return true;
}

} // namespace localworld
