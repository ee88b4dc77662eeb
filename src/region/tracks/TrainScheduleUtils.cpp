/*
 * Asks the running game's pathfinder for a route and adds up the lengths of its legs.
 */
#include "region/tracks/TrainScheduleUtils.h"

#include "manager/core/Core.h"
#include "region/tracks/Pathfinder.h"
#include "region/tracks/TrackList.h"
#include "region/tracks/TrackManager.h"
#include "rules/TrainRules.h"

std::vector<std::string> TrainScheduleUtils::findPath(const std::string& origin, const std::string& destination,
                                                      int state) {
    return core()->pathfinder()->findPath(origin, destination, state);
}

int TrainScheduleUtils::findWay(const std::string& startID, const std::string& endID, int state) {
    const auto route = findPath(startID, endID, state);
    int tiles = 0;
    for (std::size_t stop = 1; stop < route.size(); ++stop) {
        // Stops without a direct connection add nothing. Legs of 4 and 6 tiles give 10 plus twice
        // `END_TILES_PER_LEG`; a route of fewer than two stops gives 0.
        if (const auto leg = core()->trackManager()->getConnection(route[stop - 1], route[stop]))
            tiles += leg->getLength() + END_TILES_PER_LEG;
    }
    return tiles;
}
