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
        mDatabase.atomically([&] {
            changes();
            save();
        });
    } catch (...) {
        rollBack();
        throw;
    }
    settle();
}

std::vector<AnyTable*> Store::changedTables() const {
    std::vector<AnyTable*> tables;
    for (const auto& table : mTables) {
        if (table && !table->changed.empty())
            tables.push_back(table.get());
    }
    return tables;
}

void Store::save() {
    for (const AnyTable* table : changedTables()) {
        for (const std::string& key : table->changed) {
            if (const Value stored = table->save(key); stored.isAbsent()) {
                mDatabase.erase(table->kind, key);
            } else {
                mDatabase.write(table->kind, key, toJson(stored));
            }
        }
    }
}

void Store::settle() {
    std::vector<std::pair<AnyTable*, std::vector<std::string>>> saved;
    for (AnyTable* table : changedTables()) {
        if (mDatabase.inTransaction())
            saved.emplace_back(table, std::vector<std::string>(table->changed.begin(), table->changed.end()));
        table->changed.clear();
    }
    // Inside another store's transaction, what was saved may still be undone with it.
    if (!saved.empty()) {
        mDatabase.onUndo([this, saved = std::move(saved)] {
            for (const auto& [table, keys] : saved) {
                for (const std::string& key : keys)
                    reload(*table, key);
            }
        });
    }
}

void Store::rollBack() {
    // The database holds the state from before the transaction again.
    for (AnyTable* table : changedTables()) {
        for (const std::string& key : table->changed)
            reload(*table, key);
        table->changed.clear();
    }
}

void Store::reload(AnyTable& table, const std::string& key) {
    const std::optional<std::string> data = mDatabase.read(table.kind, key);
    table.restore(key, data ? parse(table, *data) : Value());
}

} // namespace localworld
