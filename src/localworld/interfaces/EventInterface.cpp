#include "enums/vestrel/EventType.h"
#include "localworld/game/Call.h"

namespace localworld {
namespace {

constexpr Time EVENT_ANNOUNCEMENT = HOUR;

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

    Value record(World& world) const {
        return Value::record({{"Id", type},
                              {"Type", type},
                              {"StartTime", world.secondsTo(start(world))},
                              {"Duration", length / SECOND},
                              {"ActivationDelay", EVENT_ANNOUNCEMENT / SECOND}});
    }
};

constexpr RecurringEvent STORM_EVENT{EventType::STORM, 2 * DAY, 5 * HOUR, HOUR};

} // namespace

SERVER_FUNCTION(Event, getAllEvents) {
    return Value::list({STORM_EVENT.record(world).set("Locations", Value::list({idOrNil(call.player().homeTown)}))});
}

} // namespace localworld
