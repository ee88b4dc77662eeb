/*
 * Answers the client's questions about what the places on a player's tracks buy and sell, and
 * about the passengers between its cities. The advice functions start from the sites connected to
 * the caller and read offers, prices and waiting times from the world at the moment of the call.
 * The passenger screen also needs history, which an event handler collects: every passenger
 * delivery is added to a stored count for its pair of cities, by minute. Writer and reader share
 * the key "origin/destination", so the two directions between a pair are counted apart.
 */
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"

#include <cmath>

// What the places on a player's tracks pay, and how long they take to load.

namespace localworld {
namespace {

constexpr int ADVICE_FOR_ALL_GOODS = -1;

// The pointers lead into the world's geography, which keeps the sites; the vector owns nothing.
// Two entries can therefore be compared by address, as the functions below do.
std::vector<const Site*> sitesOnTracks(World& world, const Id& playerId) {
    std::vector<const Site*> sites;
    for (const Id& id : connectedSites(world, playerId))
        sites.push_back(&world.geography().site(id));
    return sites;
}

} // namespace

SERVER_FUNCTION(Location, getBestRoutesForResource) {
    const Id& playerId = call.playerId();
    const int wanted = call[0].integer(ADVICE_FOR_ALL_GOODS, ResourceIDs::PASSENGERS);
    const std::vector<const Site*> sites = sitesOnTracks(world, playerId);
    std::map<int, Value> vendorsByGood;
    // The vendors are gathered first, because they decide which goods the answer has. A good that
    // is accepted somewhere but offered nowhere on the tracks is left out, while an offered good
    // without a buyer stays, with an empty record of buyers.
    for (const Site* site : sites) {
        if (!site->isCity() && (wanted == ADVICE_FOR_ALL_GOODS || wanted == site->good) &&
            offers(world, *site, site->good))
            vendorsByGood[site->good].set(site->id, waitTime(world, playerId, *site).seconds());
    }

    Value markets = Value::record();
    for (const auto& [good, vendors] : vendorsByGood) {
        Value buyers = Value::record();
        for (const Site* site : sites) {
            if (accepts(world, *site, good))
                buyers.set(site->id, unitRevenue(world, playerId, *site, *site, good));
        }
        markets.set(good, Value::record({{"Buyers", buyers}, {"Vendors", vendors}}));
    }
    return markets;
}

SERVER_FUNCTION(Location, getBestRoutesForPassenger) {
    const Id& playerId = call.playerId();
    std::vector<const Site*> cities = sitesOnTracks(world, playerId);
    std::erase_if(cities, [](const Site* site) { return !site->isCity(); });

    // Both directions of a pair are listed, since fare and waiting time depend on the origin:
    // three cities that all accept passengers give six connections. With fewer than two cities the
    // list is empty.
    Value connections = Value::list();
    for (const Site* from : cities) {
        const Value wait = waitTime(world, playerId, *from).toRecord();
        for (const Site* to : cities) {
            if (to == from || !accepts(world, *to, ResourceIDs::PASSENGERS))
                continue;
            const int fare = unitRevenue(world, playerId, *from, *to, ResourceIDs::PASSENGERS);
            connections.push(Value::record(
                {{"From", from->id}, {"To", to->id}, {"Price", fare * ADVISED_FARE_FACTOR}, {"WaitTime", wait}}));
        }
    }
    return connections;
}

/// Every other city on the player's tracks. Passengers never crowd a connection here, so its load changes no fare.
/// The passengers whom all players have lately carried from one city to another.
struct PassengerFlow {
    /// By the minute of the clock in which they arrived.
    std::map<int, int> arrivals;
    STORED(PassengerFlow, arrivals)
};

/// In percent of what the destination holds.
static double passengersLastHour(World& world, const Site& from, const Site& to) {
    int passengers = 0;
    // The key must be built as in countPassengers, origin first. Minutes older than an hour can
    // still be stored here, as they are erased when the next delivery on the same connection
    // arrives, so the age is tested again.
    for (const auto& [minute, count] : world.get<PassengerFlow>(from.id + "/" + to.id).arrivals) {
        if (minute * MINUTE > world.now() - HOUR)
            passengers += count;
    }
    // With 30 passengers and a limit of 200 this gives 15. The lower bound of 1.0 avoids a
    // division by zero, and makes the division one of doubles.
    return 100 * passengers / std::max(storageLimit(world, to, ResourceIDs::PASSENGERS), 1.0);
}

ON_EVENT(Delivered, countPassengers) {
    const Delivery& delivery = event.delivery;
    if (delivery.good != ResourceIDs::PASSENGERS)
        return;
    auto& arrivals = world.edit<PassengerFlow>(delivery.origin.id + "/" + delivery.destination.id).arrivals;
    // Dropping the old minutes at every delivery keeps the map at about an hour's entries. At
    // minute 100 the bound is 40, so minutes up to and including 40 go and 41 is the first to
    // stay.
    arrivals.erase(arrivals.begin(), arrivals.upper_bound(static_cast<int>((world.now() - HOUR) / MINUTE)));
    arrivals[static_cast<int>(world.now() / MINUTE)] += delivery.tons;
}

SERVER_FUNCTION(Location, getPassengerScreen) {
    constexpr int PASSENGERS = ResourceIDs::PASSENGERS;
    const Site& city = world.geography().site(call[0].id());
    require(city.isCity(), "this is not a city", Refusal::BAD_PARAMETER);
    const auto stockAt = [&](const Site& site) -> const Stock& {
        return stockOf(world.get<City>(site.id).stocks, PASSENGERS);
    };
    // A fare of 0 tells that the destination takes no passengers.
    const auto fare = [&](const Site& from, const Site& to) {
        return accepts(world, to, PASSENGERS) ? baseFare(world, from, to) : 0;
    };

    Value connections = Value::list();
    for (const Site* other : sitesOnTracks(world, call.playerId())) {
        if (!other->isCity() || other == &city)
            continue;
        const Value storage = Value::record({{"Amount", std::floor(stockAt(*other).amount)},
                                             {"Limit", storageLimit(world, *other, PASSENGERS)},
                                             {"Trend", stockAt(*other).trend}});
        connections.push(Value::record(
            {{"Id", other->id},
             {"PassengerLastHourFrom", accepts(world, city, PASSENGERS) ? passengersLastHour(world, *other, city) : -1},
             {"PassengerLastHourTo", passengersLastHour(world, city, *other)},
             {"PriceFrom", fare(*other, city)},
             {"PriceTo", fare(city, *other)},
             {"UtilisationFrom", 0},
             {"UtilisationTo", 0},
             {"Storage", storage}}));
    }
    // Utilisation is a fraction, unlike the percentages of the last hour: 50 waiting with a
    // capacity of 200 give 0.25. A capacity of 0 is sent as it is, but is raised to 1 as divisor.
    const double capacity = storageLimit(world, city, PASSENGERS);
    return Value::record({{"Connections", connections},
                          {"Capacity", capacity},
                          {"Utilisation", stockAt(city).amount / std::max(capacity, 1.0)}});
}

} // namespace localworld
