/*
 * Runs the licence auctions, sells licences directly and lists those a player holds. An auction is
 * computed afresh from its number and the clock, with the stored bids of players merged in, so
 * listing, bidding and closing all go through licenceAuction. placeOffer charges each raise at
 * once and sets an alarm for the end, when closeLicenceAuction grants the licences or pays the
 * losing bids back. Since repeated computation must give the same auction, the order of the random
 * draws is part of the rules here.
 */
#include "base/Random.h"
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Licences.h"
#include "localworld/world/Station.h"
#include "rules/Competitions.h"

// The auctions follow one another without a gap. Each is worked out from its number; only players' bids are stored.

namespace localworld {
namespace {

constexpr int LISTED_LICENCE_AUCTIONS = 48;
constexpr int RIVAL_BIDDERS = 3;
// Low enough that a standing bid plus the largest raise allowed on it still fits into an int.
constexpr int HIGHEST_LICENCE_BID = 2'000'000'000;

// The bid is the player's whole standing bid, not the last raise, and placedAt is the time of the
// latest change.
struct LicenceOffer {
    int bid = 0;
    Time placedAt = 0;

    STORED(LicenceOffer, bid, placedAt)
};

/// Stored under the auction's number, by player.
struct LicenceOffers {
    std::map<Id, LicenceOffer> offers;

