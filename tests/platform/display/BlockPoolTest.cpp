/*
 * Checks a block allocator that groups sizes into classes, first through allocate and release and
 * then through objects whose memory returns only when the collector runs. Reuse is recognised by
 * comparing addresses, so the tests depend on a freed block serving a later request of its class.
 * Release is told the size again, and it is the size that the block was last allocated with.
 */
#include "platform/display/BlockPool.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

TEST(BlockPool, LiveBlocksNeverShareMemoryAndAFreedOneServesTheNextOfItsSize) {
    // Sizes that share a class, their neighbours, and one too large for the pool.
    const std::vector<size_t> sizes = {1, 16, 17, 24, 32, 600, 2048, BlockPool::LARGEST + 1, 9000};
    std::vector<std::pair<std::byte*, size_t>> blocks;
    for (int round = 0; round < 300; ++round)
        for (const size_t size : sizes) {
            auto* block = static_cast<std::byte*>(BlockPool::allocate(size));
            // The nine sizes and 251 share no factor, so blocks of one size get differing bytes
            // from round to round and an overlap shows up.
            std::memset(block, int(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
    // Checking starts only once all 2700 blocks are live, so a late block that reaches into an
    // early one is caught too.
    for (size_t index = 0; index < blocks.size(); ++index) {
        const auto [block, size] = blocks[index];
        ASSERT_TRUE(std::all_of(block, block + size, [&](std::byte part) { return part == std::byte(index % 251); }))
            << "block " << index << " of " << size << " bytes was written over";
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    }
    for (const auto& [block, size] : blocks)
        BlockPool::release(block, size);

    void* freed = BlockPool::allocate(600);
    BlockPool::release(freed, 600);
    void* other = BlockPool::allocate(100);
    EXPECT_NE(other, freed);
    // 601 falls in the class of 600 and gets its block back, which the request for 100 must not
    // have taken.
    EXPECT_EQ(BlockPool::allocate(601), freed);
    BlockPool::release(other, 100);
    BlockPool::release(freed, 601);
}

TEST(BlockPool, ADisposedObjectKeepsItsMemoryUntilItsLastReferenceIsCollected) {
    Ref<DisplayContainer> container = make<DisplayContainer>();
    for (int child = 0; child < 40; ++child)
        container->addChild(make<Quad>(child + 1, 1));
    const DisplayContainer* place = container.get();
    container->dispose();
    Object::collect();
    // Still readable through the reference that is left, and not handed to another object meanwhile.
    EXPECT_TRUE(container->isDisposed());
    const Ref<DisplayContainer> meanwhile = make<DisplayContainer>();
    EXPECT_NE(meanwhile.get(), place);

    container = nullptr;
    Object::collect();
    EXPECT_EQ(make<DisplayContainer>().get(), place);
}

TEST(BlockPool, ABlockMayBeFreedOnAnotherThreadThanMadeIt) {
    std::vector<void*> made;
    std::thread([&] {
        for (int index = 0; index < 100; ++index)
            made.push_back(BlockPool::allocate(48));
    }).join();
    for (void* block : made)
        BlockPool::release(block, 48);
    std::vector<void*> again;
    for (int index = 0; index < 100; ++index)
        again.push_back(BlockPool::allocate(48));
    // The order of reuse is left open; only the set of 100 addresses must match.
    std::ranges::sort(made);
    std::ranges::sort(again);
    EXPECT_EQ(again, made);
    for (void* block : again)
        BlockPool::release(block, 48);
}
