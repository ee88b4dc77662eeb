/*
 * Names the prize kinds as text constants, which `LotteryPrizeData` inherits and uses as keys for
 * its displays, its sorting and its rules on what can be won.
 */
#pragma once

/// The kinds of prize that the lottery and the timed games have in common, as the server names them.
struct PrizeKinds {
    // These are plain character pointers, so a comparison needs a `std::string` or
    // `std::string_view` on one side; `==` between two of them would compare addresses.
    static constexpr const char* MONEY = "MONEY";
    static constexpr const char* PAYMENT = "PAYMENT";
    static constexpr const char* PLUS = "PLUS";
    static constexpr const char* COUPON_ITEM = "COUPON_ITEM";
    static constexpr const char* RESEARCH = "RESEARCH";
    // Also matched as the beginning of prize ids, so an id that starts with this text is treated
    // as a train.
    static constexpr const char* LOTTERY_TRAIN = "LOTTERY_TRAIN";
    static constexpr const char* LOTTERY = "LOTTERY";
    static constexpr const char* COUPON_WAGGON = "COUPON_WAGGON";
    static constexpr const char* COUPON_BOOST = "COUPON_BOOST";
    static constexpr const char* COUPON_TRAIN = "COUPON_TRAIN";
    static constexpr const char* UPGRADE_COUPON = "UPGRADE_COUPON";
    static constexpr const char* COUPON_BUILDING_PRICE_REDUCTION = "COUPON_BUILDING_PRICE_REDUCTION";
    static constexpr const char* COUPON_FREE_BUILDING = "COUPON_FREE_BUILDING";
    static constexpr const char* COUPON_CORPORATION_DONATION = "COUPON_CORPORATION_DONATION";
    static constexpr const char* COUPON_LICENCE = "COUPON_LICENCE";
    static constexpr const char* COUPON_INVESTMENT = "COUPON_INVESTMENT";
    static constexpr const char* COUPON_MECHANIC = "COUPON_MECHANIC";
    static constexpr const char* COUPON_RAIL = "COUPON_RAIL";
    static constexpr const char* COUPON_SKIN = "COUPON_SKIN";
};
