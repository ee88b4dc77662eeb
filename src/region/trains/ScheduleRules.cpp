/*
 * Works out from a schedule and the train's place in it what is still to run, what is on board,
 * where the train gets empty and which waggons to draw. `splitSchedule` comes first: it parts the
 * rows into those before the loop and the loop itself, and the other functions each take one of
 * these parts. The emptying routes work on their own copy of the load and unload from it stop by
 * stop.
 */
#include "region/trains/ScheduleRules.h"

#include "enums/vestrel/ResourceIDs.h"

#include <algorithm>
#include <span>

namespace {

constexpr int UNITS_PER_WAGGON = 2;

bool movesGoods(const ScheduleRow::Transfer& transfer) {
    return transfer.load != 0 || transfer.unload != 0;
}

bool isEmptyLoad(const GoodAmounts& load) {
    // An entry of zero counts as nothing, which matters because `carried[good]` adds such entries.
    // An empty map is an empty load too.
    return std::ranges::all_of(load, [](const auto& entry) { return entry.second == 0; });
}

ScheduleRows::const_iterator findServedRow(const ScheduleRows& rows, const SchedulePlace& place) {
    // The location alone would not do, since a loop may call at the same place more than once with
    // different rows to follow.
    return std::ranges::find_if(rows, [&](const ScheduleRow& row) { return place.isAt(row); });
}

/// Goods that are unloaded before any are loaded must be on board already.
GoodAmounts loadBeforeLoop(const ScheduleRows& toCircle) {
    GoodAmounts load;
    for (const ScheduleRow& row : toCircle) {
        for (const auto& [good, transfer] : row.resources) {
            // Goods that do not move get no entry, so the result is empty only if no row moves
            // anything. `splitSchedule` relies on that.
            if (transfer.load <= 0 && transfer.unload <= 0)
                continue;
            int& carried = load[good];
            // A row that unloads 4 of a good not yet counted leaves 4 here. A row that loads 6
            // gives 6, and a later one that unloads 6 brings it back to 0.
            carried = std::max(0, carried == 0 ? transfer.unload : carried - transfer.unload) + transfer.load;
        }
    }
    return load;
}

// Replays the served rows from an empty train. Unloading more than is there stops at 0, so
// unloading 4 and then loading 6 gives 6.
GoodAmounts loadAfter(std::span<const ScheduleRow> served) {
    GoodAmounts load;
    for (const ScheduleRow& row : served) {
        for (const auto& [good, transfer] : row.resources) {
            if (movesGoods(transfer))
                load[good] = std::max(0, load[good] - transfer.unload) + transfer.load;
        }
    }
    return load;
}

void countPassengersAhead(std::span<const ScheduleRow> ahead, GoodAmounts& load) {
    for (const ScheduleRow& row : ahead) {
        // Takes the moving good with the lowest id in each row. Its unload replaces the amount
        // counted so far, so of several rows with the same good the last one decides.
        const auto first =
            std::ranges::find_if(row.resources, [](const auto& entry) { return movesGoods(entry.second); });
        if (first != row.resources.end())
            load[first->first] = first->second.unload;
    }
}

ScheduleRow& appendStop(ScheduleRows& route, const ScheduleRow& row) {
    // The size is read before the row is added, so the first stop leads to 1. The last stop also
    // leads on, to an index one past the end. The returned reference holds only until the next
    // stop is appended.
    route.push_back({.targetPosition = row.targetPosition, .nextTarget = int(route.size()) + 1});
    return route.back();
}

void takeOff(int& carried, int unload) {
    carried = std::max(0, carried - unload);
}

void appendPassengerStops(std::span<const ScheduleRow> rows, GoodAmounts& carried, ScheduleRows& route) {
    for (const ScheduleRow& row : rows) {
        ScheduleRow& stop = appendStop(route, row);
        // Unloading is counted at each row, but only the stop where the train gets empty shows an
        // unload; those before it are passed without one.
        for (const auto& [good, transfer] : row.resources)
            takeOff(carried[good], transfer.unload);
        if (!isEmptyLoad(carried))
            continue;
        if (const auto passengers = row.resources.find(ResourceIDs::PASSENGERS); passengers != row.resources.end())
            stop.resources[ResourceIDs::PASSENGERS].unload = passengers->second.unload;
        return;
    }
}

void appendWaggons(std::vector<int>& waggons, int good, int units) {
    // An odd unit takes a waggon of its own: 3 units give two waggons. Zero or less gives none.
    for (; units > 0; units -= UNITS_PER_WAGGON)
        waggons.push_back(good);
}

} // namespace

