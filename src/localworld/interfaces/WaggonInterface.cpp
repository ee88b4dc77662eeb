/*
 * Lists, buys and sells waggons. WaggonStock counts every waggon a player owns, including those
 * coupled to trains, so the free ones are not stored but worked out by subtracting what the trains
 * hold. Buying and selling change that stock and book the money under the same balance entry.
 */
#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Trains.h"
#include "rules/WaggonRules.h"

namespace localworld {
namespace {

constexpr int MAX_WAGGON_ORDER = 10000;
constexpr Booking WAGGON_BOOKING{BalanceType::TRAINS, BalanceSubTypeTrain::WAGGONS};

int waggonGood(const Parameter& parameter) {
    return parameter.integer(ResourceIDs::COAL, ResourceIDs::PHARMA);
}

Value waggonHolder(const Id& trainId, const std::map<int, int>& waggons) {
    Value lines = Value::list();
    for (const auto& [good, amount] : waggons)
        lines.push(Value::record({{"ResourceId", good}, {"Amount", amount}}));
    return Value::record({{"TrainId", trainId}, {"Waggons", lines}});
}

} // namespace

SERVER_FUNCTION(Waggon, getWaggons) {
    // A copy, because the loop below counts it down. With 10 coal waggons owned and trains holding
    // 4 and 3, the stock keeps its 10 and 3 are reported as free.
    std::map<int, int> free = world.get<WaggonStock>(call.playerId()).owned;
    Value holders = Value::list();
    for (const Train* train : trainsOf(world, call.playerId())) {
        for (const auto& [good, amount] : train->waggons)
            free[good] -= amount;
        holders.push(waggonHolder(train->id, train->waggons));
    }
    // The free waggons are sent as one more holder, under the nil id in place of a train's.
    return holders.push(waggonHolder(NIL_GUID, free));
}

SERVER_FUNCTION(Waggon, buyWaggons) {
    const Id& playerId = call.playerId();
    for (const Parameter& line : call[0].list()) {
        const int good = waggonGood(line["type"]);
        const int amount = line["amount"].integer(1, MAX_WAGGON_ORDER);
        const GoodSpec& spec = world.balancing().good(good);
        require(spec.firstEra <= world.era(), "this good does not exist yet");
        // Coupons are spent first, as the depot shows.
        const int coupons = std::min(amount, amountOf(world, playerId, ResourceTypes::COUPON_WAGGON));
        // The balance is read anew for each line, so later lines get what earlier ones left: with
        // 3 coupons, lines of 2 and 4 waggons use 2 and then 1.
        pay(world, playerId, ResourceTypes::COUPON_WAGGON, coupons);
        pay(world, playerId, ResourceTypes::MONEY, waggonTradePrice(spec.waggonPrice, amount, coupons), WAGGON_BOOKING);
        world.edit<WaggonStock>(playerId).owned[good] += amount;
    }
    return true;
}

SERVER_FUNCTION(Waggon, sellWaggons) {
    const int good = waggonGood(call[0]);
    const int amount = call[1].integer(1, MAX_WAGGON_ORDER);
    // Coupled waggons cannot be sold; otherwise the stock could fall below what the trains hold
    // and the free count would turn negative.
    require(amount <= freeWaggons(world, call.playerId(), good), "not so many waggons are free", Refusal::NOT_ENOUGH);
    // The refund is what the depot shows.
    const std::int64_t refund = -waggonTradePrice(world.balancing().good(good).waggonPrice, -amount);
    world.edit<WaggonStock>(call.playerId()).owned[good] -= amount;
    grant(world, call.playerId(), ResourceTypes::MONEY, refund, WAGGON_BOOKING);
    return true;
}

} // namespace localworld
