/*
 * Buys, sells, schedules and stores trains for the calling player, and lets trains of other
 * players be read. A purchase runs in a fixed order: the parameters are checked, then tracks,
 * upgrades, room and research, then gold, coupons and money are taken, and only then are the
 * trains added. Buying and museum moves both measure slotUse against the effects of the player's
 * buildings, and both require a city that the player's tracks reach. Schedule, waiting and museum
 * changes fetch their train through ownTrain.
 */
#include "enums/vestrel/ResourceIDs.h"
#include "localworld/game/Call.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Research.h"
#include "localworld/world/Schedules.h"
#include "localworld/world/Station.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/TrainMotion.h"
#include "rules/TrainRules.h"

namespace localworld {
namespace {

constexpr int MAX_ENGINE_ORDER = 100;
constexpr int MAX_SCHEDULE_ROWS = 500;
constexpr int MAX_STOP_WAGGONS = 1000;
// Ten minutes, counted from the moment the train leaves the museum.
constexpr Time BLOCK_AFTER_MUSEUM = 600 * SECOND;

// Turns the client's table into rows that point at each other by index. In a table of three rows
// the first two get 1 and 2 as their next row whatever the client sent, and the third may name END
// or any index up to 2. A next index therefore does not reach past the schedule.
Schedule readSchedule(const Parameter& table) {
    const std::vector<Parameter> rows = table.list(MAX_SCHEDULE_ROWS);
    // An empty table has to be refused here, since the last index would otherwise be -1.
    if (rows.empty())
        table.refuse("a list with a row");
    const int last = static_cast<int>(rows.size()) - 1;
    Schedule schedule;
    for (int index = 0; index <= last; ++index) {
        const Parameter next = rows[index]["NextTarget"];
        ScheduleRow& row = schedule.emplace_back();
        row.place = rows[index]["TargetPosition"].id();
        // The client numbers the way to a parking place carelessly, so only the last row's number counts.
        row.next = index < last ? index + 1 : next.integer(ScheduleRow::END, last);
        // Resources may be left out, and the row then keeps an empty goods map, which makes it a
        // stop without loading or unloading instructions.
        if (const Parameter goods = rows[index]["Resources"]; goods.isGiven()) {
            for (const auto& [good, transfer] : goods.members()) {
                row.goods[good.integer(ResourceIDs::COAL, ResourceIDs::PASSENGERS)] = {
                    transfer["Load"].integer(0, MAX_STOP_WAGGONS), transfer["Unload"].integer(0, MAX_STOP_WAGGONS)};
            }
        }
    }
    return schedule;
}

/// The ids come bare from the money button and as {"id": ...} from the gold button.
std::vector<int> readOrderedUpgrades(const Parameter& list, World& world, const Id& playerId, int engineId) {
    std::vector<int> upgrades;
    for (const Parameter& item : list.list()) {
        // The raw value is inspected first because only a record can be asked for its ID field; a
        // bare number is read directly.
        const int id = (item.unchecked().isRecord() ? item["id"] : item).integer();
        // Three conditions must hold: the upgrade exists, it belongs to this engine, and it was
        // not named earlier in the list. The last one matters because every engine of the order
        // gets the whole list.
        require(world.balancing().upgrades().contains(id) && ItemIds::isUpgradeOfEngine(engineId, id) &&
                    std::ranges::count(upgrades, id) == 0,
                "this upgrade does not fit the engine", Refusal::BAD_PARAMETER);
        require(world.get<Research>(playerId).done.contains(id), "the upgrade is not researched");
        upgrades.push_back(id);
    }
    return upgrades;
}

// Tests two limits, and both must hold. All trains together, those in the museum included, must
// fit the total of the engine house. Those in service are counted in two ways: passenger engines
// by number against the station, others by slots against the engine house. Three freight engines
// of 2 slots need 6 free slots, while three passenger engines need room for 3 at the station, yet
// still take up their slots in the total.
void requireRoomForEngines(World& world, const Id& playerId, const EngineSpec& engine, int amount) {
    const auto limit = [&](int building, int effect) { return effectOf(world, playerId, building, effect); };
    const SlotUse use = slotUse(world, playerId);
    const int slots = engine.slots * amount;
    const bool inHouse = use.total + slots <= limit(BuildingTypes::ENGINE_HOUSE, EffectTypes::MAX_TRAINS_MUSEUM);
    const bool inService =
        engine.carriesPassengers
            ? use.passengerEngines + amount <= limit(BuildingTypes::STATION, EffectTypes::MAX_TRAINS_PERSON)
            : use.active + slots <= limit(BuildingTypes::ENGINE_HOUSE, EffectTypes::MAX_TRAINS);
    require(inHouse && inService, "the player has not enough capacity in storage", Refusal::NO_ROOM_FOR_TRAIN);
}

// Collects the quoted prices and the player's coupon balances into one order, lets priceOfOrder
// split it into coupons and money, and then books the parts. Engines and upgrades are paid
// separately so that each appears under its own balance entry.
void payForEngines(World& world, const Id& playerId, int type, int amount, const std::vector<int>& upgrades) {
    const auto quote = [&](PriceQuote::Item item, int price) {
        return world.raise(PriceQuote{playerId, item, price}).price;
    };
    // The engine price and each upgrade cost are for a single piece; the amount travels beside
    // them, so nothing is multiplied here.
    EngineOrder order{.amount = amount,
                      .enginePrice = quote(PriceQuote::Item::ENGINE, world.balancing().engine(type).price),
                      .trainCoupons = amountOf(world, playerId, ResourceTypes::COUPON_TRAIN),
                      .upgradeCoupons = amountOf(world, playerId, ResourceTypes::UPGRADE_COUPON)};
    for (const int id : upgrades)
        order.upgradeCosts.push_back(quote(PriceQuote::Item::UPGRADE, world.balancing().upgrades().at(id).cost));

    const EngineOrderPrice price = priceOfOrder(order);
    pay(world, playerId, ResourceTypes::COUPON_TRAIN, price.trainCouponsUsed);
    pay(world, playerId, ResourceTypes::UPGRADE_COUPON, price.upgradeCouponsUsed);
    pay(world, playerId, ResourceTypes::MONEY, price.engines, {BalanceType::TRAINS, BalanceSubTypeTrain::TRAINS});
    pay(world, playerId, ResourceTypes::MONEY, price.upgrades, {BalanceType::TRAINS, BalanceSubTypeTrain::UPGRADES});
}

// The caller must check the slots, as this only tests that the train is stored and that the city
// can be reached. The train reappears at the city as its last stop and stays blocked for
// BLOCK_AFTER_MUSEUM.
void bringOutOfMuseum(World& world, Train& train, const Site& city) {
    require(train.inMuseum, "the train is not in the museum");
    require(city.isCity() && connectedSites(world, train.owner).contains(city.id),
            "the player's tracks do not reach this city");
    train.inMuseum = false;
    train.lastStop = city.id;
    train.blockedUntil = world.now() + BLOCK_AFTER_MUSEUM;
}

} // namespace

// Lists the trains of the player named in the parameter, who need not be the caller.
SERVER_FUNCTION(Train, getTrainsOfUser) {
    Value list = Value::list();
    for (const Train* train : trainsOf(world, call.playerAt(0).id))
        list.push(trainRecord(world, *train));
    return list;
}

/// Anybody may look, as the map also shows the trains of a watched player. A train that is gone gives null.
SERVER_FUNCTION(Train, getTrainInfo) {
    const Train* train = world.find<Train>(call[0].id());
    return train ? trainRecord(world, *train) : nullptr;
}

SERVER_FUNCTION(Train, setSchedule) {
    return setSchedule(world, ownTrain(world, call.playerId(), call[0].id()), readSchedule(call[1]));
}

SERVER_FUNCTION(Train, cancelWaitCosts) {
    return goldPrice(world, call.playerId(), "train_cancel_wait");
}

/// False, and free of charge, when the train is not loading any more.
SERVER_FUNCTION(Train, cancelWait) {
    Train& train = ownTrain(world, call.playerId(), call[0].id());
    // A wait can only be cut short if the departure lies after both the present and the end of any
    // block. With a departure in 60 seconds and a block of 90 seconds the answer is false, and no
    // gold is taken.
    if (!train.isRunning() || train.departure <= std::max(world.now(), train.blockedUntil))
        return false;
    pay(world, train.owner, ResourceTypes::PAYMENT, goldPrice(world, train.owner, "train_cancel_wait"));
    endWait(world, train);
    return trainRecord(world, train);
}

SERVER_FUNCTION(Train, sellTrain) {
    sellTrain(world, call.playerId(), call[0].id());
    return true;
}

SERVER_FUNCTION(Train, sellTrains) {
    for (const Parameter& id : call[0].list())
        sellTrain(world, call.playerId(), id.id());
    return true;
}

/// The parameters: the city for the trains that come out, the trains that go in, and those that come out.
SERVER_FUNCTION(Train, moveToFromMuseum) {
    const Id& playerId = call.playerId();
    // Taken before anything moves, because the limits below are judged by comparing the use before
    // and after the whole exchange.
    const SlotUse before = slotUse(world, playerId);
    Value moved = Value::list();
    for (const Parameter& id : call[1].list()) {
        Train& train = ownTrain(world, playerId, id.id());
        // A train is halted before it is marked as stored, so it does not go into the museum while
        // running.
        halt(train);
        train.inMuseum = true;
        moved.push(trainRecord(world, train));
    }
    for (const Parameter& id : call[2].list()) {
        Train& train = ownTrain(world, playerId, id.id());
        bringOutOfMuseum(world, train, world.geography().site(call[0].id()));
        moved.push(trainRecord(world, train));
    }
    // Either side may stay over its limit, as long as the move does not add to it.
    const SlotUse after = slotUse(world, playerId);
    // With a limit of 10, going from 12 to 11 passes although it is still over, going from 12 to
    // 13 is refused, and going from 8 to 10 passes. Checking after both loops lets a full engine
    // house swap one train for another of the same size.
    const auto fits = [&](int used, int usedBefore, int effect) {
        return used <= usedBefore || used <= effectOf(world, playerId, BuildingTypes::ENGINE_HOUSE, effect);
    };
    require(fits(after.active, before.active, EffectTypes::MAX_TRAINS), "the player has not enough capacity in storage",
            Refusal::NO_ROOM_FOR_TRAIN);
    require(fits(after.museum, before.museum, EffectTypes::MAX_TRAINS_MUSEUM),
            "the museum has no room for these trains", Refusal::NO_ROOM_FOR_TRAIN);
    return moved;
}

/// The parameters: amount, skin id, upgrades, city, and whether gold stands in for the research.
SERVER_FUNCTION(Train, buy) {
    const Id& playerId = call.playerId();
    const int amount = call[0].integer(1, MAX_ENGINE_ORDER);
    const int type = call[1].integer();
    // The client orders by skin. Research and upgrades are looked up by engine id, while price,
    // slots and the new train use the skin's own id.
    const int engineId = ItemIds::getTrainIdBySkinID(type);
    const Site& city = world.geography().site(call[3].id());
    require(world.balancing().engines().contains(engineId) && !ItemIds::isBonusTrain(type),
            "no such engine is for sale", Refusal::BAD_PARAMETER);
    require(ownsSkin(world, playerId, type), "the player does not own this skin", Refusal::FORBIDDEN);
    require(city.isCity() && connectedSites(world, playerId).contains(city.id),
            "the player's tracks do not reach this city");
    const std::vector<int> upgrades = readOrderedUpgrades(call[2], world, playerId, engineId);
    requireRoomForEngines(world, playerId, world.balancing().engine(type), amount);

    // An engine that is not researched can still be bought if the caller agrees to pay gold, its
    // era has been reached and the engine before it is researched. The gold is due for every
    // engine, so an order of 3 costs three times the price, on top of the normal payment below.
    if (!world.get<Research>(playerId).done.contains(engineId)) {
        require(call[4].flag() && ItemIds::getEra(type) <= world.era() &&
                    isPreviousEngineResearched(world, playerId, engineId),
                "the engine is not researched");
        pay(world, playerId, ResourceTypes::PAYMENT, amount * goldPrice(world, playerId, "train_buy_next"));
    }
    payForEngines(world, playerId, type, amount, upgrades);

    Value bought = Value::list();
    for (int number = 0; number < amount; ++number) {
        Train& train = addTrain(world, playerId, type, city.id);
        // Set before the record is made, so that the client's answer already shows the upgrades.
        train.upgrades = upgrades;
        bought.push(trainRecord(world, train));
    }
    return bought;
}

} // namespace localworld