    STORED(LicenceOffers, offers)
};

// A result for the current moment, never stored itself. The offers in it grow as the auction runs,
// while the other fields stay as they are drawn.
struct LicenceAuction {
    int number;
    Id id;
    int good;
    int count;
    int minimum;
    Time opensAt;
    Time endsAt;
    /// Those made so far, the rivals' included.
    std::map<Id, LicenceOffer> offers;
};

// One auction's bidding time plus the display time that follows it. A new number begins after each
// such interval, so bidding on one auction is over before the next opens.
Time licenceAuctionInterval(World& world) {
    return fromSeconds(world.balancing().constant("licence_auction_duration") +
                       world.balancing().constant("licence_auction_display_duration"));
}

int currentLicenceAuction(World& world) {
    // The division drops the rest. If the interval were 30 minutes, 95 minutes after the start
    // would give number 3, which opened at 90.
    return static_cast<int>((world.now() - world.startedAt()) / licenceAuctionInterval(world));
}

int minimumBid(World& world, int good, int era) {
    const Balancing& balancing = world.balancing();
    return licenceMinimumPrice(good, static_cast<int>(balancing.good(good).basePrice),
                               balancing.eraRow(era)["licenceFactor"].toInt(),
                               static_cast<int>(balancing.constant("licence_multiplier")));
}

Random randomOfLicenceAuction(World& world, int number) {
    // The number is added to a seed that is fixed for the kind of world, so each call for the same
    // number starts the same sequence of draws.
    return Random(Random::seedFrom(std::string(world.kind().id) + "/licences") + number);
}

LicenceAuction licenceAuction(World& world, int number) {
    Random random = randomOfLicenceAuction(world, number);
    // The id must remain the first draw, because findLicenceAuction draws only the id to recognise
    // an auction. The list is evaluated from left to right, so the count comes second.
    LicenceAuction auction{.number = number, .id = randomId(random), .count = random.between(1, RIVAL_BIDDERS)};
    auction.opensAt = world.startedAt() + number * licenceAuctionInterval(world);
    auction.endsAt = auction.opensAt + fromSeconds(world.balancing().constant("licence_auction_duration"));

    // Takes the era at the opening, not the current one. Otherwise the good and minimum price of
    // an auction could change when an era begins while it runs.
    const int era = world.eraAt(auction.opensAt);
    std::vector<int> goods;
    for (const auto& [good, spec] : world.balancing().goods()) {
        if (spec.firstEra <= era && spec.basePrice > 0)
            goods.push_back(good);
    }
    auction.good = random.pick(goods);
    auction.minimum = minimumBid(world, auction.good, era);
    // An auction that has not opened has no offers yet, so the draws for the rivals are not
    // needed.
    if (auction.opensAt > world.now())
        return auction;

    std::vector<Id> rivals;
    for (const auto& [id, player] : world.all<Player>()) {
        if (player.isRival())
            rivals.push_back(id);
    }
    // Players' stored bids go in first, and the computed bids of rivals are added to this copy
    // only.
    auction.offers = world.get<LicenceOffers>(std::to_string(number)).offers;
    for (int bidder = 0; bidder < RIVAL_BIDDERS && !rivals.empty(); ++bidder) {
        // The same rival can be drawn again. A later draw then replaces the earlier offer, so an
        // auction can have fewer than three rival bidders.
        const Id& rival = random.pick(rivals);
        // A minimum of 1000 gives a step of 100 and thus a bid between 1000 and 1800. The division
        // comes first and cuts the step to a whole number.
        const int bid = auction.minimum / 10 * random.between(10, 18);
        const Time placedAt =
            auction.opensAt + static_cast<Time>(random.next() * static_cast<double>(auction.endsAt - auction.opensAt));
        // Tested only after all three draws. If a bid still to come skipped its draws, the next
        // bidder would get other numbers, and the rivals' bids would change as time passes.
        if (placedAt <= world.now())
            auction.offers[rival] = {bid, placedAt};
    }
    return auction;
}

std::optional<LicenceAuction> findLicenceAuction(World& world, const Id& id) {
    const int current = currentLicenceAuction(world);
    // An id cannot be turned back into a number, so the numbers around the current one are tried
    // in turn. The range reaches back as well, so that an auction that ended recently is still
    // found; negative numbers before the first auction are skipped.
    for (int number = current - LISTED_LICENCE_AUCTIONS; number < current + LISTED_LICENCE_AUCTIONS; ++number) {
        if (Random random = randomOfLicenceAuction(world, number); number >= 0 && randomId(random) == id)
            return licenceAuction(world, number);
    }
    return std::nullopt;
}

/// Bids are secret until the auction has ended.
Value licenceAuctionRecord(World& world, const LicenceAuction& auction, const Id& playerId) {
    Value offers = Value::record();
    for (const auto& [bidder, offer] : auction.offers) {
        // A hidden bid is sent as 0, but the bidder and the time of the bid are visible to
        // everyone from the start.
        const bool isKnown = bidder == playerId || auction.endsAt <= world.now();
        offers.set(bidder, Value::record({{"Bid", isKnown ? offer.bid : 0},
                                          {"LastBidChange", -world.secondsTo(offer.placedAt)}}));
    }
    return Value::record({{"AuctionId", auction.id},
                          {"ResourceType", auction.good},
                          {"LicenceCount", auction.count},
                          {"MinimumPrice", auction.minimum},
                          {"EndTime", world.secondsTo(auction.endsAt)},
                          {"Offers", offers}});
}

Value ownLicencesRecord(World& world, const Id& playerId) {
    Value byGood = Value::record();
    for (const Licence& licence : world.get<HeldLicences>(playerId).licences) {
        if (licence.endsAt <= world.now())
            continue;
        // The list for the good is copied, extended and set again, so several licences for one
        // good end up in the same list.
        byGood.set(licence.good, Value(byGood[licence.good])
                                     .push(Value::record({{"ResourceType", licence.good},
                                                          {"PayedPrice", licence.price},
                                                          {"Revenue", licence.revenue},
                                                          {"EndTime", world.secondsTo(licence.endsAt)}})));
    }
    return byGood;
}

void requireLicenceSlot(World& world, const Id& playerId, int good) {
    // Starts with the wanted good, and a set counts each good once. With room for two, a player
    // who paid for goods 1 and 2 may take another licence for 1, but a third good makes three and
    // is refused. Expired licences and those with a price of 0 take no room.
    std::set<int> paidFor{good};
    for (const Licence& licence : world.get<HeldLicences>(playerId).licences) {
        if (licence.price > 0 && licence.endsAt > world.now())
            paidFor.insert(licence.good);
    }
    require(std::ssize(paidFor) <= effectOf(world, playerId, BuildingTypes::LICENCE, EffectTypes::MAX_LICENCES),
            "the player has no room for another licence");
}

} // namespace

ON_EVENT(ProfileWanted, addOwnLicences) {
    event.profile.set("ownLicences", ownLicencesRecord(world, event.player.id));
}

// Runs at the end of the auction, when every rival's bid has been placed and takes part in the
// comparison.
ON_ALARM(closeLicenceAuction) {
    const LicenceAuction auction = licenceAuction(world, std::stoi(key));
    // Only the stored offers are walked through, as rivals neither paid for their bids nor receive
    // a licence.
    for (const auto& [playerId, offer] : world.get<LicenceOffers>(key).offers) {
        const auto better = std::ranges::count_if(auction.offers, [&](const auto& other) {
            return std::pair(other.second.bid, other.second.placedAt) > std::pair(offer.bid, offer.placedAt);
        });
        // With two licences and bids of 500, 400 and 300, the number of better bids is 0, 1 and 2,
        // so the first two win. Each winner pays the amount of their own bid.
        if (better < auction.count)
            grantLicence(world, playerId, auction.good, offer.bid);
        else
            grant(world, playerId, ResourceTypes::MONEY, offer.bid, {BalanceType::LICENCES});
    }
}

SERVER_FUNCTION(Licence, getAuctions) {
    Value auctions = Value::list();
    // From the current auction on. Those further ahead are listed without offers.
    for (int ahead = 0; ahead < LISTED_LICENCE_AUCTIONS; ++ahead)
        auctions.push(
            licenceAuctionRecord(world, licenceAuction(world, currentLicenceAuction(world) + ahead), call.playerId()));
    return auctions;
}

SERVER_FUNCTION(Licence, getSingleAuction) {
    const std::optional<LicenceAuction> auction = findLicenceAuction(world, call[0].id());
    return auction ? licenceAuctionRecord(world, *auction, call.playerId()) : nullptr;
}

SERVER_FUNCTION(Licence, placeOffer) {
    const std::optional<LicenceAuction> auction = findLicenceAuction(world, call[0].id());
    require(auction && auction->opensAt <= world.now() && world.now() < auction->endsAt, "the auction is not open");
    requireLicenceSlot(world, call.playerId(), auction->good);
    const std::string key = std::to_string(auction->number);
    LicenceOffer& offer = world.edit<LicenceOffers>(key).offers[call.playerId()];
    // The client sends what it adds to its standing bid.
    const int raise = call[1].integer(1, HIGHEST_LICENCE_BID - offer.bid);
    const int bid = offer.bid + raise;
    require(bid >= auction->minimum, "the bid is below the minimum price");
    // Only the raise is charged, because the standing bid was paid before. Going from 500 to 700
    // costs 200, and a loser later gets all 700 back.
    pay(world, call.playerId(), ResourceTypes::MONEY, raise, {BalanceType::LICENCES});
    offer = {bid, world.now()};
    // Set when a player bids, and the key is the auction's number, which the alarm uses to find
    // the offers. An auction without such bids needs no closing, since nobody has to be paid or
    // granted anything.
    world.setAlarm("closeLicenceAuction", key, auction->endsAt);
    return true;
}

SERVER_FUNCTION(Licence, getLicences) {
    return ownLicencesRecord(world, call.playerId());
}

SERVER_FUNCTION(Licence, fakeLicence) {
    const int good = call[0].integer(1, ResourceIDs::PASSENGERS);
    require(world.balancing().good(good).firstEra <= world.era(), "the good is not made yet");
    // Stays 0 with a coupon. The licence then takes no room in requireLicenceSlot, which is why
    // that check is made only on the other branch.
    int price = 0;
    if (call[1].flag()) {
        pay(world, call.playerId(), ResourceTypes::COUPON_LICENCE, 1);
    } else {
        requireLicenceSlot(world, call.playerId(), good);
        // Uses the current era, unlike an auction, which keeps the era of its opening. The
        // fraction is dropped.
        price = static_cast<int>(minimumBid(world, good, world.era()) *
                                 world.balancing().constant("licence_fake_modifier"));
        pay(world, call.playerId(), ResourceTypes::MONEY, price, {BalanceType::LICENCES});
        pay(world, call.playerId(), ResourceTypes::PAYMENT, goldPrice(world, call.playerId(), "licence_fake"));
    }
    grantLicence(world, call.playerId(), good, price);
    return true;
}

SERVER_FUNCTION(Licence, delete) {
    const int good = call[0].integer(1, ResourceIDs::PASSENGERS);
    require(hasLicence(world, call.playerId(), good), "the player has no such licence");
    // Removes every licence for the good at once, not just one, and pays nothing back.
    std::erase_if(world.edit<HeldLicences>(call.playerId()).licences,
                  [&](const Licence& licence) { return licence.good == good; });
    return true;
}

} // namespace localworld
