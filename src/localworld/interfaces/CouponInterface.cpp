#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "tables/TableDocuments.h"

#include <algorithm>
#include <cctype>

// Bonus codes. The codes and what they hold are the rows of "coupons.json"; each account redeems a code once.

namespace localworld {
namespace {

/// What a check answers instead of the advantages.
enum CouponError { UNKNOWN_CODE = -1, ALREADY_REDEEMED = -2, TOO_MUCH_PRESTIGE = -3 };

/// The "bonusID" of an advantage that the local world hands out.
enum Advantage { MONEY = 1, GOLD = 2, PRESTIGE = 3, LOTTERY_TICKET = 4, PLUS_ACCOUNT = 13 };

struct RedeemedCoupon {
    Id player;
    std::string code;
    Time at = 0;
    STORED(RedeemedCoupon, player, code, at)
};

std::string normalised(std::string code) {
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

/// Absent when there is no such code. Codes are told apart without regard to case.
Value findCoupon(const std::string& code) {
    static const Value coupons = tableDocument("coupons");
    for (const Value& coupon : coupons.items())
        if (coupon["ID"].toString() == code)
            return coupon;
    return {};
}

std::string redemptionKey(const Id& playerId, const std::string& code) {
    return playerId + "/" + code;
}

/// Zero when the player may redeem the code, else the error that the client shows.
int checkCoupon(World& world, const Id& playerId, const Value& coupon, const std::string& code) {
    if (!coupon)
        return UNKNOWN_CODE;
    if (world.find<RedeemedCoupon>(redemptionKey(playerId, code)))
        return ALREADY_REDEEMED;
    if (coupon.has("maxPrestige") && amountOf(world, playerId, ResourceTypes::PRESTIGE) > coupon["maxPrestige"].toInt())
        return TOO_MUCH_PRESTIGE;
    return 0;
}

Value advantagesOf(const Value& coupon) {
    Value advantages = Value::list();
    for (const Value& advantage : coupon["advantages"].items())
        advantages.push(
            Value::record({{"bonusID", advantage["bonusID"].toInt()}, {"quality", advantage["quality"].toInt()}}));
    return advantages;
}

void give(World& world, const Id& playerId, int kind, int quality) {
    switch (kind) {
    case MONEY:
        grant(world, playerId, ResourceTypes::MONEY, quality);
        break;
    case GOLD:
        grant(world, playerId, ResourceTypes::PAYMENT, quality);
        break;
    case PRESTIGE:
        grant(world, playerId, ResourceTypes::PRESTIGE, quality);
        break;
    case LOTTERY_TICKET:
        grant(world, playerId, ResourceTypes::LOTTERY, quality);
        break;
    case PLUS_ACCOUNT:
        extendPremium(world, playerId, PaymentAccountTypes::PLUS, quality * DAY);
        break;
    default:
        throw std::logic_error("coupons.json holds an advantage that the local world cannot give");
    }
}

} // namespace

/// The advantages of a code that the player may redeem, else a record with the "error" and, for too much prestige,
/// the limit as "addition".
SERVER_FUNCTION(Payment, checkCoupon) {
    const std::string code = normalised(call[0].text(0, 64));
    const Value coupon = findCoupon(code);
    const int error = checkCoupon(world, call.playerId(), coupon, code);
    if (error == TOO_MUCH_PRESTIGE)
        return Value::record({{"error", error}, {"addition", coupon["maxPrestige"].toInt()}});
    if (error != 0)
        return Value::record({{"error", error}});
    return advantagesOf(coupon);
}

SERVER_FUNCTION(Payment, useCoupon) {
    const std::string code = normalised(call[0].text(0, 64));
    const Value coupon = findCoupon(code);
    require(checkCoupon(world, call.playerId(), coupon, code) == 0, "the code cannot be redeemed");
    for (const Value& advantage : coupon["advantages"].items())
        give(world, call.playerId(), advantage["bonusID"].toInt(), advantage["quality"].toInt());
    world.edit<RedeemedCoupon>(redemptionKey(call.playerId(), code)) = {call.playerId(), code, world.now()};
    return true;
}

} // namespace localworld
