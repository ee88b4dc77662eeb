/*
 * Creates players, settles them in a home town and answers questions about their names, gifts,
 * premium time, protection and rank. A player is added first and settled afterwards, which lays
 * the first track and grants the first era's start resources; the late start bonus builds on those
 * grants. Money, research points and prestige are no fields of the player but go through `grant`
 * and `amountOf`. Premium time and protection are compared with the world's clock, so they run out
 * without any cleanup.
 */
#include "localworld/world/Players.h"

#include "base/Text.h"
#include "enums/vestrel/ServerExceptions.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"

#include <cmath>

namespace localworld {
namespace {

constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 16;
constexpr std::string_view FORBIDDEN_IN_NAMES = "+*!$?=~%&\\.;:(){}\"',<>#/";
constexpr int NAME_TAKEN = 0;
constexpr int START_GOLD = 150;

bool isWellFormedName(const std::string& name) {
    const int length = utf16Length(name);
    const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    // Blanks at either end refuse the name instead of being cut off. The "§" is searched as a
    // string of its own, because it takes more than one byte in UTF-8 and `find_first_of` would
    // match each of those bytes singly.
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH && name == trim(name) && !hasControls &&
           name.find_first_of(FORBIDDEN_IN_NAMES) == std::string::npos && !contains(name, "§");
}

/// Leads to the nearest neighbour that makes something for the town, if possible something that it requires.
Path firstTrack(World& world, const Site& town) {
    const std::vector<int>& required = world.get<City>(town.id).required;
    // Tuples compare from left to right: a good that the city accepts comes first, then one that
    // it requires, and the negated length lets the shorter track win a tie. An accepted good 4
    // tiles away gives (1, 0, -4), a required one 9 tiles away (1, 1, -9) and another city 2 tiles
    // away (0, 0, -2), so the second is chosen.
    const auto appeal = [&](const Site::Link& link) {
        const int good = link.to->good;
        const bool pays = !link.to->isCity() && cityAccepts(world, town.id, good);
        return std::tuple(pays, pays && std::ranges::count(required, good) > 0, -link.tiles);
    };
    // Must come before `max`, which has no result for an empty range.
    require(!town.links.empty(), "no track leads to this city");
    return {&town, std::ranges::max(town.links, {}, appeal).to};
}

} // namespace

void checkPlayerName(World& world, const Id& playerId, const std::string& name) {
    if (!isWellFormedName(name))
        throw Refusal(ServerExceptions::ACCOUNT, Refusal::BAD_WORD, "this name is not allowed");
    checkNameIsFree(world, playerId, name);
}

void checkNameIsFree(World& world, const Id& playerId, const std::string& name) {
    for (const auto& [id, other] : world.all<Player>()) {
        // The player's own entry is skipped, so changing only the case of one's own name passes.
        if (id != playerId && toLowerAscii(other.name) == toLowerAscii(name))
            throw Refusal(ServerExceptions::ACCOUNT, NAME_TAKEN, "this name is taken");
    }
}

Player& addPlayer(World& world, const Id& id, const std::string& name, PlayerKind kind) {
    const Time now = world.now();
    // Assigns the whole record: an id that already had a player would lose its home town, gifts
    // and premium time.
    return world.edit<Player>(id) = {
               .id = id, .name = name, .kind = kind, .joinedAt = now, .lastLogin = now, .previousLogin = now};
}

void settle(World& world, const Id& playerId, const Id& homeTown) {
    const Site& town = world.geography().site(homeTown);
    require(town.isCity(), "a home town must be a city", Refusal::BAD_PARAMETER);
    world.edit<Player>(playerId).homeTown = homeTown;
    layTracks(world, playerId, firstTrack(world, town));

    const Value firstEra = world.balancing().eraRow(0);
    grant(world, playerId, ResourceTypes::MONEY, firstEra["startMoney"].toInt());
    grant(world, playerId, ResourceTypes::RESEARCH, firstEra["startResearch"].toInt());
    grant(world, playerId, ResourceTypes::PAYMENT, START_GOLD);
}

void giveTutorialBonus(World& world, const Id& playerId) {
    // The insert is also the test: `second` is false when the gift was there already, so a
    // repeated call grants nothing.
    if (!world.edit<Player>(playerId).gifts.insert("tutorial").second)
        return;
    const Balancing& tables = world.balancing();
    grant(world, playerId, ResourceTypes::MONEY, std::llround(tables.constant("tutorialCancelMoney")));
    grant(world, playerId, ResourceTypes::PRESTIGE, std::llround(tables.constant("tutorialCancelPoints")));
}

void giveLateStartBonus(World& world, const Id& playerId) {
    if (!world.edit<Player>(playerId).gifts.insert("lateStart").second)
        return;
    // Counts the era in which the player joined, so a bonus collected later is worth no more.
    const int era = world.eraAt(world.get<Player>(playerId).joinedAt);
    const Value first = world.balancing().eraRow(0);
    const Value current = world.balancing().eraRow(era);
    // The first era's start money came with `settle`, so only the difference is added: 1000 then
    // and 5000 for the later era make 4000. Somebody who joined in the first era gets 0.
    grant(world, playerId, ResourceTypes::MONEY, current["startMoney"].toInt() - first["startMoney"].toInt());
    grant(world, playerId, ResourceTypes::RESEARCH, current["startResearch"].toInt() - first["startResearch"].toInt());
    researchErasBefore(world, playerId, era);
    world.edit<Research>(playerId).done.insert(current["firstTrainTech"].toInt());

    // A bank that cannot hold the money would stop all income.
    Station& station = world.edit<Station>(playerId);
    // The maximum keeps a level that is already higher than the era's start level.
    station.levels[BuildingTypes::LABOR] = std::max(station.level(BuildingTypes::LABOR), current["startLabor"].toInt());
    // The assignment makes sure that the map has an entry, and the reference lets the loop below
    // raise it in place.
    int& bank = station.levels[BuildingTypes::BANK] = station.level(BuildingTypes::BANK);
    // Runs after the money is granted, since it measures the new balance: with 40000 in hand the
    // bank grows until it holds 80000 or reaches the highest level of the era.
    while (moneyLimit(world, playerId) < 2LL * amountOf(world, playerId, ResourceTypes::MONEY) &&
           bank < world.balancing().maxBuildingLevel(BuildingTypes::BANK, era))
        ++bank;
}

Value outfitRecord(const Player& player) {
    Value items = Value::list();
    for (const auto& [type, item] : player.outfit)
        items.push(Value::record({{"item_id", item}, {"type", type}}));
    return items;
}

Value premiumRecords(World& world, const Player& player) {
    Value accounts = Value::list();
    for (const auto& [type, end] : player.premiumUntil) {
        // Accounts that have ended stay in the map and are only left out of the answer.
        if (end > world.now())
            accounts.push(Value::record({{"type", type}, {"endTime", world.secondsTo(end)}}));
    }
    return accounts;
}

void extendPremium(World& world, const Id& playerId, int accountType, Time duration) {
    Time& end = world.edit<Player>(playerId).premiumUntil[accountType];
    // A type that the player never had starts at 0, so the maximum picks now. An account with 2
    // days left that gets 7 more runs for 9.
    end = std::max(end, world.now()) + duration;
}

bool hasPremium(World& world, const Id& playerId, int accountType) {
    const auto& accounts = world.get<Player>(playerId).premiumUntil;
    const auto found = accounts.find(accountType);
    return found != accounts.end() && found->second > world.now();
}

bool isNoobProtected(World& world, const Id& playerId) {
    const Time period = fromSeconds(world.balancing().constant("noob_protection_period"));
    return world.now() < world.get<Player>(playerId).joinedAt + period;
}

int rankOf(World& world, const Id& playerId) {
    const int prestige = amountOf(world, playerId, ResourceTypes::PRESTIGE);
    return static_cast<int>(std::ranges::count_if(world.all<Player>(), [&](const auto& entry) {
        const int other = amountOf(world, entry.first, ResourceTypes::PRESTIGE);
        // Equal prestige is ordered by id, so no two players share a place: prestige of 50, 30 and
        // 30 gives the ranks 0, 1 and 2.
        return other > prestige || (other == prestige && entry.first < playerId);
    }));
}

} // namespace localworld
