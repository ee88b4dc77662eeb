#pragma once

#include "base/Value.h"

/// Values by text key, where a key that holds none counts as missing.
class HashMap {
public:
    HashMap() = default;
    HashMap(const HashMap&) = delete;
    HashMap& operator=(const HashMap&) = delete;

    void insert(std::string_view key, const Value& value) { mEntries.set(key, value); }
    void remove(std::string_view key) { mEntries.remove(key); }
    bool hasKey(std::string_view key) const { return !mEntries[key].isNone(); }
    Value getValue(std::string_view key) const { return mEntries[key]; }
    int size() const;
    bool empty() const { return size() == 0; }
    void clear() { mEntries = Value::record(); }

private:
    Value mEntries = Value::record();
};
