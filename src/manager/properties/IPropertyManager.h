#pragma once

#include "system/basic/data/DataManager.h"

#include <string>
#include <string_view>

/// The read-only store of the static game tables ("const_trains") and of the world's server values ("worldName").
class IPropertyManager : public DataManager {
public:
    /// As an id: the whole table.
    static constexpr int WHOLE_TABLE = -1;
    /// Dispatched when the server values could not be fetched.
    static constexpr const char* DATA_FAILED_EVENT = "_DataFailed";

    /// The tables are there when this returns. `callback` runs once the server values are too, and never if asking for
    /// them fails. With {"tutorial": true} as `data` the server is not asked and it runs at once.
    virtual void init(const Value& data = {}, const Callback<>& callback = {}) = 0;
    virtual void onUpdateSuccess(const DataObject& result) = 0;
    virtual void onUpdateFailed(const DataObject& result) = 0;

    /// A named game constant, mostly as text; null when there is none.
    virtual Value getConstProperty(std::string_view entry) const = 0;
    /// A table or one of its rows, by key or by position in a list. An empty record when either is missing.
    virtual Value getProperty(std::string_view name, const Value& id = WHOLE_TABLE) const = 0;

    /// Which set of city names the world uses: the scenario's own while the server has named none, as when its answer
    /// was lost.
    std::string townNamePackage(const std::string& scenario) const;
};
