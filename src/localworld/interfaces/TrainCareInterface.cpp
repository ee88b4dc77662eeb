/*
 * Services, boosts, renames and upgrades trains, each looked up through ownTrain for the calling
 * player before it is changed. Prices for servicing and upgrades are raised on the world as a
 * PriceQuote, and the price that comes back is the one charged. The quoted repair costs and the
 * paid ones both come from repairCostOf, and the two kinds of timed help share buyHelp, which
 * differs only by the TimedHelp it is given.
 */
#include "base/Numbers.h"
#include "enums/vestrel/PersonalityTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Trains.h"
#include "localworld/world/Workers.h"
#include "rules/TrainRules.h"

#include <cmath>

namespace localworld {
namespace {

constexpr Time BOOST_DURATION = HOUR;
constexpr double AS_NEW = 100;
constexpr int MIN_TRAIN_NAME = 3;
constexpr int MAX_TRAIN_NAME = 13;

// The condition is rounded up to a whole number before pricing, so 72.3 is priced as 73. The
// worker effect is a percentage: a cost of 1000 with a discount of 15 goes into the quote as 850.
int repairCostOf(World& world, const Train& train) {
    const double cost = serviceCost(world.balancing().engine(train.type).price, toInt32(std::ceil(train.condition)),
                                    world.balancing().constant("train_maintenance_price_factor"));
    const int discount = workerEffect(world, train.owner, PersonalityTypes::CHEAPER_MAINTENANCE);
    return world.raise(PriceQuote{train.owner, PriceQuote::Item::SERVICE, toInt32(cost * (100 - discount) / 100)})
        .price;
}

void service(World& world, Train& train) {
    // The payment has to come before the condition is reset, because repairCostOf reads the
    // condition; the other way round each service would be priced as for a train at 100.
    pay(world, train.owner, ResourceTypes::MONEY, repairCostOf(world, train),
        {BalanceType::TRAINS, BalanceSubTypeTrain::SERVICING});
    train.condition = AS_NEW;
}

/// What a coupon or gold buys a train for a while.
struct TimedHelp {
    int coupon;
    const char* goldAction;
    // Points to the Train field that holds the end time, so that buyHelp can extend boostUntil or
    // mechanicUntil with the same code.
    Time Train::*until;
    Time duration;
};

Value buyHelp(World& world, const Id& playerId, const Parameter& trainIds, const TimedHelp& help) {
    Value records = Value::list();
    for (const Parameter& id : trainIds.list()) {
        Train& train = ownTrain(world, playerId, id.id());
        require(!train.inMuseum, "the train is in the museum");
        // Settled train by train, so one list can be paid partly with coupons and partly with
        // gold.
        if (!useCoupon(world, playerId, help.coupon))
            pay(world, playerId, ResourceTypes::PAYMENT, goldPrice(world, playerId, help.goldAction));
        // Time still left is kept: a boost with 30 minutes to run ends in 90 minutes after another
        // hour is bought, while one that has run out ends an hour from now.
        train.*help.until = std::max(train.*help.until, world.now()) + help.duration;
        records.push(trainRecord(world, train));
    }
    return records;
}

} // namespace

SERVER_FUNCTION(Train, getRepairCosts) {
    Value costs = Value::record();
    for (const Parameter& id : call[0].list())
        costs.set(id.id(), repairCostOf(world, ownTrain(world, call.playerId(), id.id())));
    return costs;
}

SERVER_FUNCTION(Train, repair) {
    service(world, ownTrain(world, call.playerId(), call[0].id()));
    return true;
}

/// Costs the gold on top of the money of each service.
SERVER_FUNCTION(Train, repairAll) {
    const Id& playerId = call.playerId();
    // Charged once before the loop, however many trains follow.
    pay(world, playerId, ResourceTypes::PAYMENT, goldPrice(world, playerId, "train_maintenance_all"));
    Value records = Value::list();
    for (const Train* owned : trainsOf(world, playerId)) {
        Train& train = ownTrain(world, playerId, owned->id);
        service(world, train);
        records.push(trainRecord(world, train));
    }
    return Value::record({{"TrainInfo", records}, {"AllTrainsRepaired", true}});
}

/// Services the trains of the list for money, all or none.
SERVER_FUNCTION(Train, repairPlusAcc) {
    for (const Parameter& id : call[0].list()) {
        Train& train = ownTrain(world, call.playerId(), id.id());
        // Trains already at 100 cost nothing here, and a train listed twice is paid for once, as
        // the first pass restores it.
        if (train.condition < AS_NEW)
            service(world, train);
    }
    return Value::record({{"TrainRepaired", true}});
}

SERVER_FUNCTION(Train, buyBoosts) {
    return buyHelp(world, call.playerId(), call[0],
                   {ResourceTypes::COUPON_BOOST, "train_boost", &Train::boostUntil, BOOST_DURATION});
}

SERVER_FUNCTION(Train, buyMechanics) {
    // The constant counts hours: a value of 24 would last a day.
    const Time duration = toInt32(world.balancing().constant("mtx_mechanic_duration")) * HOUR;
    return buyHelp(world, call.playerId(), call[0],
                   {ResourceTypes::COUPON_MECHANIC, "train_mechanic", &Train::mechanicUntil, duration});
}

SERVER_FUNCTION(Train, rename) {
    ownTrain(world, call.playerId(), call[0].id()).name = call[1].text(MIN_TRAIN_NAME, MAX_TRAIN_NAME);
    return true;
}

/// Each upgrade is {ID, isFree}; a coupon pays for a free one.
SERVER_FUNCTION(Train, addUpgrades) {
    Train& train = ownTrain(world, call.playerId(), call[0].id());
    for (const Parameter& upgrade : call[1].list()) {
        const int id = upgrade["ID"].integer();
        require(world.balancing().upgrades().contains(id) && ItemIds::isTechForTrain(train.type, id),
                "this upgrade does not fit the engine", Refusal::BAD_PARAMETER);
        require(world.get<Research>(train.owner).done.contains(id), "the upgrade is not researched");
        // Each upgrade is appended before the next one is checked, so this also refuses an id that
        // appears twice in the same call.
        require(std::ranges::count(train.upgrades, id) == 0, "the upgrade is installed already");
        if (upgrade["isFree"].flag()) {
            pay(world, train.owner, ResourceTypes::UPGRADE_COUPON, 1);
        } else {
            const int cost = world.balancing().upgrades().at(id).cost;
            pay(world, train.owner, ResourceTypes::MONEY,
                world.raise(PriceQuote{train.owner, PriceQuote::Item::UPGRADE, cost}).price,
                {BalanceType::TRAINS, BalanceSubTypeTrain::UPGRADES});
        }
        train.upgrades.push_back(id);
    }
    return true;
}

} // namespace localworld
