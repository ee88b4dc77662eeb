/*
 * Translates the server's resource names into `ResourceTypes` numbers by searching a fixed table
 * for an exact match.
 */
#include "enums/vestrel/ResourceTypes.h"

#include <utility>

namespace vestrel {

int ResourceTypes::getResourceTypeByName(std::string_view name) {
    // The server's name may differ from the member's: "PLUS" means `PLUS_ACCOUNT` and
    // "MTX.OfferLotteryDiscount" means `CHEAP_LOTTERY_TICKET`. `COUPON_INSTANT_LOADING` and
    // `EXTRA_BUILDING_BONUS` have no row, so looking up those names gives -1.
    static constexpr std::pair<std::string_view, int> NAMES[] = {
        {"MONEY", MONEY},
        {"PAYMENT", PAYMENT},
        {"PRESTIGE", PRESTIGE},
        {"RESEARCH", RESEARCH},
        {"TOKEN_1", TOKEN_1},
        {"TOKEN_2", TOKEN_2},
        {"TOKEN_3", TOKEN_3},
        {"UPGRADE_COUPON", UPGRADE_COUPON},
        {"CORPORATION_SLOT", CORPORATION_SLOT},
        {"LOTTERY", LOTTERY},
        {"COUPON_WAGGON", COUPON_WAGGON},
        {"COUPON_LICENCE", COUPON_LICENCE},
        {"COUPON_ITEM", COUPON_ITEM},
        {"COUPON_BOOST", COUPON_BOOST},
        {"COUPON_TRAIN", COUPON_TRAIN},
        {"COUPON_BUILDING_PRICE_REDUCTION", COUPON_BUILDING_PRICE_REDUCTION},
        {"COUPON_FREE_BUILDING", COUPON_FREE_BUILDING},
        {"COUPON_CORPORATION_DONATION", COUPON_CORPORATION_DONATION},
        {"COUPON_INVESTMENT", COUPON_INVESTMENT},
        {"COUPON_RAIL", COUPON_RAIL},
        {"COUPON_MECHANIC", COUPON_MECHANIC},
        {"LICENCE", LICENCE},
        {"TRAIN", TRAIN},
        {"RAIL", RAIL},
        {"COUPON_SKIN", COUPON_SKIN},
        {"PLAY_PAYMENT", PLAY_PAYMENT},
        {"PLUS", PLUS_ACCOUNT},
        {"MTX.OfferLotteryDiscount", CHEAP_LOTTERY_TICKET},
    };
    for (const auto& [knownName, value] : NAMES) {
        if (knownName == name) {
            return value;
        }
    }
    // Zero could not signal a failure, because it is `MONEY`. Callers must test for -1 before
    // using the result as a type.
    return -1;
}

} // namespace vestrel
