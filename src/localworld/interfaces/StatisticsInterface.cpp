#include "localworld/game/Call.h"
#include "localworld/world/Factories.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Trade.h"

namespace localworld {

SERVER_FUNCTION(Statistics, getFactoryStatistics) {
    Value factories = Value::list();
    for (const Site* site : world.geography().factories()) {
        if (!isWorking(world, *site))
            continue;
        factories.push(Value::record({{"LocationId", site->id},
                                      {"Level", factoryLevel(world, *site)},
                                      {"Investments", totalInvestments(world.get<Factory>(site->id))},
                                      {"Growth", factoryGrowthPoints(world, *site)},
                                      {"WaitTime", waitTime(world, call.playerId(), *site).seconds()}}));
    }
    return factories;
}

} // namespace localworld
