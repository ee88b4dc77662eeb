#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Trains.h"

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

/// Zero-based, as the prestige ranking lists the players: ties in the order of the players.
int prestigePosition(World& world, const Id& playerId) {
    const int own = amountOf(world, playerId, ResourceTypes::PRESTIGE);
    int position = 0;
    bool before = true;
    for (const auto& [id, player] : world.all<Player>()) {
        if (id == playerId) {
            before = false;
            continue;
        }
        const int theirs = amountOf(world, id, ResourceTypes::PRESTIGE);
        position += theirs > own || (theirs == own && before);
    }
    return position;
}

/// What the player's transports have earned since the start of the world's day.
std::int64_t transportIncomeToday(World& world, const Id& playerId) {
    const Time dayBegan = world.startedAt() + Time(world.day()) * DAY;
    std::int64_t income = 0;
    for (const LedgerPage* page : ledgerOf(world, playerId)) {
        if (page->from < dayBegan)
            continue;
        for (const LedgerLine& line : page->lines)
            income += line.resource == ResourceTypes::MONEY && line.type == BalanceType::TRANSPORT ? line.income : 0;
    }
    return income;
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

/// A player's place in the prestige ranking, today's transport income and engines, and the rounds that the player
/// has finished, with the best rank in one. A local world plays a single round, which never ends.
SERVER_FUNCTION(Profile, getProfile) {
    const Id playerId = call[0].id();
    require(world.find<Player>(playerId) != nullptr, "there is no such player", Refusal::NO_SUCH_PLAYER);
    return Value::record({{"ranking", prestigePosition(world, playerId)},
                          {"salesToday", transportIncomeToday(world, playerId)},
                          {"amountOfTrains", trainsOf(world, playerId).size()},
                          {"meta", Value::record({{"count", 0}, {"player", 0}, {"world", 0}, {"stars", 0}})}});
}

SERVER_FUNCTION(Profile, setMailPermissions) {
    MailPermissions& permissions = world.edit<MailPermissions>(call.playerId());
    for (const Parameter& permission : call[0].list(LAST_MAIL_TYPE + 1))
        permissions.activated[permission["mailType"].integer(0, LAST_MAIL_TYPE)] = permission["activated"].flag();
    return true;
}

} // namespace localworld
