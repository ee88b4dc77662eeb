#pragma once

#include "region/tracks/Rail.h"

#include <vector>

/// Routes through the running game's network, as the schedule screens need them.
class TrainScheduleUtils final {
public:
    TrainScheduleUtils() = delete;

    /// See `Pathfinder::findPath`.
    static std::vector<std::string> findPath(const std::string& origin, const std::string& destination,
                                             int state = TrackStates::STATE_OWNED);
    /// The length of that route in tiles: each leg counts its track tiles and its two ends. 0 without a route.
    static int findWay(const std::string& startID, const std::string& endID, int state = TrackStates::STATE_OWNED);
};
