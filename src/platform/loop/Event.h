#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

class EventDispatcher;

/// A named event with one parameter. It lives on the dispatching caller's stack, so listeners must not keep it.
class Event {
public:
    explicit Event(std::string_view type, Value param = {}, bool bubbles = false);
    Event(const Event&) = default;
    virtual ~Event();

    const std::string& type() const { return mType; }
    const Value& getParam() const { return mParam; }
    void setParam(Value param) { mParam = std::move(param); }
    bool bubbles() const { return mBubbles; }

    /// Where the event was dispatched.
    Ref<EventDispatcher> target() const { return mTarget; }
    /// Whose listeners are being called; differs from `target` while the event bubbles.
    Ref<EventDispatcher> currentTarget() const { return mCurrentTarget; }

    /// The current target's other listeners still run.
    void stopPropagation() { mStopped = true; }
    void stopImmediatePropagation() { mStopped = mStoppedImmediately = true; }
    void preventDefault() { mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

private:
    friend class EventDispatcher;

    std::string mType;
    Value mParam;
    Ref<EventDispatcher> mTarget;
    Ref<EventDispatcher> mCurrentTarget;
    bool mBubbles;
    bool mStopped = false;
    bool mStoppedImmediately = false;
    bool mDefaultPrevented = false;
};

/// The game's name for the events with which its objects talk to each other.
using ParameterEvent = Event;
