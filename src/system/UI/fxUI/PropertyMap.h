#pragma once

#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The name of a UI property, reduced to a number so that a look-up compares no text.
/// Literals are hashed by the compiler; names met at run time are interned.
class PropertyKey {
public:
    template <size_t N> consteval PropertyKey(const char (&name)[N]) : mHash(hashOf({name, N - 1})), mName(name) {}
    PropertyKey(std::string_view name);
    PropertyKey(const std::string& name) : PropertyKey(std::string_view(name)) {}

    constexpr uint64_t hash() const { return mHash; }
    constexpr const char* name() const { return mName; }
    constexpr bool operator==(const PropertyKey& other) const { return mHash == other.mHash; }

private:
    /// 64-bit FNV-1a: wide enough that two names of one game never meet.
    static constexpr uint64_t hashOf(std::string_view name) {
        uint64_t hash = 0xCBF29CE484222325;
        for (char letter : name)
            hash = (hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
        return hash;
    }

    uint64_t mHash;
    const char* mName;
};

/// The own properties of one UI node, in no particular order. It never holds an absent or null value.
/// Most look-ups miss, since values come from templates and defaults, so a miss costs one bit test.
class PropertyMap {
public:
    struct Entry {
        PropertyKey key;
        Value value;
    };

    PropertyMap() = default;
    PropertyMap(PropertyMap&& other) noexcept;
    PropertyMap& operator=(PropertyMap&& other) noexcept;
    ~PropertyMap();

    /// The pointer holds until the map is next changed.
    const Value* find(PropertyKey key) const { return mightHold(key) ? findInBucket(key) : nullptr; }
    /// False when the map certainly does not hold the key.
    bool mightHold(PropertyKey key) const { return (mBuckets & bucketBit(key)) != 0; }
    /// A bit for each bucket that holds a key, as `bucketBit` gives them: a key whose bit is clear is not held.
    uint64_t heldBuckets() const { return mBuckets; }
    static constexpr uint64_t bucketBit(PropertyKey key) { return uint64_t{1} << bucketOf(key); }
    /// An absent or null value erases the entry.
    void set(PropertyKey key, Value value);
    void erase(PropertyKey key);
    void clear();

    size_t size() const { return mSize; }
    const Entry* begin() const { return mEntries; }
    const Entry* end() const { return mEntries + mSize; }

private:
    static constexpr size_t BUCKETS = 64;
    /// An element made from a template gets its name, its template's name and whether a template made it, and a text
    /// its text: that many entries are held in place, which spares nearly every element an allocation of its own.
    static constexpr uint32_t INLINE_ENTRIES = 4;
    static constexpr size_t bucketOf(PropertyKey key) { return key.hash() % BUCKETS; }
    const Value* findInBucket(PropertyKey key) const;
    Entry* inlineEntries() { return reinterpret_cast<Entry*>(mInline); }
    bool isInline() const { return mEntries == reinterpret_cast<const Entry*>(mInline); }
    /// Takes over the other map's entries, which must be empty here.
    void takeEntries(PropertyMap& other) noexcept;
    void insertAt(size_t index, PropertyKey key, Value&& value);
    void releaseEntries() noexcept;
    void reindex();

    uint64_t mBuckets = 0;
    Entry* mEntries = inlineEntries(); ///< Ordered by bucket.
    uint32_t mSize = 0;
    uint32_t mCapacity = INLINE_ENTRIES;
    /// Where each bucket's entries start, in a map large enough that its buckets are shared, as the defaults are:
    /// counting the occupied buckets below would leave a scan over all the entries that share them.
    std::vector<uint32_t> mStarts;
    alignas(Entry) std::byte mInline[INLINE_ENTRIES * sizeof(Entry)];
};
