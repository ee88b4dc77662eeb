/*
 * Joins a lead-in and a loop of stops into one table of places, in which each row names the index
 * of the row that follows. The last row points back to the first stop, so the lead-in is not
 * repeated.
 */
#include "manager/train/ScheduleTable.h"

#include "enums/vestrel/ResourceIDs.h"

#include <algorithm>

namespace {

void appendPlacesBefore(const std::string& target, ScheduleRows& table, const PathSearch& findPath) {
    const std::vector<std::string> path = findPath(table.back().targetPosition, target);
    // Skips both ends, since the start is already the last row and the target is either added by
    // the caller or is where the loop begins. An empty path adds nothing.
    for (std::size_t step = 1; step + 1 < path.size(); ++step)
        table.push_back({.targetPosition = path[step]});
}

void capPassengers(ScheduleRow& row, int maxWaggons) {
    const auto found = row.resources.find(ResourceIDs::PASSENGERS);
    if (found == row.resources.end())
        return;
    ScheduleRow::Transfer& passengers = found->second;
    passengers = {std::min(std::abs(passengers.load), maxWaggons), std::min(std::abs(passengers.unload), maxWaggons)};
}

} // namespace

ScheduleRows buildScheduleTable(ScheduleRows leadIn, const ScheduleRows& stops, int maxWaggons,
                                const PathSearch& findPath) {
    ScheduleRows table = std::move(leadIn);
    int loopStart = ScheduleRow::END;
    for (const ScheduleRow& stop : stops) {
        appendPlacesBefore(stop.targetPosition, table, findPath);
        // Taken after the way to the first stop is added, so that way runs only once.
        if (loopStart == ScheduleRow::END)
            loopStart = int(table.size());
        table.push_back(stop);
    }
    if (!stops.empty())
        appendPlacesBefore(stops.front().targetPosition, table, findPath);

    int next = 0;
    for (ScheduleRow& row : table) {
        row.nextTarget = ++next;
        capPassengers(row, maxWaggons);
    }
    // With lead-in A, stops C and D, and B lying only between A and C, the rows A, B, C, D point
    // to 1, 2, 3 and 2. Without stops the last row gets `END`.
    table.back().nextTarget = loopStart;
    return table;
}
