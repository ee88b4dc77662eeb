#pragma once

#include "manager/properties/IPropertyManager.h"
#include "system/basic/data/DataManager.h"
#include "tables/TableDocuments.h"

/// Holds one set of the compiled-in tables and fetches the server values that go with them.
class PropertyManager : public DataManager, public IPropertyManager {
public:
    /// Dispatched once the server values are in.
    static constexpr const char* DATA_UPDATE_EVENT = "_DataUpdate";

    /// The tables are there when this returns. `callback` runs once the server values are too, and never if asking for
    /// them fails. With {"tutorial": true} as `data` the server is not asked and it runs at once.
    void init(const Value& data = {}, const Callback<>& callback = {});

    void onUpdateSuccess(const DataObject& result) override;
    void onUpdateFailed(const DataObject& result) override;
    Value getConstProperty(std::string_view entry) const override;
    Value getProperty(std::string_view name, const Value& id = WHOLE_TABLE) const override;
    Value Get(std::string_view key, const Value& fallback = {}) const override;

protected:
    explicit PropertyManager(TableSet set) : mSet(set) {}

private:
    TableSet mSet;
};
