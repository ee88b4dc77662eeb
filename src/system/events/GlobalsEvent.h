/*
 * Carries one property change to listeners: the constructor copies both texts and takes over both
 * values, and the getters only read them.
 */
#pragma once

#include "platform/loop/Event.h"

/// Announces that a property of `Globals` has a new value.
class GlobalsEvent final : public Event {
public:
    static constexpr const char* GLOBAL_VALUE_CHANGED = "GlobalsValueChanged";

    GlobalsEvent(std::string_view type, std::string_view name, std::string_view context, Value oldValue, Value newValue)
        : Event(type), mName(name), mContext(context), mOldValue(std::move(oldValue)), mNewValue(std::move(newValue)) {}

    // The reference lasts no longer than the event, so a listener that keeps the name must copy
    // it.
    const std::string& getName() const { return mName; }
    const std::string& getContext() const { return mContext; }
    const Value& getOldValue() const { return mOldValue; }
    const Value& getNewValue() const { return mNewValue; }

private:
    std::string mName;
    std::string mContext;
    Value mOldValue;
    Value mNewValue;
};
