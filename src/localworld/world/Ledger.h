#pragma once

#include "enums/vestrel/BalanceSubTypeTrain.h"
#include "enums/vestrel/BalanceType.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/world/World.h"

// Every amount that a player holds (money, gold, prestige, research points, coupons) changes through these functions
// only. They enter money and prestige in the ledger, from which finances and rankings are read.

namespace localworld {

/// Where in the balance sheet an amount belongs.
struct Booking {
    /// One of `BalanceType`.
    int type = BalanceType::OTHERS;
    /// The good of a transport, or one of `BalanceSubTypeTrain`.
    int subType = 0;
    /// Only for seeding a past: the era to book it in, in place of the current one.
    int era = -1;
};

struct LedgerLine {
    /// Money or prestige.
    int resource = 0;
    int type = 0;
    int subType = 0;
    int era = 0;
    std::int64_t income = 0;
    /// Zero or negative.
    std::int64_t outcome = 0;
    /// Income that the bank had no room for.
    std::int64_t exceeded = 0;
    STORED(LedgerLine, resource, type, subType, era, income, outcome, exceeded)
};

/// The sums of one hour of the world's age; for a rival, of one day.
struct LedgerPage {
    Time from = 0;
    std::vector<LedgerLine> lines;
    STORED(LedgerPage, from, lines)
};

int amountOf(World& world, const Id& playerId, int resource);
/// By `ResourceTypes`.
const std::map<int, int>& amountsOf(World& world, const Id& playerId);
/// Oldest first.
std::vector<const LedgerPage*> ledgerOf(World& world, const Id& playerId);

/// Refuses the call when the player has too little.
void pay(World& world, const Id& playerId, int resource, std::int64_t amount, const Booking& booking = {});
/// Spends one coupon if the player has one.
bool useCoupon(World& world, const Id& playerId, int coupon);
/// Gives without regard to the bank's limit: refunds, sales and rewards.
void grant(World& world, const Id& playerId, int resource, std::int64_t amount, const Booking& booking = {});
/// Gives money up to the bank's limit, and tells how much that was.
int earn(World& world, const Id& playerId, std::int64_t amount, const Booking& booking);

/// Raised before a price is charged or shown, so that workers and events can lower it.
struct PriceQuote {
    enum class Item { ENGINE, UPGRADE, TRACK, SERVICE, GOLD_ACTION };

    const Id& playerId;
    Item item;
    int price;
    /// For `GOLD_ACTION`, its name in "const_payment_costs".
    std::string action = {};
};

/// The price in gold of an action of "const_payment_costs", such as "rail_finish".
int goldPrice(World& world, const Id& playerId, const std::string& action);

} // namespace localworld
