/*
 * Checks a proposed timetable against tracks, goods and waggons, then hands it to the train, and
 * builds simple there-and-back timetables. setSchedule runs the checks in turn and returns the
 * verdict of the first that fails; the train itself is changed only after the last has passed. The
 * helpers share one picture of a schedule: rows run in order, and the last row's next either ends
 * the journey or names the row where the endless loop begins. They need at least one row, and a
 * next that is END or a valid index.
 */
#include "localworld/world/Schedules.h"

#include "enums/vestrel/ResourceIDs.h"
#include "localworld/world/Research.h"
#include "localworld/world/Tracks.h"
#include "localworld/world/Trade.h"
#include "localworld/world/TrainMotion.h"

#include <optional>

namespace localworld {
namespace {

/// A train that left this recently is called back by a schedule that begins at its last stop: the client, which made
/// the schedule a moment ago, still saw it there.
constexpr Time CALL_BACK_TIME = 2 * SECOND;

// For a schedule that ends this is one past the last row, so the loop is empty and all rows count
// as coming before it.
int loopStart(const Schedule& schedule) {
    const int target = schedule.back().next;
    return target == ScheduleRow::END ? static_cast<int>(schedule.size()) : target;
}

bool isConnected(World& world, const Id& owner, const Schedule& schedule) {
    const auto leadsOn = [&](const ScheduleRow& row) {
        return row.next == ScheduleRow::END || row.place == schedule[row.next].place ||
               hasFinishedTrack(world, owner, row.place, schedule[row.next].place);
    };
    // A loop whose rows all lie at one place would never move the train, for example a last row
    // that leads to itself.
    const auto isElsewhere = [&](const ScheduleRow& row) { return row.place != schedule.back().place; };
    const bool loopMoves = schedule.back().next == ScheduleRow::END ||
                           std::any_of(schedule.begin() + loopStart(schedule), schedule.end(), isElsewhere);
    return loopMoves && std::ranges::all_of(schedule, leadsOn);
}

bool goodsFit(World& world, const Train& train, const Schedule& schedule) {
    const bool forPassengers = world.balancing().engine(train.type).carriesPassengers;
    const int era = transportableEra(world, train.owner, train.type);
    for (const ScheduleRow& row : schedule) {
        const Site& site = world.geography().site(row.place);
        for (const auto& [good, transfer] : row.goods) {
            const bool pullable =
                forPassengers == (good == ResourceIDs::PASSENGERS) && world.balancing().good(good).firstEra <= era;
            // Engine kind and era matter only for loading; unloading asks just that the place
            // accepts the good.
            if ((transfer.load > 0 && !(pullable && offers(world, site, good))) ||
                (transfer.unload > 0 && !accepts(world, site, good)))
                return false;
        }
    }
    return true;
}

/// The most waggons of each good that the schedule fills at once, or nothing when its goods do not add up. Passengers
/// need no waggons from the depot and get on and off as there is room.
std::optional<std::map<int, int>> waggonsNeeded(const Schedule& schedule, int capacity) {
    std::map<int, int> aboard;
    std::map<int, int> peak;
    bool shortUnload = false;
    bool overloaded = false;
    const auto runFrom = [&](int first) {
        shortUnload = false;
        for (auto row = schedule.begin() + first; row != schedule.end(); ++row) {
            int total = 0;
            for (const auto& [good, transfer] : row->goods) {
                if (good == ResourceIDs::PASSENGERS)
                    continue;
                shortUnload |= transfer.unload > aboard[good];
                // Unloading comes before loading, so waggons emptied at a stop can be filled again
                // there.
                aboard[good] = std::max(0, aboard[good] - transfer.unload) + transfer.load;
                peak[good] = std::max(peak[good], aboard[good]);
            }
            for (const auto& [good, waggons] : aboard)
                total += waggons;
            // Capacity limits what is aboard at one time, not the sum of the peaks: 5 waggons of
            // one good, unloaded before 5 of another are loaded, fit a capacity of 5 but need 10
            // waggons.
            overloaded |= total > capacity;
        }
    };
    // The first round may unload what is loaded only later in the loop; the second must come out even.
    runFrom(0);
    const std::map<int, int> afterFirstRound = aboard;
    // Load 4 and unload 3 in a loop leaves 1 aboard after the first round and 2 after the second,
    // so the totals differ and the schedule is refused.
    runFrom(loopStart(schedule));
    const bool leftOver = schedule.back().next == ScheduleRow::END &&
                          std::ranges::any_of(aboard, [](const auto& entry) { return entry.second > 0; });
    if (overloaded || shortUnload || leftOver || aboard != afterFirstRound)
        return std::nullopt;
    std::erase_if(peak, [](const auto& entry) { return entry.second == 0; });
    return peak;
}

bool hasWaggons(World& world, const Train& train, const std::map<int, int>& needed) {
    // The train's present waggons count as available because the new set replaces them: a need of
    // 5 is met by 2 free and 3 of its own.
    return std::ranges::all_of(needed, [&](const auto& entry) {
        const int own = train.waggons.contains(entry.first) ? train.waggons.at(entry.first) : 0;
        return entry.second <= freeWaggons(world, train.owner, entry.first) + own;
    });
}

/// Puts rows without business in front, from that place to the first row's. False when there is no way.
bool prependApproach(World& world, const Id& owner, const Id& from, Schedule& schedule) {
    const Geography& geography = world.geography();
    const Path path = ownPath(world, owner, geography.site(from), geography.site(schedule.front().place));
    if (path.empty())
        return false;
    const int added = static_cast<int>(path.size()) - 1;
    // Existing targets shift before the insertion, while the new rows get final indices. With path
    // A, B, C before rows C and D that loop, the targets 1 and 0 become 3 and 2, so the loop
    // returns to C and does not repeat the approach.
    for (ScheduleRow& row : schedule)
        row.next += row.next == ScheduleRow::END ? 0 : added;
    for (int step = added - 1; step >= 0; --step)
        schedule.insert(schedule.begin(), {path[step]->id, {}, step + 1});
    return true;
}

/// Cargo that the rows before the loop do not unload would clog the train for ever.
void dropUndeliverableCargo(Train& train) {
    std::map<int, int> unloaded;
    // If the given schedule loops to its first row, only approach rows precede the loop. They
    // unload nothing, so all cargo is dropped.
    for (int row = 0; row < loopStart(train.schedule); ++row) {
        for (const auto& [good, transfer] : train.schedule[row].goods)
            unloaded[good] += transfer.unload;
    }
    for (auto& [good, cargo] : train.cargo)
        cargo.tons = std::min(cargo.tons, unloaded[good]);
    std::erase_if(train.cargo, [](const auto& entry) { return entry.second.tons == 0; });
}

bool staysOnLeg(World& world, const Train& train, const Id& firstPlace) {
    // A train that left its last stop 1 second ago is called back if the schedule begins there;
    // after 3 seconds it finishes its leg first.
    const bool calledBack = firstPlace == train.lastStop && world.now() - train.departure < CALL_BACK_TIME;
    return train.isRunning() && train.departure <= world.now() && !calledBack;
}

} // namespace

ScheduleVerdict setSchedule(World& world, Train& train, Schedule schedule) {
    if (train.inMuseum)
        return ScheduleVerdict::IN_MUSEUM;
    if (!isConnected(world, train.owner, schedule))
        return ScheduleVerdict::NOT_CONNECTED;
    if (!goodsFit(world, train, schedule))
        return ScheduleVerdict::GOOD_NOT_ACCEPTED;
    const auto needed = waggonsNeeded(schedule, engineOf(world, train).waggons);
    if (!needed)
        return ScheduleVerdict::UNBALANCED;
    if (!hasWaggons(world, train, *needed))
        return ScheduleVerdict::TOO_FEW_WAGGONS;
    const bool underWay = staysOnLeg(world, train, schedule.front().place);
    // A train under way still heads for the next stop of its old schedule, so the approach starts
    // there. This must be read before the schedule is replaced.
    if (!prependApproach(world, train.owner, underWay ? train.schedule[train.next].place : train.lastStop, schedule))
        return ScheduleVerdict::OUT_OF_REACH;

    train.schedule = std::move(schedule);
    train.next = 0;
    train.waggons = *needed;
    dropUndeliverableCargo(train);
    // A train under way serves row 0 on arrival. Otherwise it is served now, but with cargo still
    // aboard it leaves no earlier than its previous departure time.
    if (!underWay)
        serveAndLeave(world, train, train.cargo.empty() ? world.now() : std::max(world.now(), train.departure));
    return ScheduleVerdict::ACCEPTED;
}

Schedule shuttleSchedule(const Path& path, int good, int waggons) {
    const int last = static_cast<int>(path.size()) - 1;
    Schedule schedule;
    // The path needs at least two places. For A, B, C the rows are A, B, C, B with targets 1, 2,
    // 3, 0; the ends appear once.
    for (int row = 0; row < 2 * last; ++row)
        schedule.push_back({path[row <= last ? row : 2 * last - row]->id, {}, (row + 1) % (2 * last)});
    const int back = good == ResourceIDs::PASSENGERS ? waggons : 0;
    schedule.front().goods[good] = {.load = waggons, .unload = back};
    schedule[last].goods[good] = {.load = back, .unload = waggons};
    return schedule;
}

} // namespace localworld
