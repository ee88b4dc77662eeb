/*
 * Prices a waggon trade: at 100 apiece, buying 5 with 2 coupons costs 300 and selling 3 gives
 * -225.
 */
#include "rules/WaggonRules.h"

#include <algorithm>

namespace {

constexpr double SALE_SHARE = 0.75;

} // namespace

std::int64_t waggonTradePrice(int unitPrice, int change, int coupons) {
    if (change > 0)
        return std::int64_t{std::max(0, change - std::max(0, coupons))} * unitPrice;
    return static_cast<std::int64_t>(double(unitPrice) * change * SALE_SHARE);
}
