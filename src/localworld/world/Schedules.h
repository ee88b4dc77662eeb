#pragma once

#include "localworld/world/Geography.h"
#include "localworld/world/Trains.h"

namespace localworld {

/// The answers of `Train.setSchedule`.
enum class ScheduleVerdict {
    ACCEPTED = 1,
    GOOD_NOT_ACCEPTED = -2,
    NOT_CONNECTED = -3,
    UNBALANCED = -4,
    TOO_FEW_WAGGONS = -6,
    OUT_OF_REACH = -7,
    IN_MUSEUM = -9,
};

/// Checks the schedule and, if it passes, lets the train run it. Each row must lead to the one after it, and the last
/// back to any row or to `END`. A train that is not at the first row's place finds its own way there.
ScheduleVerdict setSchedule(World& world, Train& train, Schedule schedule);

/// A loop along the path and back that takes a good from its first place to its last; passengers travel both ways.
Schedule shuttleSchedule(const Path& path, int good, int waggons);

} // namespace localworld
