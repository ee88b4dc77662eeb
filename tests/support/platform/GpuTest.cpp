/*
 * Runs the stage frame by frame against one shared off-screen window and reads its pixels back.
 * The constructor installs the manual clock and attaches the stage to the window. runFrame() is
 * the one place that moves the time on, and drawFrame() keeps the pixels that pixelAt() and
 * saveShot() use later.
 */
#include "support/platform/GpuTest.h"

#include "base/Numbers.h"
#include "base/Teardown.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Texture.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Window.h"
#include "support/TestPaths.h"

#include <fmt/core.h>

#include <filesystem>

Window& testWindow() {
    // Never closed: by the time statics are destroyed, the GL driver has shut down.
    static Window* const window = std::make_unique<Window>(WindowSettings{.offScreen = true}).release();
    return *window;
}

testing::AssertionResult isColor(uint32_t actual, uint32_t expected, int tolerance) {
    // The shifts pick blue, green and red; alpha is ignored. With a tolerance of 3, 0xFC0000
    // passes for 0xFF0000 but 0xFB0000, which is 4 away, does not.
    for (const int shift : {0, 8, 16}) {
        if (std::abs(int(actual >> shift & 0xFF) - int(expected >> shift & 0xFF)) > tolerance)
            return testing::AssertionFailure() << fmt::format("#{:06X} instead of #{:06X}", actual, expected);
    }
    return testing::AssertionSuccess();
}

GpuTest::GpuTest(int width, int height) {
    Clock::install(&mClock);
    testWindow().gpu().resize(width, height);
    Stage::getInstance()->attach(testWindow());
}

GpuTest::~GpuTest() {
    // The cleanup runs while the manual clock is still installed.
    tearDown();
    Clock::install(nullptr);
}

Ref<Texture> GpuTest::plainTexture(int width, int height, uint32_t argb) {
    return Texture::fromBitmap(Bitmap(width, height, Pixel::fromArgb(argb)));
}

void GpuTest::runFrame(Stage::Drawing drawing) {
    const auto startOf = [](int frame) { return frame * MS_PER_SECOND / EventLoop::FRAMES_PER_SECOND; };
    EventLoop::instance()->settle();
    // Advancing by the difference of two rounded start times keeps rounding errors from adding up.
    // At 60 frames a second, for instance, the steps would be 16, 17 and 17 ms, exactly 50 ms for
    // three frames.
    mClock.advance(startOf(mFrames + 1) - startOf(mFrames));
    ++mFrames;
    EventLoop::instance()->frame();
    Stage::getInstance()->runFrame(drawing);
}

void GpuTest::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame(Stage::Drawing::NEVER);
}

const Bitmap& GpuTest::drawFrame() {
    runFrame(Stage::Drawing::ALWAYS);
    // Frames run without drawing leave mFrame alone, so it can be older than the stage's present
    // state.
    return mFrame = testWindow().gpu().readPixels();
}

const Bitmap& GpuTest::show(const Ref<DisplayObject>& object) {
    const Ref<DisplayContainer> overlay = Stage::getInstance()->overlay();
    overlay->removeChildren();
    overlay->addChild(object);
    return drawFrame();
}

int GpuTest::drawCalls() const {
    return testWindow().gpu().drawCalls();
}

void GpuTest::saveShot(const std::string& name) const {
    std::filesystem::create_directories(buildFolder() + "/shots");
    EXPECT_TRUE(mFrame.savePng(buildFolder() + "/shots/" + name + ".png"));
}
