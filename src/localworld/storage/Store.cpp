#include "localworld/storage/Store.h"

#include "base/Json.h"
#include "localworld/storage/Database.h"

#include <mutex>

namespace localworld {

Store::Store(Database& database, std::string scope) : mDatabase(database), mScope(std::move(scope)) {}

size_t Store::claimSlot(const char* name) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::scoped_lock lock(mutex);
    if (!names.insert(name).second)
        throw std::logic_error(std::string("two stored types are named ") + name);
    return names.size() - 1;
}

void Store::open(size_t slot, const char* name, std::unique_ptr<AnyTable> table) {
    table->kind = mScope + "." + name;
    mDatabase.forEach(table->kind, [&](std::string_view key, std::string_view data) {
        table->restore(std::string(key), parse(*table, data));
    });
    mTables.resize(std::max(mTables.size(), slot + 1));
    mTables[slot] = std::move(table);
}

Value Store::parse(const AnyTable& table, std::string_view data) const {
    const std::optional<Value> stored = parseJson(data);
    if (!stored || !stored->isRecord())
        mDatabase.failDamaged("unreadable record in " + table.kind);
    return *stored;
}

void Store::transaction(const std::function<void()>& changes) {
    try {
        changes();
        commit();
    } catch (...) {
        rollBack();
        throw;
    }
}

std::vector<AnyTable*> Store::changedTables() const {
    std::vector<AnyTable*> tables;
    for (const auto& table : mTables) {
        if (table && !table->changed.empty())
            tables.push_back(table.get());
    }
    return tables;
}

void Store::commit() {
    const std::vector<AnyTable*> tables = changedTables();
    if (tables.empty())
        return;
    mDatabase.atomically([&] {
        for (const AnyTable* table : tables) {
            for (const std::string& key : table->changed) {
                if (const Value stored = table->save(key); stored.isAbsent()) {
                    mDatabase.erase(table->kind, key);
                } else {
                    mDatabase.write(table->kind, key, toJson(stored));
                }
            }
        }
    });
    for (AnyTable* table : tables)
        table->changed.clear();
}

void Store::rollBack() {
    // The database still holds the state from before the transaction.
    for (AnyTable* table : changedTables()) {
        for (const std::string& key : table->changed) {
            const std::optional<std::string> data = mDatabase.read(table->kind, key);
            table->restore(key, data ? parse(*table, *data) : Value());
        }
        table->changed.clear();
    }
}

} // namespace localworld
