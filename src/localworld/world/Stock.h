#pragma once

#include "localworld/storage/Stored.h"
#include "localworld/world/Types.h"

namespace localworld {

/// One good in the storage of a city or a factory.
struct Stock {
    double amount = 0;
    /// The amount after the last consumption or calculation. Prices and waits go by it, so they hold until the next.
    double settled = 0;
    /// How much it changed then, in percent of the limit.
    double trend = 0;
    /// Today's tons by player: delivered here or, for a factory's own good, taken away.
    std::map<Id, int> hauled;

    void settle(double newAmount, double limit);
    /// The players of `hauled`, most tons first.
    std::vector<Id> ranking() const;
    /// A well-stocked buyer pays less.
    double priceFactor(double limit) const;
    STORED(Stock, amount, settled, trend, hauled)
};

/// The stock of that good, or an empty one.
const Stock& stockOf(const std::map<int, Stock>& stocks, int good);

} // namespace localworld
