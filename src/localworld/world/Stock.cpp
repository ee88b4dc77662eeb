/*
 * Keeps the arithmetic of a stored good: settling it, ranking its hauliers and deriving a price
 * factor from the settled amount.
 */
#include "localworld/world/Stock.h"

#include <algorithm>

namespace localworld {
namespace {

constexpr double PRICE_FACTOR_WHEN_EMPTY = 1.2;
constexpr double PRICE_FACTOR_WHEN_FULL = 0.9;

} // namespace

void Stock::settle(double newAmount, double limit) {
    amount = std::clamp(newAmount, 0.0, limit);
    // Must be worked out before settled is overwritten. At a limit of 200, going from 100 to 150
    // gives 25.
    trend = limit > 0 ? (amount - settled) / limit * 100 : 0;
    settled = amount;
}

std::vector<Id> Stock::ranking() const {
    std::vector<Id> players;
    for (const auto& [playerId, tons] : hauled)
        players.push_back(playerId);
    // Players with equal tons stay in the order of their ids, which the map supplies.
    std::ranges::stable_sort(players, std::greater(), [this](const Id& playerId) { return hauled.at(playerId); });
    return players;
}

double Stock::priceFactor(double limit) const {
    const double fill = limit > 0 ? std::min(settled / limit, 1.0) : 0;
    // Half full gives 1.2 - 0.3 * 0.5 = 1.05.
    return PRICE_FACTOR_WHEN_EMPTY + (PRICE_FACTOR_WHEN_FULL - PRICE_FACTOR_WHEN_EMPTY) * fill;
}

const Stock& stockOf(const std::map<int, Stock>& stocks, int good) {
    // Static, so the returned reference outlives the call.
    static const Stock empty;
    const auto found = stocks.find(good);
    return found == stocks.end() ? empty : found->second;
}

} // namespace localworld
