#pragma once

#include "localworld/world/Types.h"

#include <algorithm>
#include <string_view>
#include <vector>

/// Defines a function that runs, with `world` and `event` at hand, whenever that event is raised:
/// `ON_EVENT(PlayerSettled, giveFirstLicence) { ... }`. The listeners of one event run in the order of their names.
#define ON_EVENT(Event, name)                                                                                          \
    static void name(World& world, Event& event);                                                                      \
    static const bool name##Listens = Listeners<Event>::add(#name, name);                                              \
    static void name([[maybe_unused]] World& world, [[maybe_unused]] Event& event)

/// Defines what happens, with `world` and `key` at hand, when an alarm set by `world.setAlarm("name", key, time)`
/// rings.
#define ON_ALARM(name)                                                                                                 \
    static void name(World& world, const std::string& key);                                                            \
    static const bool name##Listens = addAlarmHandler(#name, name);                                                    \
    static void name([[maybe_unused]] World& world, [[maybe_unused]] const std::string& key)

namespace localworld {

class World;

/// The functions that listen to one type of event. Any struct can be an event.
template <class Event> class Listeners {
public:
    using Function = void (*)(World&, Event&);

    static bool add(std::string_view name, Function function) {
        auto& listeners = all();
        const auto later = [name](const Entry& entry) { return entry.name > name; };
        listeners.insert(std::find_if(listeners.begin(), listeners.end(), later), {name, function});
        return true;
    }

    static void notify(World& world, Event& event) {
        for (const Entry& entry : all())
            entry.function(world, event);
    }

private:
    struct Entry {
        std::string_view name;
        Function function;
    };

    static std::vector<Entry>& all() {
        static std::vector<Entry> listeners;
        return listeners;
    }
};

using AlarmHandler = void (*)(World&, const std::string& key);
bool addAlarmHandler(const char* name, AlarmHandler handler);

/// A new world has its cities, rivals and associations.
struct WorldFounded {};

/// A full hour of the world's age has passed.
struct HourPassed {};

struct EraBegan {
    int era;
};

} // namespace localworld
