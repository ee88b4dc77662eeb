#pragma once

#include "localworld/storage/Stored.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace localworld {

/// What a `Store` needs of a table to fill, save and restore it.
class AnyTable {
public:
    virtual ~AnyTable() = default;

    /// Absent stands for "no such record", in both directions.
    virtual Value save(const std::string& key) const = 0;
    virtual void restore(const std::string& key, const Value& stored) = 0;

    std::string kind;
    /// The keys touched in the running transaction. A catch-up of months touches tens of thousands in one, and a
    /// sorted set would compare each new key with many of them.
    std::unordered_set<std::string> changed;
};

/// All records of one type, in memory and in the order of their keys.
template <StoredStruct T> class Table final : public AnyTable {
public:
    Table() = default;
    /// The index points into the rows.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Value save(const std::string& key) const override {
        const auto found = rows.find(key);
        return found == rows.end() ? Value() : toStored(found->second);
    }

    void restore(const std::string& key, const Value& stored) override {
        if (stored.isAbsent()) {
            erase(key);
        } else {
            fromStored(stored, edit(key) = T{});
        }
    }

    const T* find(std::string_view key) const {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? nullptr : found->second;
    }

    /// A default record is added when there is none.
    T& edit(const std::string& key) {
        if (T* const* found = findInIndex(key))
            return **found;
        auto& [storedKey, record] = *rows.try_emplace(key).first;
        mIndex.emplace(storedKey, &record);
        return record;
    }

    void erase(const std::string& key) {
        mIndex.erase(key);
        rows.erase(key);
    }

    /// In the order of their keys. Change them only through `edit` and `erase`.
    std::map<std::string, T> rows;

private:
    T* const* findInIndex(std::string_view key) const {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? nullptr : &found->second;
    }

    /// Finds a record without comparing its key with many others. Its keys are those of `rows`.
    std::unordered_map<std::string_view, T*> mIndex;
};

} // namespace localworld
