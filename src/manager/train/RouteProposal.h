#pragma once

#include "base/Value.h"

class Factory;
class Train;

/// A route of one stretch, from where a good is loaded to where it is unloaded.
struct RouteProposal {
    static constexpr int NO_GOOD = -1;

    int resourceID = NO_GOOD;
    std::string vendor;
    std::string buyer;
    /// Money an hour, with a full train.
    double profit = 0;

    bool isSameRoute(const RouteProposal& other) const {
        return resourceID == other.resourceID && vendor == other.vendor && buyer == other.buyer;
    }
};

/// What a round trip of that many seconds earns in an hour.
double profitPerHour(double profit, double seconds);

/// Whether the train's era, or the coupling to the next, lets it pull the factory's waggons.
bool canHaulFrom(const Train& train, const Factory& factory);

/// From the answers of `Location.getBestRoutesForResource` and `Location.getBestRoutesForPassenger`; the best first.
std::vector<RouteProposal> proposeGoodsRoutes(const Train& train, const Value& markets);
std::vector<RouteProposal> proposePassengerRoutes(const Train& train, const Value& connections);
