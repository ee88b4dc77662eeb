#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"

namespace localworld {

SERVER_FUNCTION(Era, getEraInfos) {
    const int era = world.era();
    const Time start = world.eraStart(era);
    // The time after the last era has no end, but the client asks again when the remaining time is up.
    const bool over = era >= world.balancing().eraCount();
    const Time end = over ? world.now() + DAY : world.eraStart(era + 1);
    return Value::record({{"Era", era},
                          {"EraPercentage", over ? 100.0 : 100.0 * (world.now() - start) / (end - start)},
                          {"RemainingDuration", world.secondsTo(end)},
                          {"RunningSince", -world.secondsTo(start)}});
}

} // namespace localworld
