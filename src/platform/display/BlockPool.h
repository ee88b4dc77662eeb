#pragma once

#include <cstddef>

/// Memory for the objects that a screen makes by the thousand and frees together: its elements and their display
/// objects. A freed block is kept, by its size, for the next object of that size, rather than going back to the heap
/// one at a time, so that building a screen again takes nothing from the heap. Only the memory is pooled: an object is
/// still destroyed by `Object::collect` once its last reference is gone, never by `dispose`, and a freed block is not
/// touched until an object of its size is made in it. Under the address sanitizer a free block may not be read or
/// written at all. Each thread keeps blocks of its own; a block may be freed on another thread than made it.
namespace BlockPool {

void* allocate(size_t size);
void release(void* memory, size_t size) noexcept;

/// Blocks of this size or less come from the pool, larger ones from the heap.
inline constexpr size_t LARGEST = 2048;

} // namespace BlockPool

/// A standard allocator on the pool, for the small lists that each element or display object holds.
template <class T> struct BlockAllocator {
    static_assert(alignof(T) <= 16, "the pool gives blocks on 16 bytes");
    using value_type = T;

    BlockAllocator() = default;
    template <class U> BlockAllocator(const BlockAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(BlockPool::allocate(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) noexcept { BlockPool::release(memory, count * sizeof(T)); }

    template <class U> bool operator==(const BlockAllocator<U>&) const { return true; }
};
