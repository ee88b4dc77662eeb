#pragma once

#include "region/trains/ScheduleRow.h"

#include <functional>

/// The places from one location to another, both included; empty when there is no way.
using PathSearch = std::function<std::vector<std::string>(const std::string& from, const std::string& to)>;

/// The table by which the server runs a train: `leadIn`, which is not empty and runs once, and then the loop through
/// `stops` with every place in between. Passengers are capped at `maxWaggons`.
ScheduleRows buildScheduleTable(ScheduleRows leadIn, const ScheduleRows& stops, int maxWaggons,
                                const PathSearch& findPath);
