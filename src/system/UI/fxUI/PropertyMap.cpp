#include "system/UI/fxUI/PropertyMap.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

PropertyKey::PropertyKey(std::string_view name) : mHash(hashOf(name)) {
    static std::unordered_map<uint64_t, std::string> sNames;
    mName = sNames.try_emplace(mHash, name).first->second.c_str();
}

const Value* PropertyMap::findInBucket(PropertyKey key) const {
    // Each occupied bucket before the key's holds at least one entry.
    const size_t first = std::popcount(mBuckets & (bucketBit(key) - 1));
    for (size_t index = first; index < mEntries.size(); ++index)
        if (mEntries[index].key == key)
            return &mEntries[index].value;
    return nullptr;
}

void PropertyMap::set(PropertyKey key, Value value) {
    if (value.isNone())
        return erase(key);
    if (const Value* existing = find(key)) {
        *const_cast<Value*>(existing) = std::move(value);
        return;
    }
    constexpr size_t USUAL_SIZE = 4;
    mEntries.reserve(USUAL_SIZE);
    const auto later = std::find_if(mEntries.begin(), mEntries.end(),
                                    [key](const Entry& entry) { return bucketBit(entry.key) > bucketBit(key); });
    mEntries.insert(later, {key, std::move(value)});
    mBuckets |= bucketBit(key);
}

void PropertyMap::erase(PropertyKey key) {
    if (!find(key))
        return;
    std::erase_if(mEntries, [key](const Entry& entry) { return entry.key == key; });
    mBuckets = 0;
    for (const Entry& entry : mEntries)
        mBuckets |= bucketBit(entry.key);
}

void PropertyMap::clear() {
    mBuckets = 0;
    mEntries.clear();
}
