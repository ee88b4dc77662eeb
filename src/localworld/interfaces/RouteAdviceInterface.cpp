#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"

// What the places on a player's tracks pay, and how long they take to load.

namespace localworld {
namespace {

constexpr int ADVICE_FOR_ALL_GOODS = -1;

std::vector<const Site*> sitesOnTracks(World& world, const Id& playerId) {
    std::vector<const Site*> sites;
    for (const Id& id : connectedSites(world, playerId))
        sites.push_back(&world.geography().site(id));
    return sites;
}

} // namespace

SERVER_FUNCTION(Location, getBestRoutesForResource) {
    const Id& playerId = call.playerId();
    const int wanted = call[0].integer();
    const std::vector<const Site*> sites = sitesOnTracks(world, playerId);
    std::map<int, Value> vendorsByGood;
    for (const Site* site : sites) {
        if (!site->isCity() && (wanted == ADVICE_FOR_ALL_GOODS || wanted == site->good) && offers(world, *site, site->good))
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

} // namespace localworld
