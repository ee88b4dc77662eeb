#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

/// A connection whose answer is there at the first look.
struct ReadyAnswer : Poller {
    explicit ReadyAnswer(std::string& trace) : trace(trace) {}
    void poll() override {
        if (!answered)
            trace += "answer ";
        answered = true;
    }
    void advance() override { sent = true; }
    bool isBusy() const override { return !answered; }

    std::string& trace;
    bool answered = false;
    bool sent = false;
};

} // namespace

// A decode and an answer that are under way together come in one order, however long the decode takes, as what runs
// on a virtual clock must repeat exactly; the request still goes out while the decode runs.
TEST(EventLoop, SettlesLocalWorkBeforeTheNetworkWhicheverFinishesFirst) {
    const Ref<EventLoop> loop = EventLoop::instance();
    for (const int decodeMs : {0, 50}) {
        std::string trace;
        const auto network = make<ReadyAnswer>(trace);
        loop->addPoller(network);
        loop->runInBackground([decodeMs] { std::this_thread::sleep_for(std::chrono::milliseconds(decodeMs)); },
                              Callback<>::unowned([&] {
                                  trace += network->sent ? "decoded, the request sent meanwhile " : "decoded ";
                                  loop->post(Callback<>::unowned([&] { trace += "posted "; }));
                              }));
        loop->post(Callback<>::unowned([&] { trace += "first "; }));
        ASSERT_TRUE(loop->settle());
        EXPECT_EQ(trace, "first decoded, the request sent meanwhile posted answer ")
            << "a decode of " << decodeMs << " ms";
        network->dispose();
    }
}

// The sanitizers bring an allocator of their own, which this does not reach.
#if !defined(__SANITIZE_ADDRESS__)
namespace {

size_t residentBytes() {
    size_t pages = 0;
    size_t resident = 0;
    if (FILE* status = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(status, "%zu %zu", &pages, &resident) != 2)
            resident = 0;
        std::fclose(status);
    }
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

} // namespace

TEST(EventLoop, GivesTheHeapsFreeMemoryBackOnceAGameHasLetGoOfIt) {
    // Blocks small enough to stay in the heap when freed; the last one stays, so that the heap cannot shrink from its
    // end by itself.
    constexpr size_t BLOCK = 64 << 10;
    constexpr size_t HEAP = 48 << 20;
    std::vector<char*> blocks;
    for (size_t made = 0; made < HEAP; made += BLOCK) {
        blocks.push_back(static_cast<char*>(std::malloc(BLOCK)));
        std::memset(blocks.back(), 1, BLOCK);
    }
    for (size_t index = 0; index + 1 < blocks.size(); ++index)
        std::free(blocks[index]);
    const Ref<EventLoop> loop = EventLoop::instance();
    loop->turn();
    const size_t held = residentBytes();

    loop->releaseFreeMemoryAfterCollecting();
    loop->turn();
    EXPECT_TRUE(loop->isBusy()) << "it is given back on another thread";
    loop->settle();
    EXPECT_LT(residentBytes() + HEAP / 2, held);
    std::free(blocks.back());
}
#endif
