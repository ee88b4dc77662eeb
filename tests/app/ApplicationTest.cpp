#include "app/Application.h"

#include "platform/gpu/GpuContext.h"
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

// A screen that hides all else and changes only in steps asks for fewer pictures: the frames between them run their
// logic undrawn, and what changed meanwhile is drawn with the next picture. Without a limit every changed frame is.
TEST(Application, ChangedFramesAreDrawnAtMostAtThePictureRate) {
    constexpr int FRAMES = 30;
    constexpr double PICTURES_PER_SECOND = 10;
    // The pictures drawn in that many frames, each of which changes something, and the seconds that they took.
    const auto picturesAt = [&](double picturesPerSecond) {
        Application application(testWindow(), {.archive = buildFolder() + "/content"});
        const Ref<Stage> stage = Stage::getInstance();
        stage->setPictureRate(picturesPerSecond);
        int frames = 0;
        stage->addEventListener(Stage::ENTER_FRAME, Listener::unowned([&] {
                                    GpuContext::requestRedraw();
                                    if (++frames == FRAMES)
                                        stage->requestExit();
                                }));
        int pictures = 0;
        const auto started = std::chrono::steady_clock::now();
        application.run([&] { ++pictures; });
        return std::pair(pictures, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    };

    const auto [limited, seconds] = picturesAt(PICTURES_PER_SECOND);
    EXPECT_GE(limited, 1);
    EXPECT_LE(limited, int(seconds * PICTURES_PER_SECOND) + 1);
    EXPECT_LT(limited, FRAMES / 2);
    EXPECT_EQ(picturesAt(0).first, FRAMES);
}