SplitSchedule splitSchedule(const ScheduleRows& rows, const SchedulePlace& place, bool carriesPassengers) {
    if (rows.empty())
        return {};
    const int count = int(rows.size());
    const bool isOneWay = rows.back().nextTarget == ScheduleRow::END;
    // The last row leads back to where the loop starts. With 5 rows and a last `nextTarget` of 2,
    // rows 2 to 4 are the loop. `END` needs its own case, as clamping -1 to 0 would make the whole
    // trip a loop.
    const int loopStart = isOneWay ? count : std::clamp(rows.back().nextTarget, 0, count);

    SplitSchedule split;
    // Once `next` lies in the loop, the clamp makes this range empty.
    split.toCircle.assign(rows.begin() + std::clamp(place.next, 0, loopStart), rows.begin() + loopStart);
    split.loop.assign(rows.begin() + loopStart, rows.end());

    const auto served = findServedRow(split.loop, place);
    // Without a served row this is the end of the loop, so the load is taken from one whole round
    // and no row counts as ahead.
    const auto ahead = served == split.loop.cend() ? served : served + 1;
    split.load = loadBeforeLoop(split.toCircle);
    if (split.load.empty())
        split.load = loadAfter({split.loop.cbegin(), ahead});
    if (carriesPassengers)
        countPassengersAhead({ahead, split.loop.cend()}, split.load);
    return split;
}

ScheduleRows emptyingRouteBeforeLoop(const ScheduleRows& toCircle, GoodAmounts carried) {
    ScheduleRows route;
    for (const ScheduleRow& row : toCircle) {
        ScheduleRow& stop = appendStop(route, row);
        for (const auto& [good, transfer] : row.resources) {
            if (transfer.unload > 0) {
                takeOff(carried[good], transfer.unload);
                stop.resources[good].unload = transfer.unload;
            }
        }
        // Checked after the stop is added, so the stop that empties the train belongs to the
        // route. With 6 on board and rows unloading 2, 4 and 3, the route has two stops.
        if (isEmptyLoad(carried))
            break;
    }
    return route;
}

ScheduleRows emptyingRouteInLoop(const ScheduleRows& loop, const SchedulePlace& place, GoodAmounts carried,
                                 bool carriesPassengers) {
    const auto served = findServedRow(loop, place);
    if (served == loop.end())
        return {};
    ScheduleRows route;
    // Checked before each row, so a train that is empty already gets no stops.
    for (auto row = served + 1; row != loop.end() && !isEmptyLoad(carried); ++row) {
        ScheduleRow& stop = appendStop(route, *row);
        for (const auto& [good, transfer] : row->resources) {
            if (transfer.unload > 0 && carried[good] > 0) {
                takeOff(carried[good], transfer.unload);
                stop.resources[good].unload = transfer.unload;
            }
        }
    }
    // Goes on from the start of the loop up to, but without, the served row.
    if (carriesPassengers && !isEmptyLoad(carried))
        appendPassengerStops({loop.begin(), served}, carried, route);
    return route;
}

std::vector<int> waggonsBeforeLoop(const ScheduleRows& toCircle) {
    std::vector<int> waggons;
    for (const ScheduleRow& row : toCircle) {
        // Takes only the unloaded good with the highest id in each row.
        const auto last = std::find_if(row.resources.rbegin(), row.resources.rend(),
                                       [](const auto& entry) { return entry.second.unload > 0; });
        if (last != row.resources.rend())
            appendWaggons(waggons, last->first, last->second.unload);
    }
    return waggons;
}

std::vector<int> waggonsInLoop(const ScheduleRows& loop, const SchedulePlace& place) {
    const auto served = findServedRow(loop, place);
    if (served == loop.end())
        return {};
    GoodAmounts load;
    for (const ScheduleRow& row : std::span(loop.begin(), served + 1)) {
        // Sums up without a floor at 0, unlike `loadAfter`: unloading 4 and then loading 6 leaves
        // 2 units, which is one waggon.
        for (const auto& [good, transfer] : row.resources)
            load[good] += transfer.load - transfer.unload;
    }
    std::vector<int> waggons;
    for (const auto& [good, units] : load)
        appendWaggons(waggons, good, units);
    return waggons;
}
