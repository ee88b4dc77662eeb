#include "platform/display/BlockPool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace {

constexpr size_t GRAIN = 16;
constexpr size_t CLASSES = BlockPool::LARGEST / GRAIN;
constexpr size_t SLAB_BYTES = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Trivially destroyed: what a thread leaves in its lists at its end stays in the slabs, which are never freed.
struct FreeLists {
    FreeBlock* heads[CLASSES + 1];
};

thread_local FreeLists tFree{};

/// Every slab, so that the memory stays reachable, also from a thread that has ended.
void keepSlab(void* slab) {
    static std::mutex lock;
    static auto* slabs = new std::vector<void*>;
    const std::lock_guard guard(lock);
    slabs->push_back(slab);
}

size_t classOf(size_t size) {
    return (size + GRAIN - 1) / GRAIN;
}

/// Cuts a new slab into free blocks of the class.
FreeBlock* newBlocks(size_t sizeClass) {
    const size_t bytes = sizeClass * GRAIN;
    const size_t count = SLAB_BYTES / bytes;
    auto* slab = static_cast<std::byte*>(::operator new(count* bytes));
    keepSlab(slab);
    FreeBlock* head = nullptr;
    for (size_t index = count; index-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + index * bytes);
        block->next = head;
        head = block;
        ASAN_POISON_MEMORY_REGION(block, bytes);
    }
    return head;
}

} // namespace

void* BlockPool::allocate(size_t size) {
    const size_t sizeClass = classOf(size ? size : 1);
    if (sizeClass > CLASSES)
        return ::operator new(size);
    FreeBlock*& head = tFree.heads[sizeClass];
    if (!head)
        head = newBlocks(sizeClass);
    FreeBlock* block = head;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeClass * GRAIN);
    head = block->next;
    return block;
}

void BlockPool::release(void* memory, size_t size) noexcept {
    if (!memory)
        return;
    const size_t sizeClass = classOf(size ? size : 1);
    if (sizeClass > CLASSES)
        return ::operator delete(memory);
    FreeBlock*& head = tFree.heads[sizeClass];
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = head;
    head = block;
    ASAN_POISON_MEMORY_REGION(block, sizeClass * GRAIN);
}
