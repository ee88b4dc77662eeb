/*
 * Founds the rivals with their associations and keeps them in business without playing their
 * trains stop by stop. Each train has a `RivalRoute` whose waggons and round trip give an average
 * flow, and every `CitiesConsume` turns that flow into whole tons collected and delivered. City
 * growth redirects or adds trains, a new era replaces the fleets, and an alarm grants prestige.
 * Where a train is and what it earned is estimated on a copy when asked for. A train, its route
 * and its share of the waggon stock have to be created and removed together.
 */
#include "localworld/world/Rivals.h"

#include "enums/browsergame/CountryIds.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Avatars.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Schedules.h"
#include "localworld/world/Seeding.h"
#include "localworld/world/Trade.h"
#include "localworld/world/TrainMotion.h"

#include <fmt/format.h>

namespace localworld {
namespace {

constexpr int ASSOCIATION_COUNT = 8;
// Rivals are numbered town by town: with 40 of them, 0 to 4 belong to the first town. The number
// modulo this value is the rival's seat there, which decides the membership, the title and who is
// online.
constexpr int RIVALS_PER_TOWN = RIVAL_COUNT / ASSOCIATION_COUNT;
/// One rival of each town stays a free agent, which leaves every association room for a player.
constexpr int MEMBERS_PER_ASSOCIATION = RIVALS_PER_TOWN - 1;
constexpr int TRAINS_PER_RIVAL = 3;
// The stop at the first place of the schedule, which is part of each round trip.
constexpr Time RIVAL_WAIT = 45 * SECOND;
constexpr Time DEVELOPMENT_INTERVAL = 6 * HOUR;
constexpr int MAX_DEVELOPMENT_PRESTIGE = 70;
/// A city this near the era's highest level draws a train from each rival of the other towns, unless a large city
/// lies nearer to that rival.
constexpr int LEVELS_BELOW_TOP_THAT_DRAW = 2;
/// What a rival sends there.
constexpr int TRAINS_TO_LARGE_CITY = 2;
/// The rivals that a large city draws share out the nearest factories of each good.
constexpr int FACTORIES_FOR_FAR_SUPPLY = 3;
/// The countries of Europe come first.
constexpr int HIGHEST_COUNTRY = CountryIds::ARGENTINA - 1;

/// Women and men take turns. The first of each town is the one who is online.
constexpr const char* RIVAL_NAMES[RIVAL_COUNT] = {
    "Ada Ironwood",   "Basil Cinder",   "Clara Voss",   "Dorian Flint",   "Edda Lindqvist", "Felix Brandt",
    "Greta Holm",     "Hugo Marchetti", "Ines Calvera", "Jasper Thorne",  "Katja Orlova",   "Lorenz Adler",
    "Mabel Finch",    "Nils Bergstrom", "Odile Perrin", "Piet van Dalen", "Queenie Marsh",  "Rufus Kettering",
    "Selma Yildiz",   "Tobias Wren",    "Ursula Graf",  "Viktor Halasz",  "Wilma Stroud",   "Xaver Moosbach",
    "Yvonne Roche",   "Zoltan Revesz",  "Steam Rose",   "Old Sleeper",    "Lady Piston",    "Coal Baron",
    "Miss Semaphore", "Night Mail",     "Copper Kate",  "Big Boiler",     "Tender Tilly",   "Gauge Master",
    "Ballast Betty",  "Whistle Stop",   "Signal Sue",   "Last Caboose",
};

struct AssociationSeed {
    const char* name;
    /// In English and in German.
    const char* description[2];
    Crest crest;
};

constexpr AssociationSeed ASSOCIATION_SEEDS[ASSOCIATION_COUNT] = {
    {"Iron Compass",
     {"We always find the shortest line.", "Wir finden immer die kürzeste Strecke."},
     {1, 3, 25, 0xF2E8CF, 0x9B2226, 0x1D3557}},
    {"Northern Lights",
     {"Cold mornings, hot boilers.", "Kalte Morgen, heiße Kessel."},
     {2, 12, 30, 0xFFFFFF, 0x2A9D8F, 0x14213D}},
    {"Brass Whistle Club",
     {"Friendly, punctual and a little loud.", "Freundlich, pünktlich und ein bisschen laut."},
     {3, 11, 8, 0xE9C46A, 0x6B4226, 0x2B2D42}},
    {"Red Signal Union", {"Nobody passes us.", "An uns kommt keiner vorbei."}, {4, 4, 4, 0xFFFFFF, 0x222222, 0xC1121F}},
    {"Meadow Line",
     {"Grain first, glory later.", "Erst das Korn, dann der Ruhm."},
     {5, 2, 15, 0xFEFAE0, 0xDDA15E, 0x386641}},
    {"Summit Freight",
     {"Heavy loads, steep grades.", "Schwere Lasten, steile Rampen."},
     {2, 7, 31, 0x222222, 0xADB5BD, 0xF8F9FA}},
    {"Golden Spike Society",
     {"Every track is an investment.", "Jedes Gleis ist eine Investition."},
     {3, 8, 6, 0xFFD166, 0x7B2CBF, 0x3C096C}},
    {"Harbour Express",
     {"From the quay to your door.", "Vom Kai bis vor die Tür."},
     {1, 9, 13, 0xFFFFFF, 0xF77F00, 0x0077B6}},
};

/// What a rival's train hauls, stored under the train's id.
struct RivalRoute {
    Id origin;
    Id destination;
    // A waggon counts as one ton per round trip in all the sums.
    int waggons = 0;
    // Includes the wait at the origin. It is a divisor in the estimates, so a route needs a
    // positive value before its train hauls.
    Time roundTrip = 0;
    /// The part of a ton that the last beat left over.
    double remainder = 0;
    STORED(RivalRoute, origin, destination, waggons, roundTrip, remainder)
};

/// Moves the train over its current leg without doing any business.
void skipLeg(World& world, Train& train) {
    const ScheduleRow& row = train.schedule[train.next];
    train.lastStop = row.place;
    train.next = row.next;
    // The leg starts from the arrival of the one before, so legs follow each other without gaps.
    // `row` refers into the schedule itself, so comparing addresses tells whether this is the
    // first stop, the only one with a wait.
    startLeg(world, train, train.arrival + (&row == &train.schedule.front() ? RIVAL_WAIT : 0));
}

void addRivalTrain(World& world, const Player& rival, int type, const Path& path, Random& random) {
    Train& train = addShuttle(world, rival.id, type, false, path);
    // The path runs from the factory to the city, so its front names the good.
    const int good = path.front()->good;
    const int waggons = engineOf(world, train).waggons;
    train.estimated = true;
    train.condition = random.between(75, 100);
    train.schedule = shuttleSchedule(path, good, waggons);
    train.waggons[good] = waggons;
    // Trains of one rival that carry the same good share one entry of the stock, so the waggons
    // are added to it; `removeRivalTrain` takes them off again.
    world.edit<WaggonStock>(rival.id).owned[good] += waggons;

    // A dry round from time 0 measures the round trip. The train then starts a random part of one ago.
    for (size_t leg = 0; leg <= train.schedule.size(); ++leg)
        skipLeg(world, train);
    // The first departure was at 45 seconds and the second is one round later, so taking the wait
    // off leaves the full round, wait included.
    const Time roundTrip = train.departure - RIVAL_WAIT;
    // The start lies in the past, and the arrival may as well. The stored train is not moved on
    // from there; `estimateRivalTrain` catches up when it is asked.
    startLeg(world, train, world.now() - static_cast<Time>(random.next() * roundTrip));
    world.edit<RivalRoute>(train.id) = {path.front()->id, path.back()->id, waggons, roundTrip};
}

/// Gives the rival new trains of the current era for the goods that the home town requires.
void renewFleet(World& world, const Player& rival, Random& random) {
    for (const Train* train : trainsOf(world, rival.id)) {
        // The route goes first, because `train` points to the very record that the next line
        // erases, and its id is still needed.
        world.erase<RivalRoute>(train->id);
        world.erase<Train>(train->id);
    }
    // All trains are gone, so the stock can be dropped whole instead of being counted down train
    // by train.
    world.erase<WaggonStock>(rival.id);
    const std::vector<int> engines = goodsEnginesOfEra(world);
    const Site& home = world.geography().site(rival.homeTown);
    // A copy, since shuffling and cutting must not change what the city requires.
    std::vector<int> goods = world.get<City>(home.id).required;
    random.shuffle(goods);
    // One train for each good, so a town that requires only two goods gives the rival two trains.
    goods.resize(std::min<size_t>(goods.size(), TRAINS_PER_RIVAL));
    for (const int good : goods) {
        // A good that no path leads to is left out without a replacement.
        if (const Path path = supplyPath(world, home, good); !path.empty()) {
            addRivalTrain(world, rival, random.pick(engines), path, random);
            seedInvestment(world, rival.id, *path.front(), random.between(1, 3));
        }
    }
}

void addRival(World& world, int number, const Site& home, Random& random) {
    Player& rival = addPlayer(world, world.newId(), RIVAL_NAMES[number], PlayerKind::RIVAL);
    rival.country = random.between(1, HIGHEST_COUNTRY);
    rival.outfit = randomOutfit(random, number % 2 == 0);
    // Replaces the time of creation that `addPlayer` entered: rivals count as present since the
    // world began.
    rival.joinedAt = world.startedAt();
    settle(world, rival.id, home.id);

    const double skill = random.uniform(0.2, 0.8);
    // Measured in lengths of the first era, so it is a fraction during that era and can exceed 1
    // later.
    const double erasPlayed = static_cast<double>(world.now() - world.startedAt()) / world.balancing().eraLength(0);
    researchErasBefore(world, rival.id, world.era());
    seedStation(world, rival.id, skill);
    // Skill and time both count squared, which spreads the field as the world ages. With a skill
    // of 0.5 and half an era played this is 0.25 * (1500 + 6000 * 0.25) = 750; at the very start
    // it is 375.
    seedPrestige(world, rival.id, static_cast<int>(skill * skill * (1500 + 6000 * erasPlayed * erasPlayed)));
    renewFleet(world, rival, random);

    if (const int seat = number % RIVALS_PER_TOWN; seat < MEMBERS_PER_ASSOCIATION) {
        // Found by the home town, so the association must be stored before its rivals are added,
        // as `foundRivals` does. Otherwise `local` would be the end of the range.
        const auto local = std::ranges::find(world.all<Association>(), home.id,
                                             [](const auto& entry) { return entry.second.homeTown; });
        // Seats hand out the titles from the top: seat 0 gets the highest, and seats beyond the
        // last title all become plain members.
        world.edit<Membership>(rival.id) = {local->first, std::min(seat, CorporationTitles::MEMBER), world.startedAt()};
    }
}

void removeRivalTrain(World& world, const Train& train) {
    // The waggons and ids are read from the train's record, which is why that record is erased
    // last.
    for (const auto& [carried, waggons] : train.waggons)
        world.edit<WaggonStock>(train.owner).owned[carried] -= waggons;
    world.erase<RivalRoute>(train.id);
    world.erase<Train>(train.id);
}

/// The trains by which the rival supplies a city other than its home town.
std::vector<const Train*> farTrainsOf(World& world, const Player& rival) {
    std::vector<const Train*> trains = trainsOf(world, rival.id);
    std::erase_if(trains,
                  [&](const Train* train) { return world.get<RivalRoute>(train->id).destination == rival.homeTown; });
    return trains;
}

/// A rival follows the city that it supplies: a train whose good is no longer required there changes to one that is.
void redirectRivalTrain(World& world, const Train& train, int good, Random& random) {
    const Player& rival = world.get<Player>(train.owner);
    const Path path = supplyPath(world, world.geography().site(world.get<RivalRoute>(train.id).destination), good);
    // Without a path the old train stays, so a rival keeps a train that has become useless rather
    // than losing it.
    if (path.empty())
        return;
    // The replacement keeps the engine type. It is set up before the old train goes, because type
    // and owner are read from that one.
    addRivalTrain(world, rival, train.type, path, random);
    removeRivalTrain(world, train);
}

} // namespace

std::map<Id, std::map<int, double>> rivalFlows(World& world) {
    std::map<Id, std::map<int, double>> flows;
    for (const auto& [trainId, route] : world.all<RivalRoute>()) {
        // Skips a route without a round trip, which would divide by zero. The sum is in tons per
        // unit of `Time`, by owner and good: 12 waggons on a round of 10 minutes are a flow of 72
        // tons an hour.
        if (route.roundTrip > 0)
            flows[world.get<Train>(trainId).owner][world.geography().site(route.origin).good] +=
                static_cast<double>(route.waggons) / static_cast<double>(route.roundTrip);
    }
    return flows;
}

std::map<Id, double> rivalEarnings(World& world) {
    std::map<Id, double> earnings;
    for (const auto& [trainId, route] : world.all<RivalRoute>()) {
        if (route.roundTrip <= 0)
            continue;
        const Id& owner = world.get<Train>(trainId).owner;
        const Site& origin = world.geography().site(route.origin);
        const int perTon = unitRevenue(world, owner, origin, world.geography().site(route.destination), origin.good);
        // Money per unit of `Time`: 12 waggons at 50 a ton bring 600 a round, which on a round of
        // 10 minutes is 3600 an hour.
        earnings[owner] += static_cast<double>(route.waggons) * perTon / static_cast<double>(route.roundTrip);
    }
    return earnings;
}

ON_EVENT(CitiesConsume, haulForRivals) {
    for (const auto& [trainId, unchanged] : world.all<RivalRoute>()) {
        RivalRoute& route = world.edit<RivalRoute>(trainId);
        // With 10 waggons, a beat of 60 seconds and a round of 400, each beat adds 1.5 tons. The
        // first one hauls 1 and keeps 0.5, the next reaches 2.0 and hauls 2.
        route.remainder += static_cast<double>(route.waggons * event.interval) / route.roundTrip;
        const int tons = static_cast<int>(route.remainder);
        // Taken off before the test for 0, so that a slow route saves up its fractions over
        // several beats until a whole ton is there.
        route.remainder -= tons;
        if (tons == 0)
            continue;
        const Id& owner = world.get<Train>(trainId).owner;
        const Site& origin = world.geography().site(route.origin);
        collect(world, owner, origin, tons);
        deliver(world, {owner, trainId, origin, world.geography().site(route.destination), origin.good, tons});
    }
}

/// Stands in for the building that rivals do, so that they stay in the race.
ON_ALARM(developRivals) {
    // Sets the next ring under the same key, which keeps the alarm going for as long as the world
    // runs.
    world.setAlarm("developRivals", key, world.now() + DEVELOPMENT_INTERVAL);
    Random random = world.random();
    for (const auto& [id, player] : world.all<Player>()) {
        if (player.isRival()) {
            // The draw grows with the era, which counts from 0: a draw of 35 gives 35 in the first
            // era and 105 in the third.
            const int prestige = (world.era() + 1) * random.between(0, MAX_DEVELOPMENT_PRESTIGE);
            grant(world, id, ResourceTypes::PRESTIGE, prestige, {BalanceType::BUILDINGS});
        }
    }
}

ON_EVENT(CityGrew, redirectRivals) {
    const std::vector<int>& required = world.get<City>(event.cityId).required;
    std::map<int, int> trainsByGood;
    // Only the ids are gathered in the loop, because redirecting adds and erases routes, which
    // must not happen while they are being walked through.
    std::vector<Id> idle;
    for (const auto& [trainId, route] : world.all<RivalRoute>()) {
        const int good = world.geography().site(route.origin).good;
        if (route.destination == event.cityId && std::ranges::count(required, good) == 0)
            idle.push_back(trainId);
        else if (route.destination == event.cityId)
            ++trainsByGood[good];
    }
    Random random = world.random();
    for (const Id& trainId : idle) {
        // Sends the train where the fewest rivals supply, with ties going to the good listed
        // first. If good 5 has two trains and good 7 none, two idle trains both change to 7.
        const int neediest = std::ranges::min(required, {}, [&](int good) { return trainsByGood[good]; });
        // Counted at once, so that the next idle train sees this one.
        ++trainsByGood[neediest];
        redirectRivalTrain(world, world.get<Train>(trainId), neediest, random);
    }
}

ON_EVENT(CityGrew, drawRivalsToLargeCity) {
    // If the era's highest level is 10, cities from level 8 on draw rivals.
    if (event.level < maxCityLevel(world) - LEVELS_BELOW_TOP_THAT_DRAW)
        return;
    const Site& city = world.geography().site(event.cityId);
    const std::vector<int>& required = world.get<City>(city.id).required;
    const std::vector<int> engines = goodsEnginesOfEra(world);
    // Both lists are used below, one as the divisor of a remainder and one to pick from, so
    // neither may be empty.
    if (required.empty() || engines.empty())
        return;
    Random random = world.random();
    int drawn = 0;
    for (const auto& [id, rival] : world.all<Player>()) {
        if (!rival.isRival() || rival.homeTown == city.id)
            continue;
        const Site& home = world.geography().site(rival.homeTown);
        const std::vector<const Train*> far = farTrainsOf(world, rival);
        // All far trains of a rival go to the same city, as they are sent together and keep their
        // destination when redirected, so the first speaks for all. At equal distance the rival
        // stays with the city it has.
        if (!far.empty() && home.distanceTo(world.geography().site(world.get<RivalRoute>(far[0]->id).destination)) <=
                                home.distanceTo(city))
            continue;
        // Goods go around first, then factories. With three required goods the first three rivals
        // take one each from the nearest factory, the next three from the second nearest, and the
        // tenth starts again at the nearest.
        const int good = required[drawn % required.size()];
        const int factory = drawn / static_cast<int>(required.size()) % FACTORIES_FOR_FAR_SUPPLY;
        // Counts a rival even if no path is found for it, so the next one tries another good or
        // factory.
        ++drawn;
        // The former far trains are given up only once there is a path for the new ones. The
        // trains for the home town are not touched.
        if (const Path path = supplyPath(world, city, good, factory); !path.empty()) {
            for (const Train* train : far)
                removeRivalTrain(world, *train);
            for (int train = 0; train < TRAINS_TO_LARGE_CITY; ++train)
                addRivalTrain(world, rival, random.pick(engines), path, random);
        }
    }
}

ON_EVENT(EraBegan, moderniseRivals) {
    Random random = world.random();
    for (const auto& [id, player] : world.all<Player>()) {
        if (player.isRival()) {
            researchErasBefore(world, id, event.era);
            seedStation(world, id, random.uniform(0.6, 0.8));
            // This also drops the trains to a large city; the rival sends new ones when a city's
            // growth draws it again.
            renewFleet(world, player, random);
        }
    }
}

void foundRivals(World& world) {
    Random random = world.random();
    std::vector<const Site*> towns = world.geography().cities();
    random.shuffle(towns);
    // A map with fewer cities gets fewer associations, and fewer rivals with them.
    towns.resize(std::min<size_t>(towns.size(), ASSOCIATION_COUNT));
    for (size_t number = 0; number < towns.size(); ++number) {
        const AssociationSeed& seed = ASSOCIATION_SEEDS[number];
        const Id id = world.newId();
        // Stored before the town's rivals are added, since each of them looks it up by the home
        // town.
        world.edit<Association>(id) = {.id = id,
                                       .name = seed.name,
                                       .description = seed.description[world.speaksGerman() ? 1 : 0],
                                       .crest = seed.crest,
                                       .country = random.between(1, HIGHEST_COUNTRY),
                                       .homeTown = towns[number]->id,
                                       .foundedAt = world.startedAt(),
                                       .level = world.era() + random.between(0, 2)};
        for (int seat = 0; seat < RIVALS_PER_TOWN; ++seat)
            addRival(world, static_cast<int>(number) * RIVALS_PER_TOWN + seat, *towns[number], random);
    }
    world.setAlarm("developRivals", {}, world.nextBeat(DEVELOPMENT_INTERVAL));
    // Raised only after the last rival is in place, so that handlers find every town, association
    // and fleet complete.
    for (const auto& [id, rival] : world.all<Player>())
        world.raise(PlayerSettled{rival});
}

bool isRivalOnline(const Player& player) {
    const auto name = std::ranges::find(RIVAL_NAMES, player.name);
    // The position of the name is the number that `addRival` was given, so the remainder is the
    // seat, and seat 0 of each town is online. This relies on the names being unique and kept as
    // they were given.
    return player.isRival() && (name - std::begin(RIVAL_NAMES)) % RIVALS_PER_TOWN == 0;
}

// Works on its own copy of the train, so that looking at it leaves the stored one as it was.
Train estimateRivalTrain(World& world, Train train) {
    const RivalRoute& route = world.get<RivalRoute>(train.id);
    // The integer division skips whole rounds in one step: 1000 seconds after the arrival, with a
    // round of 400, it is 2 * 400 = 800. A train that is still under way gives 0 through the
    // maximum.
    const Time skipped = std::max<Time>(world.now() - train.arrival, 0) / route.roundTrip * route.roundTrip;
    train.departure += skipped;
    train.arrival += skipped;
    // Less than a round is left after the skip, so this takes only a few legs and ends with the
    // one the train is on now.
    while (train.arrival <= world.now())
        skipLeg(world, train);

    const Site& origin = world.geography().site(route.origin);
    const Time perTrip = route.waggons * basePrice(world, world.geography().site(route.destination), origin.good);
    // One entry stands for the whole hour: 600 a trip on a round of 10 minutes shows as 3600.
    train.lastHour = {{world.now(), static_cast<int>(perTrip * HOUR / route.roundTrip)}};
    train.revenueDay = world.day();
    // Days count from the world's start. The share of today that has passed sets the amount, so
    // five hours into the day those 3600 an hour make 18000.
    train.revenueOfDay = perTrip * ((world.now() - world.startedAt()) % DAY) / route.roundTrip;
    return train;
}

} // namespace localworld
