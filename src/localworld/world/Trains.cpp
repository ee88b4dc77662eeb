/*
 * Keeps the trains' records and answers questions about them: which a player owns, what their
 * engines can do, which slots and waggons they take, and how the client sees them. Engine values,
 * slot use and free waggons are worked out from the records at each call, not stored, so selling
 * or halting a train needs no bookkeeping here. Changes by a player go through a check of
 * ownership that hands out the writable record.
 */
#include "localworld/world/Trains.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/UpgradeTypes.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Rivals.h"
#include "rules/ItemIds.h"
#include "rules/TrainRules.h"

#include <cmath>

namespace localworld {
namespace {

Value scheduleRecord(const Schedule& schedule) {
    // The lists start as null and stay so if there is nothing to add, as for a parked train's
    // schedule.
    Value rows = nullptr;
    for (const ScheduleRow& row : schedule) {
        Value goods = nullptr;
        for (const auto& [good, transfer] : row.goods)
            goods.set(good, Value::record({{"Load", transfer.load}, {"Unload", transfer.unload}}));
        rows.push(Value::record({{"TargetPosition", row.place}, {"Resources", goods}, {"NextTarget", row.next}}));
    }
    return rows;
}

std::int64_t revenueOfLastHour(World& world, const Train& train) {
    std::int64_t sum = 0;
    for (const Earning& earning : train.lastHour)
        sum += earning.time > world.now() - HOUR ? earning.amount : 0;
    return sum;
}

Value describeTrain(World& world, const Train& train) {
    // The engine with its upgrades but without `EngineTuning`; a running train's speed is the one
    // that `startLeg` stored.
    const EngineSpec engine = engineOf(world, train);
    const bool running = train.isRunning();
    const double speed = running ? train.speed : engine.speed / KMH_PER_MPS;
    // Unlike `secondsTo` this keeps fractions: a departure 1500 ms ago is -1.5, not -1.
    const auto exactSecondsTo = [&](Time moment) {
        return running ? static_cast<double>(moment - world.now()) / SECOND : 0;
    };
    // The day's revenue is shown only if it was noted today, since the stored sum outlives
    // midnight until the next earning. The condition is rounded up, so 69.1 reads 70.
    return Value::record({
        {"Id", train.id},
        {"Type", train.type},
        {"Name", train.name},
        {"UpgradeIds", Value::listOf(train.upgrades)},
        {"IsInMuseum", train.inMuseum},
        {"BlockedTill", world.secondsLeft(train.blockedUntil)},
        {"Boni", Value::list({world.secondsLeft(train.mechanicUntil), world.secondsLeft(train.boostUntil)})},
        {"Schedule", scheduleRecord(train.schedule)},
        {"Next", train.next},
        {"LastStop", train.lastStop},
        {"NextStop", running ? train.schedule[train.next].place : NIL_GUID},
        {"StartTime", exactSecondsTo(train.departure)},
        {"ArrivalTime", exactSecondsTo(train.arrival)},
        {"Speed", speed},
        {"AccelerationTime", speed * KMH_PER_MPS / engine.acceleration},
        {"RevenueLastHour", revenueOfLastHour(world, train)},
        {"RevenueToday", train.revenueDay == world.day() ? train.revenueOfDay : 0},
        {"Reliability", std::ceil(train.condition)},
        {"BoughtTime", world.secondsTo(train.boughtAt)},
    });
}

} // namespace

Train& addTrain(World& world, const Id& owner, int type, const Id& city) {
    const Id id = world.newId();
    return world.edit<Train>(id) = {.id = id, .owner = owner, .type = type, .boughtAt = world.now(), .lastStop = city};
}

void sellTrain(World& world, const Id& playerId, const Id& trainId) {
    // The price is that of the bare engine type, without upgrades. `ownTrain` refuses a stranger's
    // train here, before anything is paid.
    const int price = world.balancing().engine(ownTrain(world, playerId, trainId).type).price;
    grant(world, playerId, ResourceTypes::MONEY,
          static_cast<int>(price * world.balancing().constant("train_system_sell_price_percent")),
          {BalanceType::TRAINS, BalanceSubTypeTrain::TRAINS});
    world.erase<Train>(trainId);
}

Train& ownTrain(World& world, const Id& playerId, const Id& trainId) {
    // Ownership is checked on the read-only record, so a refused call has not touched the train
    // for writing.
    require(world.get<Train>(trainId).owner == playerId, "the player has no such train", Refusal::FORBIDDEN);
    return world.edit<Train>(trainId);
}

std::vector<const Train*> trainsOf(World& world, const Id& playerId) {
    std::vector<const Train*> trains;
    for (const auto& [id, train] : world.all<Train>()) {
        if (train.owner == playerId)
            trains.push_back(&train);
    }
    // Stable, so trains bought at the same moment keep the store's order.
    std::ranges::stable_sort(trains, {}, &Train::boughtAt);
    return trains;
}

EngineSpec engineOf(World& world, const Train& train) {
    // A copy, so the upgrades add to this train's values and leave the shared table as it is.
    // Upgrades of one type add up: effects of 2 and 3 turn 10 waggons into 15.
    EngineSpec engine = world.balancing().engine(train.type);
    for (const int id : train.upgrades) {
        const UpgradeSpec& upgrade = world.balancing().upgrades().at(id);
        switch (upgrade.type) {
        case UpgradeTypes::POWER:
            engine.waggons += upgrade.effect;
            break;
        case UpgradeTypes::SPEED:
            engine.speed += upgrade.effect;
            break;
        case UpgradeTypes::RELIABILITY:
            engine.endurance += upgrade.effect;
            break;
        case UpgradeTypes::ACCELERATION:
            engine.acceleration += upgrade.effect;
            break;
        }
    }
    return engine;
}

SlotUse slotUse(World& world, const Id& playerId) {
    SlotUse use;
    for (const Train* train : trainsOf(world, playerId)) {
        const EngineSpec& engine = world.balancing().engine(train->type);
        // Must stand before the skip below, because bonus engines count in the museum.
        use.museum += train->inMuseum ? engine.slots : 0;
        if (ItemIds::isBonusTrain(train->type))
            continue;
        // An engine of 2 slots in the museum adds 2 to `total` and 0 to `active`; outside it adds
        // 2 to both.
        use.total += engine.slots;
        use.active += train->inMuseum ? 0 : engine.slots;
        use.passengerEngines += engine.carriesPassengers ? 1 : 0;
    }
    return use;
}

int freeWaggons(World& world, const Id& playerId, int good) {
    const auto countIn = [good](const std::map<int, int>& waggons) {
        return waggons.contains(good) ? waggons.at(good) : 0;
    };
    // With 10 waggons owned and trains that keep 4 and 3 of them, 3 are free. A good that is
    // missing from a map counts as 0.
    int free = countIn(world.get<WaggonStock>(playerId).owned);
    for (const Train* train : trainsOf(world, playerId))
        free -= countIn(train->waggons);
    return free;
}

Value trainRecord(World& world, const Train& train) {
    // A rival's train is described from an estimate of its present state, as no arrivals are
    // replayed for it.
    return train.estimated ? describeTrain(world, estimateRivalTrain(world, train)) : describeTrain(world, train);
}

} // namespace localworld
