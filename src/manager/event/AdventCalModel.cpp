/*
 * Turns the data file into door records and works out the active door from the clock. Doors count
 * from 1 to 24 in the file and at the server, but from 0 to 23 in here. The opened doors must be
 * marked before the model is built, because it copies each record into an object of its own.
 */
#include "manager/event/AdventCalModel.h"

#include "base/Clock.h"
#include "base/Value.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int DOORS = 24;

std::int64_t clockSeconds() {
    return nowMs() / 1000;
}

} // namespace

std::vector<AdventCalDay> adventCalendarDays(const Value& file) {
    std::vector<AdventCalDay> days;
    for (const auto& [key, entry] : file.members()) {
        int door = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), door);
        // The whole key must be a number: "12" passes, while "12a", "0" and "25" are skipped.
        if (error != std::errc() || end != key.data() + key.size() || door < 1 || door > DOORS)
            continue;
        const Value params = entry[0]["params"];
        days.push_back({door - 1, params.isList() ? params[0].toString() : ""});
    }
    // Text keys need not come in numeric order, as "10" sorts before "2". Keys such as "3" and
    // "03" name the same door and keep their order, so getDay finds the first.
    std::ranges::stable_sort(days, {}, &AdventCalDay::day);
    return days;
}

void markOpenedDoors(std::vector<AdventCalDay>& days, const Value& openDoors) {
    for (const Value& door : openDoors.items()) {
        const auto found = std::ranges::find(days, door.toInt() - 1, &AdventCalDay::day);
        if (found != days.end())
            found->opened = true;
    }
}

AdventCalModel::AdventCalModel(const std::vector<AdventCalDay>& days, int start)
    : mStart(start), mTimeSet(clockSeconds()) {
    for (const AdventCalDay& day : days)
        mDays.push_back(make<AdventCalObjectModel>(day));
}

Ref<AdventCalObjectModel> AdventCalModel::getDay(int index) const {
    const auto found = std::ranges::find(mDays, index, [](const auto& door) { return door->day; });
    return found == mDays.end() ? nullptr : *found;
}

// With a start of -100, the result is 100 at first and 120 twenty seconds later.
int AdventCalModel::runningSince() const {
    return -mStart + static_cast<int>(clockSeconds() - mTimeSet);
}

Ref<AdventCalObjectModel> AdventCalModel::activeDay() const {
    const int now = runningSince();
    // At 90000 the door with day 1 matches, since 86400 < 90000 < 172800. Both bounds are
    // exclusive, so at exactly 86400 no door does.
    const auto found = std::ranges::find_if(
        mDays, [now](const auto& door) { return door->startTime() < now && now < door->endTime(); });
    return found == mDays.end() ? nullptr : *found;
}

void AdventCalModel::dispose() {
    for (const auto& door : mDays)
        door->dispose();
    mDays.clear();
    AbstractModel::dispose();
}
