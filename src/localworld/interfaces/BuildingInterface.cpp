/*
 * Runs the upgrades and the periodic income of a player's station. An upgrade is paid for in
 * build, kept in StationWork and paired with an alarm for the same building and owner. The alarm
 * or instantFinish then raises the level, while cancel gives back what was paid. Bonuses and
 * research share the table of ready times in StationWork, but a bonus waits until somebody
 * collects it, while research points are counted up whenever the owner looks at the laboratory.
 */
#include "enums/vestrel/BuildingTypes.h"
#include "enums/vestrel/EffectTypes.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Station.h"
#include "localworld/world/Workers.h"
#include "rules/StationRules.h"

namespace localworld {

namespace {

using StationRules::reducedBy;

/// That a bonus collected at an associate's station brings the visitor a lottery ticket.
constexpr double FREE_TICKET_CHANCE = 0.1;

// The price is kept as it was after all discounts, and the coupon is remembered, so that cancel
// can give back just what was spent.
struct BuildingUpgrade {
    Time endsAt = 0;
    int paid = 0;
    bool usedCoupon = false;
    STORED(BuildingUpgrade, endsAt, paid, usedCoupon)
};

/// What goes on in a player's station, by building. Stored under the player's id.
struct StationWork {
    // An entry exists only while the upgrade runs, so the size of the map is the number of busy
    // builders.
    std::map<int, BuildingUpgrade> upgrades;
    /// A bonus that is not listed is ready.
    std::map<int, Time> bonusAt;
    STORED(StationWork, upgrades, bonusAt)
};

int buildingParameter(const Parameter& parameter) {
    return parameter.integer(BuildingTypes::ENGINE_HOUSE, BuildingTypes::MALL);
}

// With one level ahead this is the row of the level that an upgrade leads to, which holds its
// costs and time. Without, it is the row of the present level.
Value buildingRow(World& world, const Id& owner, int building, int levelsAhead = 0) {
    return world.balancing().buildingLevel(building, world.get<Station>(owner).level(building) + levelsAhead);
}

// The number comes first, so that the alarm can split the key at the first slash whatever the
// owner's id contains. Building 3 of player "abc" gives "3/abc".
std::string upgradeKey(const Id& owner, int building) {
    return std::to_string(building) + "/" + owner;
}

// Times are sent as seconds left. Zero stands for no upgrade, and for a bonus that can be
// collected now.
Value buildingRecord(World& world, const Id& owner, int building) {
    const StationWork& work = world.get<StationWork>(owner);
    const bool isUpgrading = work.upgrades.contains(building);
    return Value::record(
        {{"userID", owner},
         {"type", building},
         {"level", world.get<Station>(owner).level(building)},
         {"durationLeft", isUpgrading ? world.secondsLeft(work.upgrades.at(building).endsAt) : 0},
         {"lastDurationUpdate", 0},
         {"productionTimeLeft", work.bonusAt.contains(building) ? world.secondsLeft(work.bonusAt.at(building)) : 0},
         {"lastProductionUpdate", 0}});
}

// The laboratory is sped up by the owner's premium accounts, the other buildings by his workers.
// The cycle is at least one second long, as collectResearch divides by it.
Time bonusCycle(World& world, const Id& owner, int building) {
    double faster = 0;
    if (building != BuildingTypes::LABOR)
        faster = workerEffect(world, owner, PersonalityTypes::FASTER_PRODUCTION_BONUS_BUILDINGS);
    else if (hasPremium(world, owner, PaymentAccountTypes::SCIENTIST) ||
             hasPremium(world, owner, PaymentAccountTypes::PLUS))
        faster = world.balancing().constant("mtx_scientist_bonus");
    return std::max(1, reducedBy(buildingRow(world, owner, building)["productionTime"].toInt(), faster)) * SECOND;
}

/// A point for each cycle that has ended, as far as the laboratory has room. The first call starts it.
void collectResearch(World& world, const Id& owner) {
    const Time cycle = bonusCycle(world, owner, BuildingTypes::LABOR);
    // An entry is added only if there is none. On the first call it lies one whole cycle ahead, so
    // the check below returns without a grant.
    Time& nextAt =
        world.edit<StationWork>(owner).bonusAt.try_emplace(BuildingTypes::LABOR, world.now() + cycle).first->second;
    if (nextAt > world.now())
        return;
    // The cycle that ended at the stored time counts too. With a cycle of 100, a stored time of
    // 1000 and the clock at 1250, this gives 1 + 250 / 100 = 3 cycles, those that ended at 1000,
    // 1100 and 1200.
    const Time cycles = 1 + (world.now() - nextAt) / cycle;
    // Moving on by whole cycles, here to 1300, keeps the part of the current cycle that has
    // already passed. Starting again from now would lose it.
    nextAt += cycles * cycle;
    // Points beyond the room are lost, since the stored time has moved past their cycles.
    grant(world, owner, ResourceTypes::RESEARCH, std::min<Time>(cycles, researchRoom(world, owner)));
}

// Only the owner's own look moves his research on. A visitor sees the record as it stands.
Value visitedBuilding(World& world, const Call& call, int building) {
    const Id& owner = call.playerAt(0).id;
    if (building == BuildingTypes::LABOR && owner == call.playerId())
        collectResearch(world, owner);
    return buildingRecord(world, owner, building);
}

// Taking the entry out and cancelling its alarm belong together. An alarm left behind would raise
// the building a second time after instantFinish, or for nothing after cancel.
BuildingUpgrade endUpgrade(World& world, const Id& owner, int building) {
    const auto ended = world.edit<StationWork>(owner).upgrades.extract(building);
    require(!ended.empty(), "the building is not being upgraded");
    world.cancelAlarm("finishBuildingUpgrade", upgradeKey(owner, building));
    return ended.mapped();
}

// The level is stored before the row is read, so the resources granted are those of the new level.
// A building going from 4 to 5 brings what row 5 lists.
void raiseBuilding(World& world, const Id& owner, int building) {
    const int level = world.get<Station>(owner).level(building) + 1;
    world.edit<Station>(owner).levels[building] = level;
    for (const auto& [resource, amount] : buildingRow(world, owner, building)["resources"].members())
        grant(world, owner, Value(resource).toInt(), amount.toInt(), {BalanceType::BUILDINGS});
}

// Money exactly at the limit counts as full.
bool isBankFull(World& world, const Id& owner) {
    return amountOf(world, owner, ResourceTypes::MONEY) >= moneyLimit(world, owner);
}

// The hotel pays prestige and returns before the bank is looked at, so a full bank does not hold
// its bonus back.
void payOutBonus(World& world, const Id& owner, int building) {
    if (building == BuildingTypes::HOTEL)
        return grant(world, owner, ResourceTypes::PRESTIGE,
                     effectOf(world, owner, building, EffectTypes::INCOME_POINTS), {BalanceType::BUILDINGS});
    require(!isBankFull(world, owner), "the bank is full");
    // The hotel's effect raises the money of the other buildings. An effect of 15 turns 2000 into
    // 2000 * 115 / 100 = 2300, with any fraction dropped. The 64-bit type keeps the product from
    // overflowing before the division.
    const std::int64_t percent = 100 + effectOf(world, owner, BuildingTypes::HOTEL, EffectTypes::INCOME_BONUS);
    earn(world, owner, effectOf(world, owner, building, EffectTypes::INCOME_MONEY) * percent / 100,
         {BalanceType::BUILDINGS});
}

} // namespace

// The alarm has gone off, so unlike endUpgrade this has no alarm to cancel.
ON_ALARM(finishBuildingUpgrade) {
    // The conversion stops at the slash, so only the building's number is read.
    const int building = std::stoi(key);
    const Id owner = key.substr(key.find('/') + 1);
    world.edit<StationWork>(owner).upgrades.erase(building);
    raiseBuilding(world, owner, building);
}

// Each building goes through visitedBuilding, so listing one's own station also brings the
// research up to date.
SERVER_FUNCTION(Building, getBuildings) {
    Value records = Value::list();
    for (int building = BuildingTypes::ENGINE_HOUSE; building < BuildingTypes::LOTTERY; ++building)
        records.push(visitedBuilding(world, call, building));
    return records;
}

SERVER_FUNCTION(Building, getBuilding) {
    return visitedBuilding(world, call, buildingParameter(call[1]));
}

// All conditions are checked before anything is paid or a coupon is used.
SERVER_FUNCTION(Building, build) {
    const Id& owner = call.playerId();
    const int building = buildingParameter(call[0]);
    auto& upgrades = world.edit<StationWork>(owner).upgrades;
    require(!upgrades.contains(building), "the building is being upgraded already");
    require(std::ssize(upgrades) < StationRules::MAX_UPGRADES, "all builders are busy");
    require(world.get<Station>(owner).level(building) < world.balancing().maxBuildingLevel(building, world.era()),
            "the building is at its highest level");
    // A builder is free of charge while no other upgrade runs. Each upgrade started beside another
    // costs gold, unless the player has the plus account.
    if (!upgrades.empty() && !hasPremium(world, owner, PaymentAccountTypes::PLUS))
        pay(world, owner, ResourceTypes::PAYMENT, goldPrice(world, owner, "building_two_simultaneously"));

    const Value next = buildingRow(world, owner, building, 1);
    const bool usedCoupon = useCoupon(world, owner, ResourceTypes::COUPON_BUILDING_PRICE_REDUCTION);
    const double discount = workerEffect(world, owner, PersonalityTypes::CHEAPER_BUILDINGS) +
                            (usedCoupon ? world.balancing().constant("coupon_building_price_reduction_percent") : 0);
    // The table's costs may carry either sign, as only their size is used. The worker's and the
    // coupon's discounts are added up and taken off once.
    const int price = reducedBy(std::abs(next["costs"].toInt()), discount);
    pay(world, owner, ResourceTypes::MONEY, price, {BalanceType::BUILDINGS});

    const int yard = effectOf(world, owner, BuildingTypes::CONSTRUCTION_YARD, EffectTypes::BUILD_TIME_BONUS);
    // Here the reductions follow one another, so the workers shorten what the construction yard
    // has left.
    const int seconds = reducedBy(reducedBy(next["buildingTime"].toInt(), yard),
                                  workerEffect(world, owner, PersonalityTypes::FASTER_PRODUCTION_BUILDINGS));
    upgrades[building] = {world.now() + std::max(1, seconds) * SECOND, price, usedCoupon};
    // The alarm uses the stored end, so the time shown to the client and the moment the level
    // rises agree.
    world.setAlarm("finishBuildingUpgrade", upgradeKey(owner, building), upgrades[building].endsAt);
    return buildingRecord(world, owner, building);
}

// The upgrade is ended first, because the gold depends on the seconds it still had to run. A
// coupon replaces the whole price.
SERVER_FUNCTION(Building, instantFinish) {
    const Id& owner = call.playerId();
    const int building = buildingParameter(call[0]);
    const int seconds = world.secondsLeft(endUpgrade(world, owner, building).endsAt);
    const int minimum = static_cast<int>(world.balancing().constant("mtx_instant_minimum"));
    if (!useCoupon(world, owner, ResourceTypes::COUPON_FREE_BUILDING))
        pay(world, owner, ResourceTypes::PAYMENT, StationRules::instantFinishGold(seconds, minimum));
    raiseBuilding(world, owner, building);
    return true;
}

// Only the money and the discount coupon come back. Gold paid to build beside another upgrade is
// not recorded in the entry.
SERVER_FUNCTION(Building, cancel) {
    const BuildingUpgrade upgrade = endUpgrade(world, call.playerId(), buildingParameter(call[0]));
    grant(world, call.playerId(), ResourceTypes::MONEY, upgrade.paid, {BalanceType::BUILDINGS});
    if (upgrade.usedCoupon)
        grant(world, call.playerId(), ResourceTypes::COUPON_BUILDING_PRICE_REDUCTION, 1);
    return true;
}

/// The bonus goes to the station's owner, whoever collects it.
SERVER_FUNCTION(Building, collect) {
    const int building = call[0].integer(BuildingTypes::HOTEL, BuildingTypes::MALL);
    const Id& owner = call.playerAt(1).id;
    if (owner != call.playerId()) {
        // Both players must be in the same association. The test for null keeps two players
        // without one from passing as associates.
        const Association* association = associationOf(world, owner);
        require(association && association == associationOf(world, call.playerId()),
                "only associates collect for each other", Refusal::FORBIDDEN);
        if (world.random().chance(FREE_TICKET_CHANCE))
            grant(world, call.playerId(), ResourceTypes::LOTTERY, 1);
    }
    // The client counts in whole seconds, and may be up to two of them ahead.
    Time& readyAt = world.edit<StationWork>(owner).bonusAt[building];
    require(readyAt <= world.now() + 2 * SECOND, "the bonus is not ready");
    // The payout comes before the new time is set, so a refusal because of a full bank does not
    // start another wait.
    payOutBonus(world, owner, building);
    // The next wait starts at the moment of collection, so time in which a ready bonus lay
    // uncollected is not made up for, unlike with research.
    readyAt = world.now() + bonusCycle(world, owner, building);
    return buildingRecord(world, owner, building);
}

// The answer is true even when no cycle has ended and nothing was granted.
SERVER_FUNCTION(Building, collectResearchOwn) {
    collectResearch(world, call.playerId());
    return true;
}

// This is the same test that payOutBonus makes, so the client can foresee its refusal.
SERVER_FUNCTION(Resource, isLimitReached) {
    return isBankFull(world, call.playerAt(0).id);
}

} // namespace localworld
