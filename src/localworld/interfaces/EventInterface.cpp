#include "base/Numbers.h"
#include "enums/vestrel/EventEffects.h"
#include "enums/vestrel/EventType.h"
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Ledger.h"
#include "rules/TrainRules.h"

#include <algorithm>

namespace localworld {
namespace {

constexpr Time EVENT_ANNOUNCEMENT = HOUR;
/// Of its capacity, what a factory on strike still makes, in percent.
constexpr int STRIKE_CAPACITY = 50;
constexpr double OVERTIME_FACTOR = 2;
/// Finishing a track with gold, which the gold discount lowers.
constexpr int GOLD_SALE_ACTION = 6;
constexpr const char* GOLD_SALE_COST = "rail_finish";
constexpr double GOLD_SALE_DISCOUNT = 0.25;

/// An event that comes round at a fixed beat of the world's age, so nothing about it is stored.
struct RecurringEvent {
    int type;
    Time period;
    Time offset;
    Time length;

    /// Of the one that runs, or else of the next.
    Time start(World& world) const {
        const Time inThisPeriod = world.now() - (world.now() - world.startedAt()) % period + offset;
        return inThisPeriod + length > world.now() ? inThisPeriod : inThisPeriod + period;
    }

    /// Counts the times it has come, from 0.
    std::int64_t round(World& world) const { return (start(world) - world.startedAt()) / period; }

    bool isRunning(World& world) const { return start(world) <= world.now(); }

    Value record(World& world) const {
        return Value::record({{"Id", std::to_string(type) + "-" + std::to_string(round(world))},
                              {"Type", type},
                              {"StartTime", world.secondsTo(start(world))},
                              {"Duration", length / SECOND},
                              {"ActivationDelay", EVENT_ANNOUNCEMENT / SECOND}});
    }
};

// A newcomer meets most of them in the world's sixth hour, and later they come round at different beats.
constexpr RecurringEvent STORM_EVENT{EventType::STORM, 2 * DAY, 5 * HOUR, HOUR};
constexpr RecurringEvent OVERTIME_EVENT{EventType::OVERTIME, DAY, 2 * HOUR, 4 * HOUR};
constexpr RecurringEvent STRIKE_EVENT{EventType::STRIKE, 2 * DAY, 6 * HOUR, 3 * HOUR};
constexpr RecurringEvent ENGINE_SALE{EventType::CHEAP_TRAINS, 3 * DAY, 4 * HOUR, 6 * HOUR};
constexpr RecurringEvent SERVICE_SALE{EventType::CHEAP_REPAIR, 3 * DAY, 5 * HOUR, 4 * HOUR};
constexpr RecurringEvent GOLD_SALE{EventType::CHEAP_MTX_PAYMENT, 3 * DAY, 3 * HOUR, 4 * HOUR};

/// The goods of the factories that work in this era, which overtime and strikes take in turn.
std::vector<int> workingGoods(World& world) {
    std::vector<int> goods;
    for (const Site* factory : world.geography().factories()) {
        if (isWorking(world, *factory) && std::ranges::count(goods, factory->good) == 0)
            goods.push_back(factory->good);
    }
    std::ranges::sort(goods);
    return goods;
}

/// 0 when no factory works.
int goodOf(World& world, const RecurringEvent& event, std::int64_t shift = 0) {
    const std::vector<int> goods = workingGoods(world);
    return goods.empty() ? 0 : goods[static_cast<size_t>((event.round(world) + shift) % std::ssize(goods))];
}

/// So that a strike does not hit the goods of the last overtime.
constexpr std::int64_t STRIKE_SHIFT = 3;

int discounted(int price, double percent) {
    return toInt32(price - price * percent / 100);
}

} // namespace

SERVER_FUNCTION(Event, getAllEvents) {
    Value events =
        Value::list({STORM_EVENT.record(world).set("Locations", Value::list({idOrNil(call.player().homeTown)}))});
    if (const int good = goodOf(world, OVERTIME_EVENT))
        events.push(OVERTIME_EVENT.record(world).set("Resources", Value::list({good})));
    if (const int good = goodOf(world, STRIKE_EVENT, STRIKE_SHIFT))
        events.push(STRIKE_EVENT.record(world)
                        .set("Resources", Value::list({good}))
                        .set("Effects", Value::record({{EventEffects::CapacityFactor, STRIKE_CAPACITY}})));
    events.push(ENGINE_SALE.record(world));
    events.push(SERVICE_SALE.record(world));
    events.push(GOLD_SALE.record(world).set("Effects", Value::record({{GOLD_SALE_ACTION, GOLD_SALE_DISCOUNT}})));
    return events;
}

ON_EVENT(OutputWanted, applyOvertimeAndStrikes) {
    if (OVERTIME_EVENT.isRunning(world) && goodOf(world, OVERTIME_EVENT) == event.site.good)
        event.factor *= OVERTIME_FACTOR;
    if (STRIKE_EVENT.isRunning(world) && goodOf(world, STRIKE_EVENT, STRIKE_SHIFT) == event.site.good)
        event.factor *= STRIKE_CAPACITY / 100.0;
}

ON_EVENT(PriceQuote, applyEventDiscounts) {
    if (event.item == PriceQuote::Item::ENGINE && ENGINE_SALE.isRunning(world))
        event.price = reducedEnginePrice(event.price, world.balancing().constant("event_cheap_trains_effect"));
    else if (event.item == PriceQuote::Item::SERVICE && SERVICE_SALE.isRunning(world))
        event.price = discounted(event.price, world.balancing().constant("event_cheap_repair_effect"));
    else if (event.item == PriceQuote::Item::GOLD_ACTION && event.action == GOLD_SALE_COST &&
             GOLD_SALE.isRunning(world))
        event.price = discounted(event.price, GOLD_SALE_DISCOUNT * 100);
}

} // namespace localworld
