/*
 * Plain arithmetic for choosing, pricing and supplying trains, with no state between calls.
 */
#include "screens/vehicles/multi/SelectionRules.h"

#include <algorithm>
#include <cmath>

namespace SelectionRules {

std::vector<std::size_t> pickWithin(const std::vector<double>& costs, std::int64_t start, std::int64_t limit) {
    std::vector<std::size_t> picked;
    double running = double(start);
    for (std::size_t index = 0; index < costs.size(); ++index) {
        // With costs 40, 70 and 30, start 0 and limit 100, the 70 would make 110 and is skipped,
        // then 30 makes 70: the result is indices 0 and 2.
        if (running + costs[index] < double(limit)) {
            running = std::trunc(running + costs[index]);
            picked.push_back(index);
        }
    }
    return picked;
}

std::int64_t goldTotal(int selected, int coupons, int price) {
    // Widened before multiplying, so the product is 64-bit. 3 trains with 5 coupons give a
    // negative product, which becomes 0.
    return std::max<std::int64_t>(0, (std::int64_t{selected} - coupons) * price);
}

std::vector<Waggons> missingWaggons(const std::vector<Waggons>& sourceLoads, const std::vector<Adopter>& adopters,
                                    const std::map<int, std::int64_t>& freeWaggons) {
    std::int64_t capacity = 0;
    for (const Adopter& adopter : adopters)
        capacity += adopter.capacity;

    std::vector<Waggons> missing;
    for (const Waggons& load : sourceLoads) {
        const auto free = freeWaggons.find(load.good);
        std::int64_t available = free == freeWaggons.end() ? 0 : free->second;
        for (const Adopter& adopter : adopters) {
            // Finds the first load of this good only, so an adopter that loads it at several stops
            // adds its waggons once.
            const auto own = std::ranges::find(adopter.loads, load.good, &Waggons::good);
            if (own != adopter.loads.end())
                available += own->amount;
        }
        // Every adopter fills all its waggons with the good: capacity 10 against 4 free and 3
        // owned leaves 3 missing.
        if (capacity > available)
            missing.push_back({load.good, capacity - available});
    }
    return missing;
}

} // namespace SelectionRules
