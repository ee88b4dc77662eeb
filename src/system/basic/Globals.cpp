/*
 * Stores process-wide values under a key joined from name and context, and tells listeners about
 * changes. The launch variables go through the same store with a context of their own.
 */
#include "system/basic/Globals.h"

#include "system/events/GlobalsEvent.h"

namespace {

std::string globalsKey(std::string_view key, std::string_view context) {
    return std::string(key).append(context);
}

} // namespace

Value LaunchVars::get(std::string_view key) {
    return Globals::getInstance()->getProperty(key, CONTEXT);
}

void LaunchVars::set(std::string_view key, const Value& value) {
    Globals::getInstance()->setProperty(key, value, CONTEXT);
}

Ref<Globals> Globals::getInstance() {
    return Singleton<Globals>::instance();
}

Value Globals::getProperty(std::string_view key, std::string_view context) const {
    return mHashMap.getValue(globalsKey(key, context));
}

void Globals::setProperty(std::string_view key, const Value& value, std::string_view context) {
    // Read before the insert overwrites it, as the event carries both values.
    const Value oldValue = getProperty(key, context);
    mHashMap.insert(globalsKey(key, context), value);
    // The new value is stored even when it loosely equals the old one; only the event is left out.
    if (!oldValue.looseEquals(value))
        dispatchEvent(GlobalsEvent(GlobalsEvent::GLOBAL_VALUE_CHANGED, key, context, oldValue, value));
}

void Globals::remove(std::string_view key, std::string_view context) {
    mHashMap.remove(globalsKey(key, context));
}
