#pragma once

#include "base/Clock.h"
#include "platform/gpu/Bitmap.h"
#include "platform/window/Stage.h"

#include <gtest/gtest.h>

class DisplayObject;
class Texture;
class Window;

/// The off-screen window that all tests of a program share.
Window& testWindow();

/// Whether each channel of two 0xRRGGBB colours is within `tolerance`.
testing::AssertionResult isColor(uint32_t actual, uint32_t expected, int tolerance = 3);

/// A test on real pixels: the stage shows in an off-screen window, and time moves only with the frames.
class GpuTest : public testing::Test {
protected:
    explicit GpuTest(int width = 128, int height = 128);
    ~GpuTest() override;

    static Ref<Texture> plainTexture(int width, int height, uint32_t argb);

    /// Lets loads finish and frames pass, without drawing.
    void runFrames(int count);
    /// Runs and draws one frame; `pixelAt` then reads it.
    const Bitmap& drawFrame();
    /// Puts the object alone on the stage's overlay, over black, and draws a frame.
    const Bitmap& show(const Ref<DisplayObject>& object);
    /// 0xRRGGBB.
    uint32_t pixelAt(int x, int y) const { return mFrame.pixel(x, y).rgb(); }
    int drawCalls() const;
    /// Writes the last drawn frame to shots/NAME.png in the build folder.
    void saveShot(const std::string& name) const;

    ManualClock mClock;

private:
    void runFrame(Stage::Drawing drawing);

    Bitmap mFrame;
    int mFrames = 0;
};
