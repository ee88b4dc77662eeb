#pragma once

#include <cstdint>
#include <map>
#include <vector>

/// The sums behind the overlays that act on a selection of trains, on plain values.
namespace SelectionRules {

/// Walks the costs in order and picks each one that keeps `start` plus the running sum strictly below `limit`. Every
/// addition drops the fraction. A cost that does not fit is skipped; later, cheaper ones may still be picked.
std::vector<std::size_t> pickWithin(const std::vector<double>& costs, std::int64_t start, std::int64_t limit);

/// The gold for `selected` trains at `price` each, of which each coupon pays one; never below 0.
std::int64_t goldTotal(int selected, int coupons, int price);

/// Waggons of one good.
struct Waggons {
    int good = 0;
    std::int64_t amount = 0;

    bool operator==(const Waggons&) const = default;
};

/// A train that is to take over a schedule: its waggon count and what its own schedule loads, stop by stop.
struct Adopter {
    int capacity = 0;
    std::vector<Waggons> loads;
};

/// What the source's loads lack once the depot's free waggons and the adopters' own waggons are counted. Each load of
/// the source counts on its own, so a good loaded at two stops is needed twice. `freeWaggons` holds the depot's free
/// waggons by good; passengers come in such numbers that sums need 64 bits.
std::vector<Waggons> missingWaggons(const std::vector<Waggons>& sourceLoads, const std::vector<Adopter>& adopters,
                                    const std::map<int, std::int64_t>& freeWaggons);

} // namespace SelectionRules
