#pragma once

#include "manager/properties/IPropertyManager.h"
#include "tables/TableDocuments.h"

/// Holds one set of the compiled-in tables and fetches the server values that go with them.
class PropertyManager : public IPropertyManager {
public:
    /// Dispatched once the server values are in.
    static constexpr const char* DATA_UPDATE_EVENT = "_DataUpdate";

    void init(const Value& data = {}, const Callback<>& callback = {}) override;
    void onUpdateSuccess(const DataObject& result) override;
    void onUpdateFailed(const DataObject& result) override;
    Value getConstProperty(std::string_view entry) const override;
    Value getProperty(std::string_view name, const Value& id = WHOLE_TABLE) const override;

protected:
    explicit PropertyManager(TableSet set) : mSet(set) {}

private:
    TableSet mSet;
};
