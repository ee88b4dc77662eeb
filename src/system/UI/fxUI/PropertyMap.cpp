/*
 * Stores properties in one array ordered by hash bucket, beside a 64-bit mask of the occupied
 * buckets. A look-up tests the key's bit, works out where its bucket can start and scans from
 * there. Changes must keep array, mask and start table in step, or look-ups miss entries that are
 * present. The first few entries lie inside the map object itself, so moving a map has to treat
 * them differently from an allocated array.
 */
#include "system/UI/fxUI/PropertyMap.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

PropertyKey::PropertyKey(std::string_view name) : mHash(hashOf(name)) {
    static std::unordered_map<uint64_t, std::string> sNames;
    // Nodes of an `unordered_map` stay put when it grows and none is removed here, so the pointer
    // remains valid while the program runs.
    mName = sNames.try_emplace(mHash, name).first->second.c_str();
}

namespace {

/// The number of set bits. `std::popcount` becomes a library call where the processor's own instruction may not be
/// assumed, and a look-up is too frequent for that.
constexpr size_t countBits(uint64_t bits) {
    // Counts are summed in pairs, then in groups of four, then in bytes; the multiplication adds
    // all the bytes into the top one. For binary 1011 the pairs hold 1 and 2, which make 3.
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
    // With buckets 3, 10 and 40 occupied, a key in bucket 10 has one occupied bucket below and
    // starts at index 1. If bucket 3 holds two entries, the scan passes the second of them first.
    const size_t first = mStarts.empty() ? countBits(mBuckets & (bucket - 1)) : mStarts[bucketOf(key)];
    for (size_t index = first; index < mSize; ++index) {
        const Entry& entry = mEntries[index];
        if (entry.key == key)
            return &entry.value;
        if (bucketBit(entry.key) > bucket)
            return nullptr;
    }
    return nullptr;
}

PropertyMap::PropertyMap(PropertyMap&& other) noexcept {
    takeEntries(other);
}

PropertyMap& PropertyMap::operator=(PropertyMap&& other) noexcept {
    if (this != &other) {
        releaseEntries();
        takeEntries(other);
    }
    return *this;
}

PropertyMap::~PropertyMap() {
    releaseEntries();
}

// Entries held in place are moved one by one, as their storage belongs to the other object; an
// allocated array just changes owner. The other map is left empty and usable.
void PropertyMap::takeEntries(PropertyMap& other) noexcept {
    mBuckets = std::exchange(other.mBuckets, 0);
    mStarts = std::exchange(other.mStarts, {});
    if (other.isInline()) {
        std::uninitialized_move_n(other.mEntries, other.mSize, inlineEntries());
        std::destroy_n(other.mEntries, other.mSize);
    } else {
        mEntries = std::exchange(other.mEntries, other.inlineEntries());
        mCapacity = std::exchange(other.mCapacity, INLINE_ENTRIES);
    }
    mSize = std::exchange(other.mSize, 0);
}

// Leaves the mask and the start table alone: the caller must replace or clear them.
void PropertyMap::releaseEntries() noexcept {
    std::destroy_n(mEntries, mSize);
    if (!isInline())
        std::allocator<Entry>().deallocate(mEntries, mCapacity);
    mEntries = inlineEntries();
    mCapacity = INLINE_ENTRIES;
    mSize = 0;
}

void PropertyMap::set(PropertyKey key, Value value) {
    if (value.isNone())
        return erase(key);
    if (const Value* existing = find(key)) {
        *const_cast<Value*>(existing) = std::move(value);
        return;
    }
    // An element gets its values mostly in the order of their buckets, which puts each new one last.
    const uint64_t bucket = bucketBit(key);
    // True if no bucket above the key's is occupied. With 3 and 10 held, a key in 10 is appended;
    // with 40 held too, it goes before the first entry of 40.
    const bool goesLast = (mBuckets & ~(bucket | (bucket - 1))) == 0;
    const Entry* later =
        goesLast ? end()
                 : std::find_if(begin(), end(), [bucket](const Entry& entry) { return bucketBit(entry.key) > bucket; });
    insertAt(size_t(later - begin()), key, std::move(value));
    mBuckets |= bucketBit(key);
    if (mSize >= INDEXED_SIZE) // a smaller map has kept no starts
        reindex();
}

void PropertyMap::insertAt(size_t index, PropertyKey key, Value&& value) {
    if (mSize == mCapacity) {
        const uint32_t capacity = 2 * mCapacity;
        Entry* entries = std::allocator<Entry>().allocate(capacity);
        std::uninitialized_move_n(mEntries, index, entries);
        new (entries + index) Entry{key, std::move(value)};
        std::uninitialized_move(mEntries + index, mEntries + mSize, entries + index + 1);
        std::destroy_n(mEntries, mSize);
        if (!isInline())
            std::allocator<Entry>().deallocate(mEntries, mCapacity);
        mEntries = entries;
        mCapacity = capacity;
    } else if (index == mSize) {
        new (mEntries + index) Entry{key, std::move(value)};
    } else {
        // The slot past the end holds no object yet, so the last entry is constructed there and
        // the others shift by assignment. Inserting at 1 into A B C D puts D at 4, C at 3 and B at
        // 2.
        new (mEntries + mSize) Entry(std::move(mEntries[mSize - 1]));
        std::move_backward(mEntries + index, mEntries + mSize - 1, mEntries + mSize);
        mEntries[index] = Entry{key, std::move(value)};
    }
    ++mSize;
}

void PropertyMap::erase(PropertyKey key) {
    if (!find(key))
        return;
    Entry* erased = std::find_if(mEntries, mEntries + mSize, [key](const Entry& entry) { return entry.key == key; });
    std::move(erased + 1, mEntries + mSize, erased);
    std::destroy_at(mEntries + --mSize);
    // Another entry may share the erased key's bucket, so its bit cannot simply be cleared.
    mBuckets = 0;
    for (const Entry& entry : *this)
        mBuckets |= bucketBit(entry.key);
    reindex();
}

void PropertyMap::clear() {
    releaseEntries();
    mBuckets = 0;
    mStarts.clear();
}

void PropertyMap::reindex() {
    if (mSize < INDEXED_SIZE) {
        mStarts.clear();
        return;
    }
    mStarts.resize(BUCKETS);
    size_t index = 0;
    for (size_t bucket = 0; bucket < BUCKETS; ++bucket) {
        // An empty bucket gets the index at which the next entry follows: with two entries in
        // bucket 1 alone, the starts are 0, 0, 2, 2 and so on.
        mStarts[bucket] = uint32_t(index);
        while (index < mSize && bucketOf(mEntries[index].key) == bucket)
            ++index;
    }
}
