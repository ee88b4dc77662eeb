/*
 * Holds a record in memory and mirrors it to a JSON file. `open` keeps one object for each name,
 * so users of a store see each other's changes; `set` and `remove` change the record and then
 * flush it.
 */
#include "platform/io/LocalStore.h"

#include "base/Json.h"
#include "base/Teardown.h"
#include "platform/io/DataFolder.h"

#include <map>

namespace {

struct OpenStores final : Object {
    std::map<std::string, Ref<LocalStore>> byName;
};

} // namespace

Ref<LocalStore> LocalStore::open(std::string_view name) {
    Ref<LocalStore>& store = Singleton<OpenStores>::instance()->byName[std::string(name)];
    if (!store)
        store = make<LocalStore>(name);
    return store;
}

LocalStore::LocalStore(std::string_view name) : mFileName(std::string(name) + ".store.json") {
    const std::optional<std::string> text = DataFolder::read(mFileName);
    if (!text)
        return;
    // Valid JSON that is no record, such as `[1]`, is set aside too.
    if (const std::optional<Value> stored = parseJson(*text); stored && stored->isRecord()) {
        mData = *stored;
        mWritten = *text;
    } else {
        DataFolder::setAside(mFileName);
    }
}

bool LocalStore::set(const ValueKey& key, const Value& value) {
    mData.set(key, value.clone());
    return flush();
}

bool LocalStore::remove(const ValueKey& key) {
    mData.remove(key);
    return flush();
}

bool LocalStore::flush() {
    std::string text = toJson(mData);
    // Unchanged text is not written again. After a failure `mWritten` keeps the old text, so the
    // next change tries again.
    if (text != mWritten && !DataFolder::write(mFileName, text))
        return false;
    mWritten = std::move(text);
    return true;
}
