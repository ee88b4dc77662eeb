#pragma once

#include "localworld/storage/Stored.h"

namespace localworld {

/// What a `Store` needs of a table to fill, save and restore it.
class AnyTable {
public:
    virtual ~AnyTable() = default;

    /// Absent stands for "no such record", in both directions.
    virtual Value save(const std::string& key) const = 0;
    virtual void restore(const std::string& key, const Value& stored) = 0;

    std::string kind;
    /// The keys touched in the running transaction.
    std::set<std::string> changed;
};

/// All records of one type, in memory and in the order of their keys.
template <StoredStruct T> class Table final : public AnyTable {
public:
    Value save(const std::string& key) const override {
        const auto found = rows.find(key);
        return found == rows.end() ? Value() : toStored(found->second);
    }

    void restore(const std::string& key, const Value& stored) override {
        if (stored.isAbsent()) {
            rows.erase(key);
        } else {
            fromStored(stored, rows[key] = T{});
        }
    }

    std::map<std::string, T> rows;
};

} // namespace localworld
