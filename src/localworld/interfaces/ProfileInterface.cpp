#include "enums/vestrel/MailType.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Players.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Trains.h"

namespace localworld {
namespace {

enum OnlineStatus { STATUS_ONLINE = 1, STATUS_AWAY = 3 };

/// The e-mails that a player lets the game send, by `MailType`. The local world sends none, but keeps the player's
/// word.
struct MailPermissions {
    std::map<int, bool> activated;
    STORED(MailPermissions, activated)
};
constexpr int LAST_MAIL_TYPE = MailType::TRAIN_DESTROYED;

constexpr int LAST_COUNTRY = 207;
/// A rename within this time after the last one costs gold.
constexpr Time FREE_RENAME_INTERVAL = 30 * DAY;
constexpr size_t MIN_NAME_LENGTH = 3;
constexpr size_t MAX_NAME_LENGTH = 16;
/// A new name may also have dots, which a player's first name may not.
constexpr std::string_view NAME_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";

/// What a player has chosen about the profile beyond the `Player` record.
struct ProfileChoice {
    bool countryHidden = false;
    /// Zero while the name has never been changed.
    Time renamedAt = 0;
    STORED(ProfileChoice, countryHidden, renamedAt)
};

bool isCountryPublic(World& world, const Player& player) {
    return player.country != 0 && !world.get<ProfileChoice>(player.id).countryHidden;
}

Value playerCard(World& world, const Player& player, const Id& viewerId) {
    const bool online = player.id == viewerId || isRivalOnline(player);
    const Time lastSeen = online ? world.now() : player.isRival() ? world.now() - HOUR : player.lastLogin;
    const Membership& membership = world.get<Membership>(player.id);
    Value card = Value::record({{"userName", player.name},
                                {"country", player.country},
                                {"isCountryPublic", isCountryPublic(world, player) ? "1" : "0"},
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
    const Time renamedAt = world.get<ProfileChoice>(playerId).renamedAt;
    const Value lastRenamed = renamedAt == 0 ? Value(nullptr) : Value(world.secondsTo(renamedAt));
    return Value::record(
        {{"ranking", rankOf(world, playerId)},
         {"salesToday", transportIncomeToday(world, playerId)},
         {"amountOfTrains", trainsOf(world, playerId).size()},
         {"meta",
          Value::record({{"count", 0}, {"player", 0}, {"world", 0}, {"stars", 0}, {"lastNameChanged", lastRenamed}})}});
}

SERVER_FUNCTION(Profile, setMailPermissions) {
    MailPermissions& permissions = world.edit<MailPermissions>(call.playerId());
    for (const Parameter& permission : call[0].list(LAST_MAIL_TYPE + 1))
        permissions.activated[permission["mailType"].integer(0, LAST_MAIL_TYPE)] = permission["activated"].flag();
    return true;
}

/// [country, whether it is shown]
SERVER_FUNCTION(Profile, setProfile) {
    const int country = call[0].integer(0, LAST_COUNTRY);
    const bool shown = call[1].integer(0, 1) == 1;
    world.edit<Player>(call.playerId()).country = country;
    world.edit<ProfileChoice>(call.playerId()).countryHidden = !shown;
    return true;
}

/// [name, paid]: free once a month, else for gold.
SERVER_FUNCTION(Profile, changeUserName) {
    const std::string name = call[0].text();
    const bool wellFormed = name.size() >= MIN_NAME_LENGTH && name.size() <= MAX_NAME_LENGTH &&
                            name.find_first_not_of(NAME_CHARACTERS) == std::string::npos;
    require(wellFormed, "the name is too short, too long or has characters not allowed", Refusal::BAD_WORD);
    checkNameIsFree(world, call.playerId(), name);
    const Time renamedAt = world.get<ProfileChoice>(call.playerId()).renamedAt;
    if (renamedAt != 0 && world.now() - renamedAt < FREE_RENAME_INTERVAL) {
        require(call[1].flag(), "the name was changed less than a month ago");
        pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "change_name"));
    }
    world.edit<Player>(call.playerId()).name = name;
    world.edit<ProfileChoice>(call.playerId()).renamedAt = world.now();
    return true;
}

} // namespace localworld
