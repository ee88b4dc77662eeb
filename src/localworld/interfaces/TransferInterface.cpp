#include "enums/vestrel/PaymentAccountTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"

namespace localworld {
namespace {

/// Bought gold stays in its world for this long.
constexpr Time PURCHASE_LOCK = 7 * DAY;
/// How long ago the veteran last bought gold.
constexpr Time VETERAN_PURCHASE_AGE = 2 * DAY;
/// The gold that every player is given at the start. It is play gold, which no world takes along.
constexpr int START_PLAY_GOLD = 150;
/// Gold uploaded here counts in every country.
constexpr const char* EVERY_COUNTRY = "*";

struct GoldPurchase {
    Time lastAt = 0;
    STORED(GoldPurchase, lastAt)
};

/// Gold and premium time that an account has taken out of a world, until it collects them.
struct GoldUpload {
    Id owner;
    std::string country;
    int amount = 0;
    int premiumSeconds = 0;
    STORED(GoldUpload, owner, country, amount, premiumSeconds)
};

int transferableGold(World& world, const Id& playerId) {
    return std::max(0, amountOf(world, playerId, ResourceTypes::PAYMENT) -
                           amountOf(world, playerId, ResourceTypes::PLAY_PAYMENT));
}

std::vector<const GoldUpload*> uploadsOf(World& world, const Id& owner) {
    return world.withPrefix<GoldUpload>(owner + "/");
}

} // namespace

ON_EVENT(PlayerSettled, seedGoldPurchase) {
    if (event.player.isRival())
        return;
    grant(world, event.player.id, ResourceTypes::PLAY_PAYMENT, START_PLAY_GOLD);
    if (event.player.kind == PlayerKind::VETERAN)
        world.edit<GoldPurchase>(event.player.id).lastAt = world.now() - VETERAN_PURCHASE_AGE;
}

SERVER_FUNCTION(Transfer, getOverview) {
    Value uploads = Value::list();
    for (const GoldUpload* upload : uploadsOf(world, call.playerId())) {
        uploads.push(Value::record(
            {{"country_id", upload->country}, {"amount", upload->amount}, {"plusAccount", upload->premiumSeconds}}));
    }
    // A player who never bought gold is treated as having bought it before the lock could matter.
    const GoldPurchase* purchase = world.find<GoldPurchase>(call.playerId());
    const Time lastPayment = purchase ? purchase->lastAt : world.now() - PURCHASE_LOCK;
    return Value::record({{"lastPayment", world.secondsTo(lastPayment)}, {"transfer", uploads}});
}

/// Takes the bought gold and the premium time out of this world, for the account to collect elsewhere.
SERVER_FUNCTION(Transfer, upload) {
    const Id& playerId = call.playerId();
    const int gold = transferableGold(world, playerId);
    require(gold > 0, "there is no gold to take along");
    const GoldPurchase* purchase = world.find<GoldPurchase>(playerId);
    require(!purchase || world.now() - purchase->lastAt >= PURCHASE_LOCK, "gold bought this week stays here");
    pay(world, playerId, ResourceTypes::PAYMENT, gold);
    const auto& accounts = world.get<Player>(playerId).premiumUntil;
    const auto plus = accounts.find(PaymentAccountTypes::PLUS);
    const int premium = plus == accounts.end() ? 0 : world.secondsLeft(plus->second);
    world.edit<Player>(playerId).premiumUntil.erase(PaymentAccountTypes::PLUS);
    world.edit<GoldUpload>(playerId + "/" + world.newId()) = {playerId, EVERY_COUNTRY, gold, premium};
    return true;
}

SERVER_FUNCTION(Transfer, download) {
    const Id& playerId = call.playerId();
    const auto uploads = uploadsOf(world, playerId);
    require(!uploads.empty(), "there is nothing to collect");
    for (const GoldUpload* upload : uploads) {
        grant(world, playerId, ResourceTypes::PAYMENT, upload->amount);
        if (upload->premiumSeconds > 0)
            extendPremium(world, playerId, PaymentAccountTypes::PLUS, fromSeconds(upload->premiumSeconds));
    }
    std::vector<std::string> collected;
    for (const auto& [key, upload] : world.all<GoldUpload>()) {
        if (upload.owner == playerId)
            collected.push_back(key);
    }
    for (const std::string& key : collected)
        world.erase<GoldUpload>(key);
    return true;
}

} // namespace localworld
