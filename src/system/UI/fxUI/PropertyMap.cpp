#include "system/UI/fxUI/PropertyMap.h"

#include <algorithm>
#include <unordered_map>

PropertyKey::PropertyKey(std::string_view name) : mHash(hashOf(name)) {
    static std::unordered_map<uint64_t, std::string> sNames;
    mName = sNames.try_emplace(mHash, name).first->second.c_str();
}

namespace {

/// The number of set bits. `std::popcount` becomes a library call where the processor's own instruction may not be
/// assumed, and a look-up is too frequent for that.
constexpr size_t countBits(uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return size_t((bits * 0x0101010101010101) >> 56);
}

static_assert(countBits(0) == 0 && countBits(~uint64_t{0}) == 64 && countBits(0x8000000000000101) == 3);

/// From this size on a map keeps where each bucket starts.
constexpr size_t INDEXED_SIZE = 12;

} // namespace

const Value* PropertyMap::findInBucket(PropertyKey key) const {
    // Each occupied bucket before the key's holds at least one entry, and those after it come later.
    const uint64_t bucket = bucketBit(key);
    const size_t first = mStarts.empty() ? countBits(mBuckets & (bucket - 1)) : mStarts[bucketOf(key)];
    for (size_t index = first; index < mEntries.size(); ++index) {
        const Entry& entry = mEntries[index];
        if (entry.key == key)
            return &entry.value;
        if (bucketBit(entry.key) > bucket)
            return nullptr;
    }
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
    reindex();
}

void PropertyMap::erase(PropertyKey key) {
    if (!find(key))
        return;
    std::erase_if(mEntries, [key](const Entry& entry) { return entry.key == key; });
    mBuckets = 0;
    for (const Entry& entry : mEntries)
        mBuckets |= bucketBit(entry.key);
    reindex();
}

void PropertyMap::clear() {
    mBuckets = 0;
    mEntries.clear();
    mStarts.clear();
}

void PropertyMap::reindex() {
    if (mEntries.size() < INDEXED_SIZE) {
        mStarts.clear();
        return;
    }
    mStarts.resize(BUCKETS);
    size_t index = 0;
    for (size_t bucket = 0; bucket < BUCKETS; ++bucket) {
        mStarts[bucket] = uint32_t(index);
        while (index < mEntries.size() && bucketOf(mEntries[index].key) == bucket)
            ++index;
    }
}
