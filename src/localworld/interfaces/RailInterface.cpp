/*
 * Prices, builds, speeds up and cancels the tracks of a player's network. `getPrice` and `buy`
 * share `trackOffer`, so the client is quoted by the same calculation that charges it. A bought
 * track is stored at once with its start, its finish time and the sum paid; it counts as under
 * construction while the finish time lies ahead. `finish` moves that time to now, and `cancel`
 * uses the stored sum for the refund.
 */
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"

namespace localworld {
namespace {

constexpr int TRACK_PRICE_PER_TILE = 250;
constexpr int CITY_DEPOT_PRICE = 10000;
/// Prices rise by this share with every track that the player has.
constexpr double TRACK_PRICE_RISE = 0.25;
constexpr Time BUILD_TIME_PER_TILE = 4 * SECOND;
constexpr Booking TRACK_BOOKING{BalanceType::TRAINS, BalanceSubTypeTrain::RAILS};

struct TrackOffer {
    Id from;
    Id to;
    int tiles = 0;
    int price = 0;
    /// For reaching a new city.
    int depotPrice = 0;
};

// Changes nothing and does not check whether the player may build here; `buy` does that. Places
// that no track can join are refused.
TrackOffer trackOffer(Call& call, World& world) {
    const Site& from = world.geography().site(call[0].id());
    const Site& to = world.geography().site(call[1].id());
    const int tiles = from.tilesTo(to.id);
    require(tiles > 0, "no track can join these places", Refusal::BAD_PARAMETER);

    const auto owned = static_cast<double>(world.get<Network>(call.playerId()).tracks.size());
    // The rise is steeper than linear. With 10 tracks owned it is 1 + 0.25 * 10 * 1.5 = 4.75.
    const double rise = 1 + TRACK_PRICE_RISE * owned * (1 + owned / 20);
    const std::set<Id> connected = connectedSites(world, call.playerId());
    // A city is new while it is not among the player's connected sites. The depot is charged once,
    // even if both ends are new cities.
    const auto isNewCity = [&](const Site& site) { return site.isCity() && !connected.contains(site.id); };
    // Rounded down to whole hundreds: 3 tiles at a rise of 4.75 come to 3562.5, which becomes
    // 3500.
    const int price = static_cast<int>(tiles * TRACK_PRICE_PER_TILE * rise) / 100 * 100;
    return {.from = from.id,
            .to = to.id,
            .tiles = tiles,
            .price = world.raise(PriceQuote{call.playerId(), PriceQuote::Item::TRACK, price}).price,
            .depotPrice = isNewCity(from) || isNewCity(to) ? static_cast<int>(CITY_DEPOT_PRICE * rise) / 100 * 100 : 0};
}

// The result refers into the stored network, so writing to it changes the track, and removing
// tracks from the network can make it invalid.
Track& boughtTrack(Call& call, World& world) {
    Track* track = world.edit<Network>(call.playerId()).find(call[0].id(), call[1].id());
    require(track != nullptr, "the player has no such track");
    return *track;
}

} // namespace

SERVER_FUNCTION(Rail, getForUser) {
    Value list = Value::list();
    for (const Track& track : world.get<Network>(call.playerAt(0).id).tracks) {
        // The client takes a track for finished only when start and duration add up to less than 0.
        const int duration = static_cast<int>((track.finishedAt - track.startedAt) / SECOND);
        // A 40-second track that finishes right now would add up to -40 + 40 = 0, which the client
        // still takes for unfinished; one second less makes it -1.
        const int start = world.secondsTo(track.startedAt) - (track.finishedAt <= world.now() ? 1 : 0);
        list.push(Value::record({{"FromId", track.from},
                                 {"ToId", track.to},
                                 {"ConstructionStart", start},
                                 {"ConstructionDuration", duration}}));
    }
    return list;
}

SERVER_FUNCTION(Rail, getPrice) {
    const TrackOffer offer = trackOffer(call, world);
    return Value::record({{"Price", offer.price}, {"DepotPrice", offer.depotPrice}});
}

SERVER_FUNCTION(Rail, buy) {
    const Id& playerId = call.playerId();
    const TrackOffer offer = trackOffer(call, world);
    const std::set<Id> connected = connectedSites(world, playerId);
    Network& network = world.edit<Network>(playerId);
    require(!network.find(offer.from, offer.to), "the player has this track already");
    // One connected end is enough, so the network grows outward from what the player already
    // reaches.
    require(connected.contains(offer.from) || connected.contains(offer.to), "the player's tracks do not reach here");
    require(std::ssize(network.tracks) <
                effectOf(world, playerId, BuildingTypes::MAINTENANCE_HALL, EffectTypes::MAX_RAILS),
            "the maintenance hall allows no more tracks");

    // Track and depot are stored as one sum, so `cancel` gives back both.
    const int price = offer.price + offer.depotPrice;
    // 3 tiles take 12 seconds.
    const Time duration = offer.tiles * BUILD_TIME_PER_TILE;
    pay(world, playerId, ResourceTypes::MONEY, price, TRACK_BOOKING);
    network.tracks.push_back({offer.from, offer.to, world.now(), world.now() + duration, price});
    return Value::record({{"BuildDuration", duration / SECOND}});
}

/// A track that has been finished meanwhile costs nothing.
SERVER_FUNCTION(Rail, finish) {
    Track& track = boughtTrack(call, world);
    if (track.finishedAt > world.now()) {
        // A coupon is tried first; gold is charged only when none was used.
        if (!useCoupon(world, call.playerId(), ResourceTypes::COUPON_RAIL))
            pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "rail_finish"));
        track.finishedAt = world.now();
    }
    return true;
}

SERVER_FUNCTION(Rail, cancel) {
    // A copy, not a reference: the erase below moves the elements of the list while its condition
    // still reads this track's ends.
    const Track track = boughtTrack(call, world);
    require(track.finishedAt > world.now(), "the track is finished");
    // Booked under the same heading as the purchase.
    grant(world, call.playerId(), ResourceTypes::MONEY, track.price, TRACK_BOOKING);
    std::erase_if(world.edit<Network>(call.playerId()).tracks,
                  [&](const Track& other) { return other.joins(track.from, track.to); });
    return true;
}

} // namespace localworld
