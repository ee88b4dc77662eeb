#pragma once

#include <string_view>

namespace vestrel {

/// What a player can hold: currencies, points, lottery coins and coupons.
struct ResourceTypes final {
    static constexpr int MONEY = 0;
    static constexpr int PAYMENT = 1; ///< Gold.
    static constexpr int PRESTIGE = 2;
    static constexpr int RESEARCH = 3;
    static constexpr int TOKEN_1 = 4;
    static constexpr int TOKEN_2 = 5;
    static constexpr int TOKEN_3 = 6;
    static constexpr int UPGRADE_COUPON = 7;
    static constexpr int CORPORATION_SLOT = 8;
    static constexpr int LOTTERY = 9;
    static constexpr int COUPON_WAGGON = 10;
    static constexpr int COUPON_LICENCE = 11;
    static constexpr int COUPON_ITEM = 12;
    static constexpr int COUPON_BOOST = 61;
    static constexpr int COUPON_TRAIN = 62;
    static constexpr int COUPON_BUILDING_PRICE_REDUCTION = 63;
    static constexpr int COUPON_FREE_BUILDING = 64;
    static constexpr int COUPON_CORPORATION_DONATION = 65;
    static constexpr int COUPON_INVESTMENT = 66;
    static constexpr int COUPON_RAIL = 67;
    static constexpr int COUPON_MECHANIC = 68;
    static constexpr int COUPON_INSTANT_LOADING = 74;
    static constexpr int LICENCE = 69;
    static constexpr int TRAIN = 70; ///< An engine of the current era, as a reward.
    static constexpr int RAIL = 71;
    static constexpr int COUPON_SKIN = 72;
    static constexpr int PLAY_PAYMENT = 73;
    static constexpr int PLUS_ACCOUNT = 200;
    static constexpr int EXTRA_BUILDING_BONUS = 201;
    static constexpr int CHEAP_LOTTERY_TICKET = 202;

    /// The type that the server means by `name`, or -1. Case matters, and not every member has such a name.
    static int getResourceTypeByName(std::string_view name);
};

} // namespace vestrel

using vestrel::ResourceTypes;
