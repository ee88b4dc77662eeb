/*
 * Turns the server's market and connection answers into routes for one train, ranked by hourly
 * profit. The vendors of a good are narrowed first to factories the train can haul from and then
 * to the closest few for each buyer, and only those pairs get a path search and a rating.
 * Passenger connections arrive already paired, so they are just filtered and rated. Vendors,
 * buyers and destinations are looked up by id in the object manager, and those it does not find
 * are dropped.
 */
#include "manager/train/RouteProposal.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/train/ItemIDUtil.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrainScheduleUtils.h"
#include "region/trains/Train.h"
#include "rules/Revenue.h"

#include <algorithm>

namespace {

constexpr double PROFIT_PERIOD_SECONDS = 3600;
/// Keeps the number of path searches down.
constexpr std::size_t VENDORS_PER_BUYER = 5;

struct VendorCandidate {
    Ref<Factory> factory;
    double waitTime = 0;
};

RouteProposal rateRoute(RouteProposal route, const Train& train, double price, double waitTime) {
    // The way counts twice, out and back, while a full train is paid once. With 10 waggons at 50,
    // 800 seconds each way and 200 of waiting, 500 is earned in 1800 seconds, which makes 1000 an
    // hour.
    const double oneWay = train.calcTimeForTracklist(TrainScheduleUtils::findWay(route.vendor, route.buyer));
    route.profit = profitPerHour(train.trainUpgrade()->maxNumWaggons() * price, 2 * oneWay + waitTime);
    return route;
}

std::vector<VendorCandidate> vendorsInReach(const Train& train, const Value& vendors) {
    std::vector<VendorCandidate> candidates;
    for (const Value::Member& vendor : vendors.members()) {
        if (const auto factory = core()->objectManager()->getFactory(vendor.key);
            factory && canHaulFrom(train, *factory))
            candidates.push_back({factory, vendor.value.toDouble()});
    }
    return candidates;
}

// Takes the list by value because the caller needs it whole again for the next buyer.
std::vector<VendorCandidate> nearestTo(const MapObject& buyer, std::vector<VendorCandidate> vendors) {
    // The same object can be listed as vendor and buyer, and a route from it to itself is dropped.
    std::erase_if(vendors, [&](const VendorCandidate& vendor) { return vendor.factory->getID() == buyer.getID(); });
    // Straight-line distance stands in for the track length, which would need a path search for
    // each vendor.
    std::ranges::stable_sort(vendors, {}, [&](const VendorCandidate& vendor) {
        return (vendor.factory->position() - buyer.position()).length();
    });
    vendors.resize(std::min(vendors.size(), VENDORS_PER_BUYER));
    return vendors;
}

std::vector<RouteProposal> bestFirst(std::vector<RouteProposal> routes) {
    std::ranges::stable_sort(routes, std::greater(), &RouteProposal::profit);
    return routes;
}

} // namespace

double profitPerHour(double profit, double seconds) {
    // The floor of one second keeps a zero duration from dividing by zero and a negative one from
    // turning the sign.
    return profit * PROFIT_PERIOD_SECONDS / std::max(1.0, seconds);
}

bool canHaulFrom(const Train& train, const Factory& factory) {
    const int reach = train.getEra() + (ItemIDUtil::isCouplingForEraResearched(train.getEra()) ? 1 : 0);
    return reach >= factory.getConstData()["firstEra"].toInt();
}

std::vector<RouteProposal> proposeGoodsRoutes(const Train& train, const Value& markets) {
    std::vector<RouteProposal> routes;
    for (const Value::Member& market : markets.members()) {
        const int good = Value(market.key).toInt();
        // A passenger train takes only the passenger market and any other train only the rest.
        if ((good == ResourceIDs::PASSENGERS) != train.isPassengerTrain())
            continue;
        const std::vector<VendorCandidate> vendors = vendorsInReach(train, market.value["Vendors"]);
        const Value buyers = market.value["Buyers"];
        for (const Value::Member& offer : buyers.members()) {
            const Ref<StaticObject> buyer = core()->objectManager()->getObject(offer.key);
            if (!buyer || !buyer->isNeededResource(good))
                continue;
            for (const VendorCandidate& vendor : nearestTo(*buyer, vendors)) {
                routes.push_back(rateRoute({good, vendor.factory->getID(), buyer->getID()}, train,
                                           offer.value.toDouble(), vendor.waitTime));
            }
        }
    }
    return bestFirst(std::move(routes));
}

std::vector<RouteProposal> proposePassengerRoutes(const Train& train, const Value& connections) {
    std::vector<RouteProposal> routes;
    for (const Value& connection : connections.items()) {
        const Ref<City> destination = core()->objectManager()->getCity(connection["To"].toString());
        const double fare = connection["Price"].toDouble() / ADVISED_FARE_FACTOR;
        // A zero fare, an unknown city or one below the passenger level yields no route.
        if (fare == 0 || !destination || destination->level() < City::PASSENGER_LEVEL)
            continue;
        routes.push_back(rateRoute({ResourceIDs::PASSENGERS, connection["From"].toString(), destination->getID()},
                                   train, fare, connection["WaitTime"]["final"].toDouble()));
    }
    return bestFirst(std::move(routes));
}
