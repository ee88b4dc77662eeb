#include "app/Application.h"

#include "platform/loop/EventLoop.h"
#include "support/TestPaths.h"
#include "support/platform/GpuTest.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct Link : Object {
    std::function<void()> next;
    void run() { next(); }
};

} // namespace

// As a call made from another's answer: each link of a chain starts once the one before has come in. The loop takes
// what comes in between its frames, so that the chain does not wait for a frame at each link.
TEST(Application, WorkThatGoesOnFromFinishedWorkWaitsForNoFrame) {
    constexpr int LINKS = 20;
    constexpr double FRAMES_PER_SECOND = 5;
    Application application(testWindow(), {.archive = buildFolder() + "/content"});
    const Ref<Stage> stage = Stage::getInstance();
    stage->setFrameRate(FRAMES_PER_SECOND);
    int finished = 0;
    const auto link = make<Link>();
    link->next = [&] {
        if (++finished == LINKS)
            stage->requestExit();
        else
            EventLoop::instance()->runInBackground([] {}, {link, &Link::run});
    };
    EventLoop::instance()->runInBackground([] {}, {link, &Link::run});

    const auto started = std::chrono::steady_clock::now();
    application.run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(finished, LINKS);
    // Taken up at the frames alone, the links took about two seconds.
    EXPECT_LT(seconds, LINKS / FRAMES_PER_SECOND / 4);
}
