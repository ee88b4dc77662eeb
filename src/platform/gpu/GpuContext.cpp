/*
 * Steers drawing to the screen or to a texture and caches GL state, so that repeating a blend
 * mode, capability, texture or program costs no GL call. The constructor, `resize` and `setTarget`
 * all end in `bindTarget`, which sets framebuffer, viewport and scissor together. The cache holds
 * only while other code changes the cached state through this class, and a texture or program must
 * be forgotten here before it is deleted.
 */
#include "platform/gpu/GpuContext.h"

#include "base/Text.h"
#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Gives the source and destination factors. Premultiplied colours already carry their alpha, hence
// the source factor of one in the default case, which serves `AUTO` and `NORMAL`. `NONE` does not
// get here, as `setBlendMode` switches blending off for it.
std::pair<GLenum, GLenum> blendFactors(BlendMode mode) {
    switch (mode) {
    case BlendMode::ADD:
        return {GL_ONE, GL_ONE};
    case BlendMode::ERASE:
        // Source colour is ignored; a source alpha of 0.25 leaves 75% of the target, its alpha
        // included.
        return {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::MASK:
        return {GL_ZERO, GL_SRC_ALPHA};
    case BlendMode::STRAIGHT_ALPHA:
        return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    default:
        return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    }
}

void setCapability(GLenum capability, bool& current, bool enabled) {
    if (std::exchange(current, enabled) != enabled)
        (enabled ? glEnable : glDisable)(capability);
}

/// GL reads a screen bottom row first, and its alpha channel means nothing.
void makeScreenshot(Bitmap& bitmap) {
    const int width = bitmap.width();
    Pixel* const pixels = bitmap.data();
    // Rows are swapped from the outside in: of five rows, 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels + top * width, pixels + (top + 1) * width, pixels + bottom * width);
    for (int i = 0, count = width * bitmap.height(); i < count; ++i)
        pixels[i].a = 255;
}

} // namespace

