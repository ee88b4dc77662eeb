#pragma once

#include "base/Value.h"

/// A named record that survives between runs, as a JSON file of the `DataFolder`. Every change is written at once.
/// A damaged file is set aside, and the store starts empty.
class LocalStore final : public Object {
public:
    /// The device-wide store that the start flow, the tutorial and the game share.
    static constexpr const char* LOCAL_DATA = "localData";

    /// The same object for the same name.
    static Ref<LocalStore> open(std::string_view name);

    explicit LocalStore(std::string_view name);

    /// A copy: to change a list or record in the store, `set` it again.
    Value get(const ValueKey& key) const { return mData[key].clone(); }
    bool has(const ValueKey& key) const { return mData.has(key); }
    /// A copy of the whole record.
    Value data() const { return mData.clone(); }

    /// These give false when the file could not be written; the change then lasts for this run.
    bool set(const ValueKey& key, const Value& value);
    bool remove(const ValueKey& key);

private:
    bool flush();

    std::string mFileName;
    Value mData = Value::record();
    std::string mWritten = "{}";
};
