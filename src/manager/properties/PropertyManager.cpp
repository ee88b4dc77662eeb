/*
 * Fills the store in two stages: the compiled-in tables go in during `init`, then the server's
 * values are added to the same store by name. The caller's callback travels boxed with the server
 * call and comes back with the answer, so no member has to hold it. Look-ups read both kinds of
 * data alike.
 */
#include "manager/properties/PropertyManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/PendingCallback.h"
#include "system/network/DataObject.h"
#include "tables/StaticTables.h"

namespace {

/// Whole numbers are kept as text, so that a 0 does not count as missing.
Value storedServerValue(const Value& value) {
    // 7 becomes "7", while 1.5 and whole numbers beyond 32 bits stay numbers.
    const bool isWhole = value.isNumber() && value.toNumber() == toInt32(value.toNumber());
    return isWhole ? Value(std::to_string(value.toInt())) : value;
}

} // namespace

std::string IPropertyManager::townNamePackage(const std::string& scenario) const {
    const Value named = Get("townNamePackage");
    return named.textView().empty() ? scenario : named.toString();
}

void PropertyManager::init(const Value& data, const Callback<>& callback) {
    for (const auto& [name, table] : buildStaticTables(mSet).members())
        Add(name, table);

    if (!data["tutorial"]) {
        serverCall("ServerInfo", "getInfo", {}, {this, &PropertyManager::onUpdateSuccess},
                   {this, &PropertyManager::onUpdateFailed}, Value::box(PendingCallback<>(callback)));
    } else if (callback) {
        callback();
    }
}

void PropertyManager::onUpdateSuccess(const DataObject& result) {
    for (const auto& [name, value] : result.value.members()) {
        Add(name, storedServerValue(value));
        logDebug("propertyManager - Added Table {}", name);
    }
    if (const auto* callback = result.additional_data.unbox<PendingCallback<>>(); callback && *callback)
        (*callback)();
    // Comes after the callback, so what that sets up can already hear this event.
    dispatchEvent(DATA_UPDATE_EVENT);
}

void PropertyManager::onUpdateFailed(const DataObject&) {
    logDebug("Could not get properties");
    dispatchEvent(DATA_FAILED_EVENT);
}

Value PropertyManager::getConstProperty(std::string_view entry) const {
    const Value row = Get("const_properties")[entry];
    return row ? row["value"] : Value(nullptr);
}

Value PropertyManager::getProperty(std::string_view name, const Value& id) const {
    const Value table = Get(name);
    // A value that counts as false is treated as missing and gives the empty record, which lets
    // callers index the result without a test.
    if (const Value found = id.looseEquals(WHOLE_TABLE) ? table : table[id])
        return found;
    logDebug("WARNING - Property '{}' not found", name);
    return Value::record();
}