GpuContext::GpuContext(int width, int height, bool offScreen) : mWidth(width), mHeight(height) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &mHardwareMaxTextureSize);
    mMaxTextureSize = mHardwareMaxTextureSize;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    mSoftware = renderer && contains(renderer, "llvmpipe");
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);

    glGenSamplers(1, &mNearestSampler);
    glSamplerParameteri(mNearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(mNearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(mNearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(mNearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Otherwise `mScreenFramebuffer` stays 0, which is the window's own framebuffer in GL and also
    // tells `resize` that there are no buffers to reallocate.
    if (offScreen) {
        glGenFramebuffers(1, &mScreenFramebuffer);
        glGenRenderbuffers(1, &mColorBuffer);
        glGenRenderbuffers(1, &mDepthBuffer);
        allocateOffScreenBuffers();
    }
    bindTarget();
    sCurrent = this;
}

GpuContext::~GpuContext() {
    // Has to come before `sCurrent` is reset: a `GpuMesh` held by a shared object deletes its GL
    // buffers only while a context exists.
    mShared.clear();
    sCurrent = nullptr;
}

GpuContext& GpuContext::current() {
    if (!sCurrent)
        throw std::logic_error("no GPU context");
    return *sCurrent;
}

void GpuContext::allocateOffScreenBuffers() {
    // Leaves the screen's framebuffer bound whatever the target is, so both callers go on to
    // `bindTarget`.
    glBindFramebuffer(GL_FRAMEBUFFER, mScreenFramebuffer);
    const auto allocate = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, mWidth, mHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    allocate(mColorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    allocate(mDepthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GpuContext::limitTextureSize(int size) {
    mMaxTextureSize = size > 0 ? std::min(size, mHardwareMaxTextureSize) : mHardwareMaxTextureSize;
}

void GpuContext::resize(int width, int height) {
    if (width == mWidth && height == mHeight)
        return;
    mWidth = width;
    mHeight = height;
    if (mScreenFramebuffer)
        allocateOffScreenBuffers();
    // Needed even for a window, since the viewport follows the size. It also drops the current
    // scissor.
    bindTarget();
    requestRedraw();
}

bool GpuContext::takeRedrawRequest() {
    // Reading the request clears it. The flag starts out true, so the first call asks for a frame.
    return std::exchange(sRedrawRequested, false);
}

void GpuContext::beginFrame(bool draw) {
    mDrawScreen = draw;
    mScreenCleared = false;
    if (draw)
        mDrawCalls = 0;
}

GpuTexture* GpuContext::setTarget(GpuTexture* target) {
    if (target) {
        target->framebuffer();
        // Takes the texture off the units programs read from, because sampling a texture while
        // drawing into it is undefined in GL.
        forgetTexture(target->handle());
    }
    GpuTexture* const previous = std::exchange(mTarget, target);
    bindTarget();
    return previous;
}

void GpuContext::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, mTarget ? mTarget->framebuffer() : mScreenFramebuffer);
    glViewport(0, 0, targetWidth(), targetHeight());
    // A scissor is given in pixels of one target, so it does not carry over to the next; callers
    // set theirs after switching. The screen bounds are kept and apply again once the screen is
    // the target.
    setScissor(std::nullopt);
}

int GpuContext::targetWidth() const {
    return mTarget ? mTarget->width() : mWidth;
}

int GpuContext::targetHeight() const {
    return mTarget ? mTarget->height() : mHeight;
}

std::array<double, 4> GpuContext::pixelToClip() const {
    // A texture keeps its top row first, which GL calls the bottom.
    const double down = mTarget ? 1 : -1;
    // On a screen 200 high, y 0 maps to 1 and y 200 to -2 + 1 = -1. On a texture of that height
    // the same rows map to -1 and 1.
    return {2.0 / targetWidth(), down * 2.0 / targetHeight(), -1, -down};
}

void GpuContext::clear(uint32_t rgb, double alpha) {
    // Recorded before the drawing test, so a frame with drawing switched off still counts as
    // cleared.
    mScreenCleared = mScreenCleared || !mTarget;
    if (!isDrawing())
        return;
    // Premultiplies the colour: 0xFF0000 at alpha 0.5 clears to red 0.5 and alpha 0.5.
    const auto channel = [&](int shift) { return float((rgb >> shift & 0xFF) / 255.0 * alpha); };
    glClearColor(channel(16), channel(8), channel(0), float(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

void GpuContext::clearDepth() {
    if (!isDrawing())
        return;
    // A clear cut by a scissor is drawn pixel by pixel; the whole buffer is cleared at once.
    const bool scissored = mScissorTest;
    setCapability(GL_SCISSOR_TEST, mScissorTest, false);
    glClear(GL_DEPTH_BUFFER_BIT);
    setCapability(GL_SCISSOR_TEST, mScissorTest, scissored);
}

void GpuContext::setBlendMode(BlendMode mode) {
    if (std::exchange(mBlendMode, mode) == mode)
        return;
    if (mode == BlendMode::NONE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    const auto [source, destination] = blendFactors(mode);
    glBlendFunc(source, destination);
}

void GpuContext::setDepthTest(bool enabled) {
    setCapability(GL_DEPTH_TEST, mDepthTest, enabled);
}

void GpuContext::setCulling(bool enabled, bool clockwiseFront) {
    setCapability(GL_CULL_FACE, mCulling, enabled);
    // The && leaves the cached winding alone while culling is being switched off, so it keeps
    // matching what `glFrontFace` was last given.
    if (enabled && std::exchange(mClockwiseFront, clockwiseFront) != clockwiseFront)
        glFrontFace(clockwiseFront ? GL_CW : GL_CCW);
}

void GpuContext::setScissor(const std::optional<Rect>& area) {
    mScissor = area;
    applyScissor();
}

void GpuContext::setScreenBounds(const std::optional<Rect>& area) {
    if (area) {
        // Edges move outward: a left edge at 10.4 and a right edge at 20.2 become 10 and 21, a
        // width of 11.
        const double left = std::floor(area->x);
        const double top = std::floor(area->y);
        mScreenBounds = Rect{left, top, std::ceil(area->right()) - left, std::ceil(area->bottom()) - top};
    } else {
        mScreenBounds.reset();
    }
    applyScissor();
}

void GpuContext::applyScissor() {
    std::optional<Rect> area = mScissor;
    if (mScreenBounds && !mTarget)
        area = area ? area->intersection(*mScreenBounds) : *mScreenBounds;
    setCapability(GL_SCISSOR_TEST, mScissorTest, area.has_value());
    if (!area)
        return;
    // GL rejects a negative scissor size; 0 is valid and lets nothing through.
    const int width = std::max(int(area->width), 0);
    const int height = std::max(int(area->height), 0);
    // GL counts screen rows from the bottom: at height 600, an area from y 100 to 150 starts at
    // 600 - 150 = 450. A texture has its top row first, so its y is passed on as it is.
    glScissor(int(area->x), int(mTarget ? area->y : mHeight - area->bottom()), width, height);
}

void GpuContext::bindTexture(int unit, const GpuTexture* texture, Sampling sampling) {
    if (texture)
        texture->makeDeferredMipmaps();
    bindTextureHandle(unit, texture ? texture->handle() : 0, sampling);
}

void GpuContext::bindTextureHandle(int unit, unsigned handle, Sampling sampling) {
    // `at` throws for a unit outside the cached ones.
    Binding& binding = mBindings.at(size_t(unit));
    if (std::exchange(binding.texture, handle) != handle) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, handle);
    }
    // A bound sampler overrides the texture's own filtering and wrapping; binding 0 brings those
    // back.
    if (std::exchange(binding.sampling, sampling) != sampling)
        glBindSampler(GLuint(unit), sampling == Sampling::NEAREST ? mNearestSampler : 0);
}

// The unit lies just past the cached ones, so `mBindings` stays true. It remains the active unit
// afterwards, which is why `bindTextureHandle` selects its own before each bind.
void GpuContext::editTexture(unsigned handle) {
    // A unit that no program reads, so that an upload does not disturb a pass that is being set up.
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNITS);
    glBindTexture(GL_TEXTURE_2D, handle);
}

void GpuContext::useProgram(unsigned handle) {
    if (std::exchange(mProgram, handle) != handle)
        glUseProgram(handle);
}

// GL may give a deleted texture's number to a new one. A stale cache entry would then pass for the
// new texture, and its bind would be skipped.
void GpuContext::forgetTexture(unsigned handle) {
    for (int unit = 0; unit < TEXTURE_UNITS; ++unit) {
        if (mBindings[size_t(unit)].texture == handle)
            bindTextureHandle(unit, 0);
    }
}

void GpuContext::forgetProgram(unsigned handle) {
    if (mProgram == handle)
        useProgram(0);
}

Bitmap GpuContext::readPixels() {
    Bitmap bitmap(targetWidth(), targetHeight());
    // Four-byte pixels meet GL's default row alignment of 4, so rows arrive without padding.
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    if (!mTarget)
        makeScreenshot(bitmap);
    return bitmap;
}

void GpuContext::releaseDeletedTextures() {
    // The order of the tests matters: without a context the count cannot be read, while on a
    // hardware renderer it is still reset before returning.
    if (!sCurrent || !std::exchange(sCurrent->mDeletedTextureBytes, 0) || !sCurrent->mSoftware)
        return;
    GpuContext& gpu = *sCurrent;
    // The renderer takes up the first of its batches that is done, or makes a new one while all are queued, and a
    // batch taken up lets go of what it referred to. With every batch done, clears of a texel of its own flushed one
    // after another, faster than the renderer's threads finish them, go through the batches in turn; a few more
    // flushes than it keeps would grow its set for good.
    constexpr int BATCHES = 8;
    glFinish();
    // Made on first use and kept for later calls.
    if (!gpu.mReleaseFramebuffer) {
        glGenTextures(1, &gpu.mReleaseTexture);
        gpu.editTexture(gpu.mReleaseTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
        glGenFramebuffers(1, &gpu.mReleaseFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.mReleaseFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.mReleaseTexture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.mReleaseFramebuffer);
    // With the test on, a scissor away from the single texel would cut the clears off. The cached
    // flag is not touched, as the test is put back after the loop.
    if (gpu.mScissorTest)
        glDisable(GL_SCISSOR_TEST);
    for (int batch = 0; batch < BATCHES; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    if (gpu.mScissorTest)
        glEnable(GL_SCISSOR_TEST);
    // Binds the framebuffer directly, because `bindTarget` would also drop the caller's scissor;
    // the viewport has not changed.
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.mTarget ? gpu.mTarget->framebuffer() : gpu.mScreenFramebuffer);
}

void GpuContext::finish() {
    glFinish();
}

void GpuContext::drawAhead() {
    if (mSoftware && isDrawing())
        glFlush();
}
