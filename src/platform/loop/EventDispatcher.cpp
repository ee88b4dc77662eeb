/*
 * Delivers events to listeners kept by event type, first the target's and then, for a bubbling
 * event, those of its ancestors. Removal empties an entry as well as taking it out, and each
 * dispatch walks a copy of the list that shares its entries, so listeners may add and remove while
 * an event is under way. Both targets are written into the event itself and put back after a
 * nested dispatch.
 */
#include "platform/loop/EventDispatcher.h"

#include "platform/loop/FaultBarrier.h"

#include <algorithm>
#include <memory>

/// The listeners of one event type, in the order in which they are called.
struct EventDispatcher::Channel {
    /// Shared with the dispatches in progress, which must see a removal.
    struct Entry {
        Listener listener;
        int priority;
    };

    template <class Condition> void removeIf(Condition condition) {
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
            // Listeners that are no longer live go too, whatever the condition says.
            if (entry->listener.isLive() && !condition(entry->listener))
                return false;
            // A dispatch in progress holds its own list of the same entries, so erasing alone
            // would not reach it; emptying the entry does.
            entry->listener = {};
            return true;
        });
    }

    std::string type;
    std::vector<std::shared_ptr<Entry>> entries;
};

// Defined here because `Channel` is incomplete in the header, where the vector could not destroy
// its elements.
EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

EventDispatcher::Channel* EventDispatcher::findChannel(std::string_view type) {
    const auto found = std::ranges::find(mChannels, type, &Channel::type);
    return found == mChannels.end() ? nullptr : &*found;
}

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener, int priority) {
    removeEventListener(type, listener);
    Channel* channel = findChannel(type);
    if (!channel)
        channel = &mChannels.emplace_back(Channel{std::string(type), {}});
    // With priorities 10, 5, 5, 0 a new 5 goes in before the 0, behind its equals.
    const auto firstLower =
        std::ranges::find_if(channel->entries, [&](const auto& entry) { return entry->priority < priority; });
    channel->entries.insert(firstLower, std::make_shared<Channel::Entry>(Channel::Entry{listener, priority}));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    if (Channel* channel = findChannel(type))
        channel->removeIf([&](const Listener& candidate) { return candidate == listener; });
}

void EventDispatcher::removeEventListenersOf(const Object* owner) {
    for (Channel& channel : mChannels)
        channel.removeIf([&](const Listener& candidate) { return candidate.owner() == owner; });
}

void EventDispatcher::removeEventListeners() {
    for (Channel& channel : mChannels)
        channel.removeIf([](const Listener&) { return true; });
}

// A dead listener stays in its list until the next removal, so a list with entries is not enough.
bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto channel = std::ranges::find(mChannels, type, &Channel::type);
    return channel != mChannels.end() &&
           std::ranges::any_of(channel->entries, [](const auto& entry) { return entry->listener.isLive(); });
}

void EventDispatcher::dispatchEvent(std::string_view type, Value param) {
    // The event built here does not bubble, so without a channel on this object nobody could
    // receive it.
    if (findChannel(type))
        dispatchEvent(Event(type, std::move(param)));
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A listener passes on the event it was given: the dispatch that is still running keeps its own.
    const Ref<EventDispatcher> outerTarget = std::exchange(event.mTarget, this);
    const Ref<EventDispatcher> outerCurrentTarget = event.mCurrentTarget;

    callListenersAlongRoute(event);

    // A current target at entry means that a listener is passing the event on. Otherwise the
    // target stays set, and the caller can still read it.
    if (outerCurrentTarget)
        event.mTarget = outerTarget;
    event.mCurrentTarget = outerCurrentTarget;
}

void EventDispatcher::callListenersAlongRoute(Event& event) {
    // The route is fixed first, as listeners may move or remove the target.
    std::vector<Ref<EventDispatcher>> ancestors;
    if (event.bubbles()) {
        for (EventDispatcher* parent = eventParent(); parent; parent = parent->eventParent())
            ancestors.emplace_back(parent);
    }
    callListeners(event);
    for (const Ref<EventDispatcher>& ancestor : ancestors) {
        if (!event.mStopped)
            ancestor->callListeners(event);
    }
}

void EventDispatcher::callListeners(Event& event) {
    const Channel* channel = findChannel(event.type());
    if (!channel)
        return;
    event.mCurrentTarget = this;
    // Listeners may add a new type and so move the elements of `mChannels`; `channel` must not be
    // used after this copy.
    const auto entries = channel->entries;
    for (const auto& entry : entries) {
        if (event.mStoppedImmediately)
            break;
        runGuarded(event.type(), [&] { entry->listener(event); });
    }
}
