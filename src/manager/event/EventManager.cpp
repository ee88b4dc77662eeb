/*
 * Keeps the lists of world events and city bonuses, and answers queries from them. A poll replaces
 * the events, then refreshes the profile, takes the bonuses from it, and last announces the
 * change. Between polls the records report their own phases, and delayed calls remove bonuses that
 * have run out. Both lists are rebuilt by each completed poll, so records should not be held
 * across one.
 */
#include "manager/event/EventManager.h"

#include "base/Clock.h"
#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

namespace {

/// Seconds; what lies further ahead is left to a later poll.
constexpr int LOOK_AHEAD = 86400;

// The flag tells listeners whether the event list has to be built anew or only its contents have
// changed.
void announceEvents(bool rebuildStrip = true) {
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_EVENTS, Value::record({{"openEventList", rebuildStrip}}));
}

/// After a sleep a poll can find the same events in a later phase, which the strip must show.
std::vector<std::pair<int, int>> phasesOf(const EventManager::Events& events) {
    // The order counts too: the same events in another order compare as different.
    std::vector<std::pair<int, int>> phases;
    for (const auto& event : events)
        phases.emplace_back(event->getType(), event->getStatus());
    return phases;
}

} // namespace

void EventManager::init(const Value&, const Callback<>& onReady) {
    // Stored before the first poll, which calls it when events and profile are both in.
    mOnReady = onReady;
    update();
    TimerManager::getInstance()->addRepeatingTimer(EVENT_UPDATE_TIME, {this, [this] { update(); }});
}

void EventManager::update(const Callback<>& callback, bool force) {
    const auto onEvents = [=, this](const DataObject& answer) {
        // Taken before setEvents, which kills the old records.
        const auto before = std::pair(phasesOf(mEvents), mBonuses.size());
        setEvents(answer.value);
        const auto onProfile = [=, this] {
            setCityTenderingBoni();
            mLoaded = true;
            // Emptied before the call, so that it runs for the first completed poll and not again
            // for later ones.
            std::exchange(mOnReady, {})();
            callback();
            announceEvents(force || before != std::pair(phasesOf(mEvents), mBonuses.size()));
        };
        core()->profileManager()->update({this, onProfile});
    };
    serverCall("Event", "getAllEvents", {}, {this, onEvents});
}

// The listeners are released before the records are killed. Running events have a StartTime of 0
// or less and so pass the look-ahead check; one that starts in 86400 seconds or more is skipped.
void EventManager::setEvents(const Value& entries) {
    for (const auto& event : mEvents)
        releaseEventListeners(event);
    killArray(mEvents);
    for (const Value& entry : entries.items()) {
        if (entry["StartTime"].toInt() >= LOOK_AHEAD)
            continue;
        const auto event = mEvents.emplace_back(make<EventDataEvent>(entry));
        registerEventListener(event, EventDataEvent::EVENT_STARTED, {this, &EventManager::onEventStarted});
        registerEventListener(event, EventDataEvent::EVENT_FINISHED, {this, &EventManager::onEventFinished});
    }
}

void EventManager::setCityTenderingBoni() {
    // Drops the calls set for the previous bonuses, which would otherwise run beside the new ones.
    releaseDelayCall();
    mBonuses.clear();
    for (const Value& entry : core()->profileManager()->getCityTenderingBoni().items()) {
        if (entry["Amount"].toDouble() <= 1)
            continue;
        const int endTime = entry["EndTime"].toInt();
        // The end is also stored as a clock reading: an EndTime of 600 becomes 600000 ms from now.
        // The 64-bit product keeps distant ends from overflowing.
        mBonuses.push_back({entry["Type"].toInt(), entry["Location"].toString(), entry["Amount"].toDouble(), endTime,
                            nowMs() + std::int64_t{endTime} * 1000});
        // The look-ahead limit keeps the milliseconds within an int, and a bonus that is already
        // over is removed after one second.
        if (endTime < LOOK_AHEAD)
            delayCall(std::max(endTime, 1) * 1000, {this, &EventManager::onEventFinishedCity});
    }
}

void EventManager::onEventStarted() {
    announceEvents();
}

void EventManager::onEventFinished(Event& event) {
    // The local reference keeps the record at hand after it has left the list. The announcement
    // comes last, so listeners no longer find it there.
    const auto record = event.getParam().as<EventDataEvent>();
    releaseEventListeners(record);
    std::erase(mEvents, record);
    kill(record);
    announceEvents();
}

void EventManager::onEventFinishedCity() {
    // Bonuses that end together all go in the first call.
    std::erase_if(mBonuses, [](const auto& bonus) { return bonus.getRemainingTime() <= 0; });
    announceEvents();
}

// Finds events in any phase, also ones not yet announced; with several of a type the first in the
// server's order wins.
Ref<EventDataEvent> EventManager::getEventDataByType(int type) const {
    const auto found = std::ranges::find_if(mEvents, [type](const auto& event) { return event->getType() == type; });
    return found == mEvents.end() ? nullptr : *found;
}

// Counts running events alone; a resource of -1 matches any.
bool EventManager::isEventForResource(int type, int resource) const {
    return std::ranges::any_of(mEvents, [=](const auto& event) {
        return event->isRunning() && event->getType() == type && (resource == -1 || event->getResource() == resource);
    });
}

// The empty GUID asks for the type at any place, with running events alone counted.
bool EventManager::isEvent(int type, std::string_view locationID) const {
    return std::ranges::any_of(mEvents, [=](const auto& event) {
        return event->isRunning() && event->getType() == type && (locationID == NIL_GUID || event->isAt(locationID));
    });
}

EventManager::Events EventManager::getMinigames() const {
    Events found = mEvents;
    std::erase_if(found, [](const auto& event) { return event->getType() != EventType::MINIGAME_SEARCH; });
    return found;
}

EventManager::Events EventManager::getEventsForLocation(std::string_view locationID, int type) const {
    Events found = mEvents;
    // Filters a copy, so the manager's own list stays whole. A type of -1 keeps all types.
    std::erase_if(found, [=](const auto& event) {
        return !event->isRunning() || !event->isAt(locationID) || (type != -1 && event->getType() != type);
    });
    return found;
}

// The pointer leads into the list and holds only until that list next changes. For a city with
// several bonuses it is the first.
const EventDataCityData* EventManager::getTenderingBonusForCity(std::string_view cityID) const {
    const auto found = std::ranges::find(mBonuses, cityID, &EventDataCityData::cityID);
    return found == mBonuses.end() ? nullptr : &*found;
}

std::vector<DataEventListTenderingBonus> EventManager::getDataForOverlay() const {
    std::vector<DataEventListTenderingBonus> groups;
    for (const EventDataCityData& bonus : mBonuses) {
        if (bonus.endTime <= 0)
            continue;
        const auto group = std::ranges::find_if(groups, [&](const auto& built) {
            // Compares the end as received, because the clock readings of two bonuses can differ
            // by milliseconds. Two bonuses of type 1 and one of type 2, all ending at 600, make
            // two groups.
            return built.getEndTime() == bonus.endTime && built.getType() == bonus.type;
        });
        if (group == groups.end())
            groups.emplace_back(bonus);
        else
            group->addTenderingData(bonus);
    }
    return groups;
}

// Empties both lists and drops the pending bonus calls without an announcement. The repeating
// timer is not stopped here, so a later poll can fill the lists again.
void EventManager::clear() {
    for (const auto& event : mEvents)
        releaseEventListeners(event);
    killArray(mEvents);
    releaseDelayCall();
    mBonuses.clear();
}

void EventManager::dispose() {
    killArray(mEvents);
    RootObject::dispose();
}
