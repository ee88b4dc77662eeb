/*
 * Keeps values by key in one record, which disposal swaps for an empty one.
 */
#include "system/basic/data/DataManager.h"

Value DataManager::Get(std::string_view key, const Value& fallback) const {
    // A stored false with a fallback of true reads as true.
    const Value stored = mData[key];
    return stored ? stored : fallback;
}

bool DataManager::Add(std::string_view key, const Value& data) {
    mData.set(key, data);
    return true;
}

bool DataManager::Delete(std::string_view key) {
    mData.remove(key);
    return true;
}

void DataManager::dispose() {
    mData = Value::record();
    RootObject::dispose();
}
