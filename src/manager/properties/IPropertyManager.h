#pragma once

#include "base/Value.h"

#include <string_view>

class DataObject;

/// The read-only store of the static game tables ("const_trains") and of the world's server values ("worldName").
/// Readers get the stored lists and records themselves, and must not change them.
class IPropertyManager {
public:
    /// As an id: the whole table.
    static constexpr int WHOLE_TABLE = -1;

    virtual void onUpdateSuccess(const DataObject& result) = 0;
    virtual void onUpdateFailed(const DataObject& result) = 0;

    /// A named game constant, mostly as text; null when there is none.
    virtual Value getConstProperty(std::string_view entry) const = 0;
    /// A table or one of its rows, by key or by position in a list. An empty record when either is missing.
    virtual Value getProperty(std::string_view name, const Value& id = WHOLE_TABLE) const = 0;
    /// `fallback` when the key is missing or its value counts as false.
    virtual Value Get(std::string_view key, const Value& fallback = {}) const = 0;

protected:
    ~IPropertyManager() = default;
};
