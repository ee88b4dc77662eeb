/*
 * Founds a world and replays its time up to the clock. The replay alternates between running
 * trains up to the next alarm and ringing that alarm, and it sets `mNow` to the moment of each, so
 * rules that read the time see the one at which things happen. Alarms are stored records, while
 * their handlers are registered by name in the program. The moment reached, the random seed and
 * the count of draws are stored too, so a world goes on where it stopped.
 */
#include "localworld/world/World.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "localworld/LocalWorld.h"
#include "localworld/storage/Database.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Cities.h"
#include "localworld/world/Geography.h"
#include "localworld/world/Rivals.h"
#include "localworld/world/TrainMotion.h"
#include "region/mapdata/MapData.h"

#include <fmt/format.h>

namespace localworld {
namespace {

constexpr size_t GUID_BYTES = 16;

struct WorldState {
    Time startedAt = 0;
    /// Everything up to this moment has happened.
    Time reached = 0;
    uint32_t seed = 0;
    // The generators handed out so far. Stored, so that a reloaded world does not repeat its
    // random numbers.
    std::int64_t draws = 0;
    /// Tells whether the map is still the one that the records speak of.
    std::string mapDigest;
    STORED(WorldState, startedAt, reached, seed, draws, mapDigest)
};

// Stored under name and key together, so there is at most one alarm for each pair.
struct Alarm {
    std::string name;
    std::string key;
    Time time = 0;
    STORED(Alarm, name, key, time)
};

std::map<std::string, AlarmHandler>& alarmHandlers() {
    // Built on first use, so handlers can register during static initialisation in whatever order
    // the source files come.
    static std::map<std::string, AlarmHandler> handlers;
    return handlers;
}

const Alarm* earliestAlarm(World& world, Time latest) {
    const Alarm* earliest = nullptr;
    for (const auto& [key, alarm] : world.all<Alarm>()) {
        // Of alarms at the same time, the first in the store's order rings first.
        if (alarm.time <= latest && (!earliest || alarm.time < earliest->time))
            earliest = &alarm;
    }
    return earliest;
}

std::string digestOf(const Geography& geography) {
    std::string text;
    for (const auto* sites : {&geography.cities(), &geography.factories()}) {
        // Covers the ids, goods, numbers of links and order of the sites; other changes to the map
        // leave saved worlds playable.
        for (const Site* site : *sites)
            text += site->id + std::to_string(site->good) + std::to_string(site->links.size());
    }
    return std::to_string(Random::seedFrom(text));
}

} // namespace

bool addAlarmHandler(const char* name, AlarmHandler handler) {
    // Gives false if the name is taken; the first handler then stays.
    return alarmHandlers().emplace(name, handler).second;
}

ON_ALARM(passHour) {
    // In the replay `now` is the alarm's own time, so the hours do not drift however late the
    // world catches up.
    world.setAlarm("passHour", key, world.now() + HOUR);
    world.raise(HourPassed{});
}

ON_ALARM(beginEra) {
    // The end of the last era rings as well: with 6 eras the final event carries 6, and no further
    // alarm is set.
    if (world.era() < world.balancing().eraCount())
        world.setAlarm("beginEra", key, world.eraStart(world.era() + 1));
    world.raise(EraBegan{world.era()});
}

Id randomId(Random& random) {
    std::string bytes(GUID_BYTES, 0);
    for (char& byte : bytes)
        byte = static_cast<char>(random.nextBits());
    return GUIDUtil::fromBytes(bytes);
}

World::World(Database& database, const WorldKind& kind, const Options& options)
    : Store(database, kind.id), mKind(kind), mOptions(options) {}

World::~World() = default;

const Balancing& World::balancing() const {
    return Balancing::of(mKind.speed);
}

bool World::speaksGerman() const {
    return mOptions.language.starts_with("de");
}

const Geography& World::geography() {
    if (!mGeography) {
        MapData map;
        map.read(mOptions.loadMap(mKind.scenario));
        auto geography = std::make_unique<Geography>(map);
        // Checked before the map is kept, so a world that does not fit its map fails at each
        // attempt and not just the first.
        if (isFounded() && get<WorldState>().mapDigest != digestOf(*geography)) {
            throw StorageError(fmt::format("The saved world \"{}\" was played on another version of its map. Move the "
                                           "saved game away to start anew.",
                                           mKind.name));
        }
        mGeography = std::move(geography);
    }
    return *mGeography;
}

bool World::isFounded() {
    return find<WorldState>() != nullptr;
}

void World::found(Time age, Time history) {
    const std::string mapDigest = digestOf(geography());
    // The start is cached, and one read before founding would falsify the beats and eras below.
    mStartedAt.reset();
    try {
        transaction([&] {
            const Time startedAt = wallNowMs() - age;
            mNow = wallNowMs() - history;
            // Must be written before the alarms are set, since `nextBeat` and `eraStart` read the
            // start from this record.
            edit<WorldState>() = {
                .startedAt = startedAt, .reached = mNow, .seed = mOptions.seed, .mapDigest = mapDigest};
            setAlarm("passHour", {}, nextBeat(HOUR));
            setAlarm("beginEra", {}, eraStart(era() + 1));
            foundCities(*this);
            foundRivals(*this);
            // Raised last, because listeners need what was just made: the worker auctions pick an
            // association as their first bidder.
            raise(WorldFounded{});
        });
    } catch (...) {
        // Whatever was seen of the world that was not founded is gone.
        mStartedAt.reset();
        throw;
    }
}

void World::catchUp() {
    if (!isFounded())
        found();
    // Read anew at each call, so a catch-up that failed leaves no advanced time behind.
    mNow = get<WorldState>().reached;
    // If the clock falls back from 12:00 to 11:50, the offset becomes 10 minutes and the world
    // goes on from 12:00 at once, instead of standing still until the clock is there again.
    mClockOffset = std::max(mClockOffset, mNow - wallNowMs());
    const Time target = wallNowMs() + mClockOffset;
    if (target > mNow)
        transaction([&] { advanceTo(target); });
}

void World::advanceTo(Time target) {
    for (;;) {
        const Alarm* due = earliestAlarm(*this, target);
        // Trains run first, so an arrival at the very moment of an alarm comes before it.
        mHorizon = due ? due->time : target;
        runTrains();
        // What the trains have set off may have changed the alarms.
        mNow = std::max(mNow, mHorizon);
        // Only one alarm rings in each round, as its handler may set others or change what the
        // trains do.
        if (const Alarm* ringing = earliestAlarm(*this, mNow)) {
            // Copied because cancelling erases the record. It is cancelled before the handler
            // runs, so that the handler can set the same alarm again, as `passHour` does.
            const Alarm alarm = *ringing;
            cancelAlarm(alarm.name, alarm.key);
            alarmHandlers().at(alarm.name)(*this, alarm.key);
        } else if (mNow >= target) {
            break;
        }
    }
    edit<WorldState>().reached = mNow;
}

void World::runTrains() {
    // Sorted by time and then by id, so trains that arrive together are served in the same order
    // in each replay.
    std::set<std::pair<Time, Id>> arrivals;
    const auto expect = [&](const Train& train) {
        if (train.isRunning() && !train.estimated && train.arrival <= mHorizon)
            arrivals.emplace(train.arrival, train.id);
    };
    for (const auto& [id, train] : all<Train>())
        expect(train);
    // Checked anew each time, as an arrival may set an alarm and so lower `mHorizon`. With an
    // alarm new at 11:55, an arrival at 11:58 is left for the next round.
    while (!arrivals.empty() && arrivals.begin()->first <= mHorizon) {
        const auto next = arrivals.extract(arrivals.begin());
        const auto& [time, id] = next.value();
        const Train& train = get<Train>(id);
        // The entry may be out of date if another arrival has halted or rescheduled this train. It
        // is then skipped, and `expect` enters the present arrival, or that of the next leg, if it
        // is due.
        if (train.isRunning() && train.arrival == time) {
            mNow = std::max(mNow, time);
            arrive(*this, edit<Train>(id));
        }
        expect(train);
    }
}

Time World::startedAt() {
    if (mStartedAt)
        return *mStartedAt;
    const WorldState* state = find<WorldState>();
    // The 0 is not cached, so the true start is found once the world is founded.
    if (!state)
        return 0;
    mStartedAt = state->startedAt;
    return *mStartedAt;
}

Time World::nextBeat(Time period) {
    // Exactly on a beat this gives the one after it: at an age of 8 hours and a period of 4 it is
    // 12.
    return mNow + period - (mNow - startedAt()) % period;
}

int World::secondsTo(Time moment) const {
    const Time difference = moment - mNow;
    // 1500 ms ahead gives 2, while 1500 ms ago gives -1, as division cuts towards 0.
    return static_cast<int>((difference > 0 ? difference + SECOND - 1 : difference) / SECOND);
}

int World::eraAt(Time moment) {
    const Balancing& tables = balancing();
    Time age = moment - startedAt();
    int era = 0;
    // With eras of 6 and 5 days, an age of 8 days leaves 2 after the first and gives era 1. An age
    // of exactly 6 days is already era 1.
    while (era < tables.eraCount() && age >= tables.eraLength(era))
        age -= tables.eraLength(era++);
    return era;
}

Time World::eraStart(int era) {
    Time start = startedAt();
    // For an era beyond the last this gives the end of the last one.
    for (int earlier = 0; earlier < std::min(era, balancing().eraCount()); ++earlier)
        start += balancing().eraLength(earlier);
    return start;
}

Random World::random() {
    WorldState& state = edit<WorldState>();
    // The count is raised before it is used, so each call seeds from a different text: the third
    // one ends in "/3".
    return Random(Random::seedFrom(fmt::format("{}/{}/{}", mKind.id, state.seed, ++state.draws)));
}

Id World::newId() {
    Random source = random();
    return randomId(source);
}

void World::setAlarm(const std::string& name, const std::string& key, Time time) {
    // An unknown name fails here, where it is set, and not later in the middle of a replay.
    if (!alarmHandlers().contains(name))
        throw std::logic_error("there is no alarm named " + name);
    edit<Alarm>(name + "/" + key) = {name, key, time};
    // Holds back the trains that `runTrains` is moving, so none arrives past the new alarm before
    // it rings.
    mHorizon = std::min(mHorizon, time);
}

void World::cancelAlarm(const std::string& name, const std::string& key) {
    erase<Alarm>(name + "/" + key);
}

} // namespace localworld
