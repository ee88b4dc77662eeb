/*
 * Brings a user into the world either as a newcomer or as a veteran with a grown town, a fleet and
 * shares. preparePlayer first founds the world or catches it up, then builds the player in one
 * transaction and catches up again. The veteran's steps depend on their order: the home town and
 * the station come before the fleet, whose size and goods are read from them. One random generator
 * is handed through the veteran's steps, so adding or moving a draw changes what follows.
 */
#include "localworld/world/StartStates.h"
#include "localworld/world/Avatars.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/Schedules.h"
#include "localworld/world/Seeding.h"
#include "localworld/world/Station.h"
#include "localworld/world/Trade.h"

namespace localworld {
namespace {

constexpr int VETERAN_ERA = 4;
constexpr Time VETERAN_TIME_INTO_ERA = 3 * DAY + 5 * HOUR + 20 * MINUTE;
/// The veteran's trains have really run for this long, so that they have revenue to show.
constexpr Time VETERAN_HISTORY = 65 * MINUTE;
constexpr int VETERAN_TRAINS = 25;
constexpr int VETERAN_PASSENGER_TRAINS = 2;
constexpr int VETERAN_SPARE_WAGGONS = 10;
constexpr int VETERAN_PRESTIGE = 24000;
constexpr int PASSENGER_ENGINE_NUMBER = 51;

constexpr std::pair<int, int> VETERAN_RESOURCES[] = {
    {ResourceTypes::MONEY, 25'000'000}, {ResourceTypes::PAYMENT, 5850},     {ResourceTypes::RESEARCH, 30},
    {ResourceTypes::LOTTERY, 2},        {ResourceTypes::UPGRADE_COUPON, 2}, {ResourceTypes::TOKEN_1, 1},
    {ResourceTypes::TOKEN_2, 1},        {ResourceTypes::TOKEN_3, 1},        {ResourceTypes::COUPON_LICENCE, 1},
};

/// The city nearest to the middle of the map among those that pass.
const Site& centralCity(World& world, const Geography::SiteFilter& passes) {
    const auto& cities = world.geography().cities();
    Site middle;
    for (const Site* city : cities) {
        middle.x += city->x / cities.size();
        middle.y += city->y / cities.size();
    }
    // False sorts before true, so a city that passes beats one that does not, and distance decides
    // among equals. If none passes, the most central city is still returned. There must be at
    // least one city.
    return *std::ranges::min(cities, {},
                             [&](const Site* city) { return std::pair(!passes(*city), city->distanceTo(middle)); });
}

// Null when no association has its home town in the city. The veteran looks for a city that has
// one, the newcomer for a city that has none.
const Association* associationAt(World& world, const Site& city) {
    for (const auto& [id, association] : world.all<Association>()) {
        if (association.homeTown == city.id)
            return &association;
    }
    return nullptr;
}

// Puts one running train on a line. The path must not be empty, and good is either the passengers
// or what the path's first place makes.
void startVeteranTrain(World& world, const Id& playerId, int type, const Path& path, int good, Random& random) {
    Train& train = addShuttle(world, playerId, type, random.chance(0.6), path);
    const int waggons = engineOf(world, train).waggons;
    train.boughtAt -= random.between(1, 70) * HOUR;
    train.condition = random.between(55, 100);
    // Trains of one line leave at different times.
    train.blockedUntil = world.now() + random.between(0, 300) * SECOND;
    // The stock grows by what this train pulls, on top of the spare waggons. Passenger trains take
    // nothing from the goods waggon stock.
    if (good != ResourceIDs::PASSENGERS)
        world.edit<WaggonStock>(playerId).owned[good] += waggons;
    // A refusal is thrown rather than ignored, so that no veteran is left with a train that has no
    // schedule.
    if (setSchedule(world, train, shuttleSchedule(path, good, waggons)) != ScheduleVerdict::ACCEPTED)
        throw std::logic_error("a schedule of the veteran was refused");
}

void addVeteranFleet(World& world, const Id& playerId, const Site& home, Random& random) {
    const std::vector<int> engines = goodsEnginesOfEra(world);
    // The limit depends on the engine house level, so seedStation must have run before this.
    const int trains =
        std::min(VETERAN_TRAINS, effectOf(world, playerId, BuildingTypes::ENGINE_HOUSE, EffectTypes::MAX_TRAINS));

    for (int line = 0; line < VETERAN_PASSENGER_TRAINS; ++line) {
        int skip = line;
        const Path path = world.geography().pathToNearest(home, [&](const Site& site) {
            return &site != &home && site.isCity() && accepts(world, site, ResourceIDs::PASSENGERS) && skip-- == 0;
        });
        const int type =
            ItemIds::create(ItemIds::ITEM_TYPE_TRAIN, ItemIds::getEra(engines[0]) + 1, PASSENGER_ENGINE_NUMBER);
        // With too few cities the path is empty and the train is left out. The goods trains below
        // then fill its place.
        if (!path.empty())
            startVeteranTrain(world, playerId, type, path, ResourceIDs::PASSENGERS, random);
    }

    // The required goods come first, then whatever else is made nearby.
    std::vector<Path> lines;
    for (const int good : world.get<City>(home.id).required)
        lines.push_back(supplyPath(world, home, good));
    // Looks for the eight nearest factories whose good the home town accepts, one more skipped
    // each time. A factory already found for a required good can come up again and then counts
    // twice, for shares and for trains.
    for (int nearby = 0; nearby < 8; ++nearby) {
        int skip = nearby;
        lines.push_back(world.geography().pathToNearest(
            home, [&](const Site& site) { return !site.isCity() && accepts(world, home, site.good) && skip-- == 0; }));
        std::ranges::reverse(lines.back());
    }
    // Searches without a result left empty paths, and the front of each line is read from here on.
    std::erase(lines, Path());
    for (const Path& line : lines) {
        seedInvestment(world, playerId, *line.front(), random.between(1, 4));
        // This assigns and does not add, so it has to come before the trains, which add their own
        // waggons to the same entry.
        world.edit<WaggonStock>(playerId).owned[line.front()->good] = VETERAN_SPARE_WAGGONS;
    }
    // The era's best engine is left to be researched.
    for (int number = static_cast<int>(trainsOf(world, playerId).size()); number < trains; ++number) {
        // Trains are dealt out to the lines in turn. With 2 passenger trains and a limit of 25,
        // numbers 2 to 24 give 23 goods trains. There must be at least one line.
        const Path& line = lines[number % lines.size()];
        // The divisor is one less than the number of engines, so the last is never picked: four
        // engines give indexes 0 to 2. It takes at least two engines.
        startVeteranTrain(world, playerId, engines[number % (engines.size() - 1)], line, line.front()->good, random);
    }
}

void growHomeTown(World& world, const Site& home, Random& random) {
    // The level comes first, because the storage limits below are read from the city as it then
    // stands.
    setCityLevel(world, home.id, maxCityLevel(world) - 2);
    for (const int good : world.get<City>(home.id).required) {
        Stock& stock = world.edit<City>(home.id).stocks[good];
        // Both amounts are set alike, since prices go by the settled one and would otherwise not
        // match the stock.
        stock.amount = stock.settled = random.uniform(0.3, 0.8) * cityStorageLimit(world, home.id, good);
    }
    // Raised after the stocks are filled, so that listeners find the town in its final state.
    world.raise(CityGrew{home.id, world.get<City>(home.id).level});
}

void addVeteran(World& world, const Id& id, Random& random) {
    // Some association must have its home town in a city, as its id is read below for the
    // membership.
    const Site& home = centralCity(world, [&](const Site& city) { return associationAt(world, city) != nullptr; });
    Player& veteran = addPlayer(world, id, "Veteran", PlayerKind::VETERAN);
    veteran.joinedAt = world.startedAt();
    veteran.premiumUntil[PaymentAccountTypes::PLUS] = world.now() + 6 * DAY;
    // The prompt to invite friends was answered long ago, and the offer of the first purchase's livery was seen.
    veteran.clientOptions = R"({"MOB_77":true,"MOB_85":1,"MOB_87":1})";
    veteran.gifts = {"tutorial", "lateStart"};
    world.edit<Membership>(id) = {associationAt(world, home)->id, CorporationTitles::DEPUTY, world.startedAt()};

    growHomeTown(world, home, random);
    settle(world, id, home.id);
    researchErasBefore(world, id, world.era());
    // Must come before addVeteranFleet, which reads the engine house's effect.
    seedStation(world, id, 0.96);
    seedPrestige(world, id, VETERAN_PRESTIGE);
    for (const auto& [resource, amount] : VETERAN_RESOURCES)
        grant(world, id, resource, amount, {.era = 0});
    addVeteranFleet(world, id, home, random);
}

void addNewcomer(World& world, const Id& id) {
    addPlayer(world, id, "Newcomer", PlayerKind::HUMAN);
    settle(world, id, centralCity(world, [&](const Site& city) { return !associationAt(world, city); }).id);
    giveTutorialBonus(world, id);
    giveLateStartBonus(world, id);
}

} // namespace

// Only a veteran's start founds a world here, and only one not yet founded: it is then four era
// lengths plus 3 days, 5 hours and 20 minutes old. In other cases the world is just brought up to
// date.
void preparePlayer(World& world, const Id& userId, StartState state) {
    if (state == StartState::VETERAN && !world.isFounded())
        world.found(VETERAN_ERA * world.balancing().eraLength(0) + VETERAN_TIME_INTO_ERA, VETERAN_HISTORY);
    else
        world.catchUp();
    // Checked after the catch-up, so a returning player also finds the world up to date.
    if (world.find<Player>(userId))
        return;
    world.transaction([&] {
        Random random = world.random();
        if (state == StartState::VETERAN)
            addVeteran(world, userId, random);
        else
            addNewcomer(world, userId);
        // Drawn from the same generator after the veteran's fleet, so a change in the fleet's
        // draws changes the outfit too.
        world.edit<Player>(userId).outfit = randomOutfit(random, false);
        world.raise(PlayerSettled{world.get<Player>(userId)});
    });
    // Runs after the transaction, so that it takes in the new player and the trains just
    // scheduled.
    world.catchUp();
}

} // namespace localworld
