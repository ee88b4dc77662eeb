#pragma once

#include "localworld/storage/Table.h"

#include <functional>
#include <memory>

namespace localworld {

class Database;

/// Persistent records, found by their type and a text key; a type with a single record leaves the key out.
///
/// Records are read from memory. Whatever `edit` and `erase` touch is saved when the transaction ends, and put back
/// when it throws. A reference stays valid until its record is erased, but write through one only in the transaction
/// that asked for it.
class Store {
public:
    /// Stores with different scopes share a database without seeing each other.
    Store(Database& database, std::string scope);

    /// Null when there is no such record.
    template <class T> const T* find(const std::string& key = {}) { return table<T>().find(key); }

    /// The record, or a default one when there is none.
    template <class T> const T& get(const std::string& key = {}) {
        static const T none{};
        const T* found = find<T>(key);
        return found ? *found : none;
    }

    /// The record for writing; a default one is added when there is none.
    template <class T> T& edit(const std::string& key = {}) {
        Table<T>& records = table<T>();
        records.changed.insert(key);
        return records.edit(key);
    }

    template <class T> void erase(const std::string& key = {}) {
        Table<T>& records = table<T>();
        records.erase(*records.changed.insert(key).first);
    }

    template <class T> const std::map<std::string, T>& all() { return table<T>().rows; }

    /// The records whose keys begin with the prefix: key them `owner + "/" + name` to list one owner's.
    template <class T> std::vector<const T*> withPrefix(const std::string& prefix) {
        const auto& rows = table<T>().rows;
        std::vector<const T*> found;
        for (auto row = rows.lower_bound(prefix); row != rows.end() && row->first.starts_with(prefix); ++row)
            found.push_back(&row->second);
        return found;
    }

    /// Saves what `changes` did, or undoes all of it and passes its exception on. Inside a transaction of another
    /// store of the same database, it is part of that one: a kill before that one ends leaves nothing of it, and when
    /// that one is undone, so is this. Transactions of the same store do not nest.
    void transaction(const std::function<void()>& changes);

private:
    template <class T> Table<T>& table() {
        static const size_t slot = claimSlot(T::STORED_NAME);
        if (slot >= mTables.size() || !mTables[slot])
            open(slot, T::STORED_NAME, std::make_unique<Table<T>>());
        return static_cast<Table<T>&>(*mTables[slot]);
    }

    static size_t claimSlot(const char* name);
    void open(size_t slot, const char* name, std::unique_ptr<AnyTable> table);
    Value parse(const AnyTable& table, std::string_view data) const;
    std::vector<AnyTable*> changedTables() const;
    /// Writes the changed records into the database's running transaction.
    void save();
    /// Forgets which records the transaction touched, once the database has taken them.
    void settle();
    void rollBack();
    /// Reads the record back from the database.
    void reload(AnyTable& table, const std::string& key);

    Database& mDatabase;
    std::string mScope;
    std::vector<std::unique_ptr<AnyTable>> mTables;
};

} // namespace localworld
