#pragma once

#include "manager/lottery/PrizeKinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the prizes of the lottery's tables are shown, on a ticket and in the prize list.
class LotteryPrizeData final : public PrizeKinds {
public:
    static constexpr int MAX_LOTTERY_LEVEL = 5;

    // The kinds of prize.
    static constexpr const char* TOKEN_1 = "TOKEN_1";
    static constexpr const char* TOKEN_2 = "TOKEN_2";
    static constexpr const char* TOKEN_3 = "TOKEN_3";
    static constexpr const char* JACKPOT = "JACKPOT";
    static constexpr const char* COUPON_INSTANT_LOADING = "COUPON_INSTANT_LOADING";

    struct Look {
        std::string text;
        std::string icon;
    };

    struct Row {
        Look look;
        int amount = 0;
        int lowestLevel = 0;
        /// Whether the player can win it now.
        bool available = false;
    };

    LotteryPrizeData() = delete;

    /// What a ticket with that prize id shows; nothing for an id that the level's table lacks.
    static std::optional<Look> prizeParams(std::string_view prize, int lotteryLevel);
    /// One row for each kind, those that can be won first.
    static std::vector<Row> fullWinningList();
    /// The kind, or the empty text.
    static std::string prizeCodeByImage(std::string_view icon);
    /// For a kind or a prize id.
    static bool isCoin(std::string_view name) { return name == TOKEN_1 || name == TOKEN_2 || name == TOKEN_3; }
};
