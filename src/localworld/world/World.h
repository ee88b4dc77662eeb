#pragma once

#include "base/Random.h"
#include "localworld/storage/Store.h"
#include "localworld/world/Events.h"
#include "localworld/world/Refusal.h"

#include <optional>

namespace localworld {

class Accounts;
class Balancing;
class Geography;
struct Options;

/// What tells the worlds of the lobby apart.
struct WorldKind {
    /// Also the first part of the path of its address.
    const char* id;
    const char* name;
    const char* scenario;
    bool speed;
    /// The code by which the client tells the world's country, as the last part of its world-selection address.
    const char* country;
};

Id randomId(Random& random);

/// One game world: its records, its time and its fixed surroundings. The rules are free functions that take it.
///
/// Nothing happens between calls. Before each one the world catches up: it replays train arrivals and alarms in their
/// order, with `now` standing at each one's own time, so the result does not depend on how often it is asked.
class World : public Store {
public:
    World(Database& database, const WorldKind& kind, const Options& options);
    ~World();

    const WorldKind& kind() const { return mKind; }
    /// What the lobby's accounts hold beyond each world. A store of its own, whose transactions inside one of the
    /// world's are part of it.
    Accounts& accounts() { return *mAccounts; }
    void setAccounts(Accounts& accounts) { mAccounts = &accounts; }
    const Balancing& balancing() const;
    const Geography& geography();
    /// Whether the rivals talk to the players in German rather than English.
    bool speaksGerman() const;

    bool isFounded();
    /// Makes the cities and the rivals of a world that began `age` ago, and leaves the last `history` of that time
    /// to be caught up. It is a transaction of its own.
    void found(Time age = 0, Time history = 0);
    /// Founds the world if need be and brings it to the clock's time. It is a transaction of its own.
    void catchUp();

    Time now() const { return mNow; }
    Time startedAt();
    /// The next moment at which the world's age is a multiple of the period.
    Time nextBeat(Time period);
    /// The number of the current day, from 0.
    int day() { return static_cast<int>((mNow - startedAt()) / DAY); }
    /// A moment as the wire has it: whole seconds from now, negative in the past. What is still to come is rounded up,
    /// so that a client's countdown never ends early.
    int secondsTo(Time moment) const;
    /// The same, but 0 for the past.
    int secondsLeft(Time moment) const { return std::max(0, secondsTo(moment)); }

    /// The era's index from 0; one more than the last era's once that is over.
    int era() { return eraAt(mNow); }
    int eraAt(Time moment);
    Time eraStart(int era);

    /// A generator of its own for each call, repeatable from the world's seed.
    Random random();
    Id newId();

    /// Runs the event's listeners and gives it back, with whatever they have changed in it.
    template <class Event> Event raise(Event event) {
        Listeners<Event>::notify(*this, event);
        return event;
    }

    /// The `ON_ALARM` of that name will run at that time. An earlier alarm with the same name and key is replaced.
    void setAlarm(const std::string& name, const std::string& key, Time time);
    void cancelAlarm(const std::string& name, const std::string& key);

private:
    void advanceTo(Time target);
    void runTrains();

    const WorldKind& mKind;
    const Options& mOptions;
    Accounts* mAccounts = nullptr;
    std::unique_ptr<const Geography> mGeography;
    Time mNow = 0;
    /// Asked for at every booking, and fixed once the world is founded.
    std::optional<Time> mStartedAt;
    /// Trains run up to here before the next alarm rings.
    Time mHorizon = 0;
    /// Added to the clock once that has been seen to go back.
    Time mClockOffset = 0;
};

} // namespace localworld
