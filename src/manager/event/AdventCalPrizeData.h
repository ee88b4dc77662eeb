#pragma once

#include "manager/lottery/PrizeKinds.h"

#include <string>
#include <string_view>

/// The kinds of prizes of the timed games, with their texts and pictures.
class AdventCalPrizeData final : public PrizeKinds {
public:
    static constexpr const char* PERCENT = "PERCENT";
    static constexpr const char* COUPON_INSTANT_LOADING = "INSTANT_LOADING";
    static constexpr const char* AVATAR_ITEM = "AVATAR_ITEM";

    /// Empty for a name that is no prize kind.
    static std::string getImage(std::string_view name);
    static std::string getLongText(std::string_view name);
    /// The amount as money or a number where the kind has one, else the text id; empty for an unknown name.
    static std::string getPrizeLabel(std::string_view name, double amount);
};
