#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/game/Call.h"
#include "localworld/shop/GoldBuyers.h"
#include "localworld/world/Accounts.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Worlds.h"

namespace localworld {
namespace {

/// Bought gold stays in its world for this long.
constexpr Time PURCHASE_LOCK = 7 * DAY;
/// How long ago the veteran last bought gold.
constexpr Time VETERAN_PURCHASE_AGE = 2 * DAY;
/// The gold that every player is given at the start. It is play gold, which no world takes along.
constexpr int START_PLAY_GOLD = 150;
/// An upload marked so counts in every country.
constexpr const char* EVERY_COUNTRY = "*";

struct GoldPurchase {
    Time lastAt = 0;
    STORED(GoldPurchase, lastAt)
};

/// Gold and premium time that an account took out of a world before uploads were kept with the lobby account; it can
/// still be collected in that world.
struct GoldUpload {
    Id owner;
    std::string country;
    int amount = 0;
    int premiumSeconds = 0;
    STORED(GoldUpload, owner, country, amount, premiumSeconds)
};

/// Gold and premium time that a lobby account has taken out of a world, until it collects them in a world of the same
/// country. Kept in `Accounts` under the account's id and a name of its own.
struct AccountGold {
    std::string country;
    int amount = 0;
    int premiumSeconds = 0;
    STORED(AccountGold, country, amount, premiumSeconds)
};

int transferableGold(World& world, const Id& playerId) {
    return std::max(0, amountOf(world, playerId, ResourceTypes::PAYMENT) -
                           amountOf(world, playerId, ResourceTypes::PLAY_PAYMENT));
}

void refuseSitters(World& world, const Call& call) {
    require(world.get<Session>(call.sessionKey()).sittingFor.empty(), "a sitter may take no gold along",
            Refusal::FORBIDDEN);
}

bool countsHere(World& world, const std::string& country) {
    return country == world.kind().country || country == EVERY_COUNTRY;
}

Value uploadRecord(const std::string& country, int amount, int premiumSeconds) {
    return Value::record({{"country_id", country}, {"amount", amount}, {"plusAccount", premiumSeconds}});
}

} // namespace

ON_EVENT(GoldBooked, lockBoughtGold) {
    world.edit<GoldPurchase>(event.playerId).lastAt = world.now();
}

ON_EVENT(PlayerSettled, seedGoldPurchase) {
    if (event.player.isRival())
        return;
    grant(world, event.player.id, ResourceTypes::PLAY_PAYMENT, START_PLAY_GOLD);
    if (event.player.kind == PlayerKind::VETERAN)
        world.edit<GoldPurchase>(event.player.id).lastAt = world.now() - VETERAN_PURCHASE_AGE;
}

/// Lists every upload of the account, from whichever world; the client tells those of other countries apart.
SERVER_FUNCTION(Transfer, getOverview) {
    Value uploads = Value::list();
    const Id account = world.accounts().ownerOf(world, call.playerId());
    for (const AccountGold* upload : world.accounts().withPrefix<AccountGold>(account + "/"))
        uploads.push(uploadRecord(upload->country, upload->amount, upload->premiumSeconds));
    for (const GoldUpload* upload : world.withPrefix<GoldUpload>(call.playerId() + "/"))
        uploads.push(uploadRecord(upload->country, upload->amount, upload->premiumSeconds));
    // A player who never bought gold is treated as having bought it before the lock could matter.
    const GoldPurchase* purchase = world.find<GoldPurchase>(call.playerId());
    const Time lastPayment = purchase ? purchase->lastAt : world.now() - PURCHASE_LOCK;
    return Value::record({{"lastPayment", world.secondsTo(lastPayment)}, {"transfer", uploads}});
}

/// Takes the bought gold and the premium time out of this world, for the account to collect in any world of this
/// world's country.
SERVER_FUNCTION(Transfer, upload) {
    const Id& playerId = call.playerId();
    refuseSitters(world, call);
    const int gold = transferableGold(world, playerId);
    require(gold > 0, "there is no gold to take along");
    const GoldPurchase* purchase = world.find<GoldPurchase>(playerId);
    require(!purchase || world.now() - purchase->lastAt >= PURCHASE_LOCK, "gold bought this week stays here");
    pay(world, playerId, ResourceTypes::PAYMENT, gold);
    const auto& accounts = world.get<Player>(playerId).premiumUntil;
    const auto plus = accounts.find(PaymentAccountTypes::PLUS);
    const int premium = plus == accounts.end() ? 0 : world.secondsLeft(plus->second);
    world.edit<Player>(playerId).premiumUntil.erase(PaymentAccountTypes::PLUS);

    // The account's store shares the call's transaction: both keep the gold, or neither does.
    Accounts& shared = world.accounts();
    const std::string key = shared.ownerOf(world, playerId) + "/" + world.newId();
    shared.transaction([&] { shared.edit<AccountGold>(key) = {world.kind().country, gold, premium}; });
    return true;
}

/// Collects what the account took out of the worlds of this country, and what this player took out of this world.
SERVER_FUNCTION(Transfer, download) {
    const Id& playerId = call.playerId();
    refuseSitters(world, call);
    Accounts& shared = world.accounts();
    std::vector<std::string> collected;
    const auto collect = [&](int amount, int premiumSeconds) {
        grant(world, playerId, ResourceTypes::PAYMENT, amount);
        if (premiumSeconds > 0)
            extendPremium(world, playerId, PaymentAccountTypes::PLUS, fromSeconds(premiumSeconds));
    };
    const std::string prefix = shared.ownerOf(world, playerId) + "/";
    for (const auto& [key, upload] : shared.all<AccountGold>()) {
        if (key.starts_with(prefix) && countsHere(world, upload.country)) {
            collect(upload.amount, upload.premiumSeconds);
            collected.push_back(key);
        }
    }
    std::vector<std::string> collectedHere;
    for (const auto& [key, upload] : world.all<GoldUpload>()) {
        if (upload.owner == playerId) {
            collect(upload.amount, upload.premiumSeconds);
            collectedHere.push_back(key);
        }
    }
    require(!collected.empty() || !collectedHere.empty(), "there is nothing to collect");
    for (const std::string& key : collectedHere)
        world.erase<GoldUpload>(key);
    shared.transaction([&] {
        for (const std::string& key : collected)
            shared.erase<AccountGold>(key);
    });
    return true;
}

} // namespace localworld
