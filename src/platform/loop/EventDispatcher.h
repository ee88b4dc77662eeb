#pragma once

#include "base/Callback.h"
#include "platform/loop/Event.h"

#include <vector>

using Listener = Callback<Event&>;

/// An object that others can listen to by event name. Listeners do not keep their owners alive.
///
/// Dispatch is synchronous, ordered and re-entrant. A listener added during a dispatch does not get that event, nor
/// does one removed before its turn. An error in one listener is logged and spares the others.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Higher priorities run first, equal ones in the order added. Adding the same listener again replaces it.
    void addEventListener(std::string_view type, const Listener& listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    /// Removes the listeners that `owner` added, of every type.
    void removeEventListenersOf(const Object* owner);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEvent(std::string_view type, Value param = {});

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Channel;

    Channel* findChannel(std::string_view type);
    void callListenersAlongRoute(Event& event);
    void callListeners(Event& event);

    std::vector<Channel> mChannels;
};
