#pragma once

#include "system/basic/RootObject.h"

/// A store of values by key. Readers get the stored lists and records themselves, and must not change them.
class DataManager : public RootObject {
public:
    /// `fallback` when the key is missing or its value counts as false.
    Value Get(std::string_view key, const Value& fallback = {}) const;
    bool Add(std::string_view key, const Value& data);
    bool Delete(std::string_view key);

    void dispose() override;

private:
    Value mData = Value::record();
};
