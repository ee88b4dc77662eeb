#pragma once

#include "base/Geometry.h"
#include "platform/gpu/BlendMode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Bitmap;
class GpuTexture;

/// How a texture is read between texel centres.
enum class Sampling : uint8_t { AS_CREATED, NEAREST };

/// The one OpenGL ES 3.0 context, with a cache of its state. The window owns it.
///
/// A frame whose picture nobody needs runs with drawing switched off: all logic runs, but clears and draws aimed at
/// the screen do nothing. Drawing into textures always happens.
class GpuContext {
public:
    static constexpr int TEXTURE_UNITS = 8;

    /// Adopts the current GL context. An off-screen context draws into a buffer of its own.
    GpuContext(int width, int height, bool offScreen);
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    /// Throws when no window is open.
    static GpuContext& current();
    static bool exists() { return sCurrent != nullptr; }

    /// The one `T` of this context, made on first use: for programs and buffers that outlast a restart of the game.
    template <class T> T& shared() {
        static std::weak_ptr<T> instance;
        if (instance.expired()) {
            const auto created = std::make_shared<T>();
            mShared.push_back(created);
            instance = created;
        }
        return *instance.lock();
    }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    void resize(int width, int height);
    int maxTextureSize() const { return mMaxTextureSize; }
    /// Plays a device whose textures can be no larger than `size` a side, for tests; 0 gives the real limit back.
    void limitTextureSize(int size);
    /// True on a renderer that runs on the CPU.
    bool isSoftware() const { return mSoftware; }

    /// Says that the next frame will look different from the last. Display objects and 3D objects do so themselves;
    /// a pass that animates by the clock calls it each frame.
    static void requestRedraw() { sRedrawRequested = true; }
    static bool takeRedrawRequest();

    void beginFrame(bool draw);
    /// Whether draws currently reach their target.
    bool isDrawing() const { return mDrawScreen || mTarget; }
    /// Whether the screen has been cleared since `beginFrame`.
    bool isScreenCleared() const { return mScreenCleared; }
    /// In place of a clear, for a frame that paints every pixel of the target opaque: counts it as cleared.
    void leaveClearOut() { mScreenCleared = mScreenCleared || !mTarget; }

    /// Aims draws at a texture (which must outlive that), or at the screen for null. Returns the previous target.
    GpuTexture* setTarget(GpuTexture* target);
    GpuTexture* target() const { return mTarget; }
    int targetWidth() const;
    int targetHeight() const;
    /// (sx, sy, ox, oy) that take a pixel of the target to clip space: `pixel * s + o`.
    std::array<double, 4> pixelToClip() const;

    void clear(uint32_t rgb, double alpha = 1);
    void clearDepth();
    void setBlendMode(BlendMode mode);
    void setDepthTest(bool enabled);
    /// Leaves out the triangles that face away: those whose corners run clockwise on the target, or the others.
    void setCulling(bool enabled, bool clockwiseFront = false);
    /// In pixels of the target, from its top left corner.
    void setScissor(const std::optional<Rect>& area);
    /// Keeps what is drawn on the screen inside `area`, grown to whole pixels, for the passes whose pixels outside it
    /// are painted over later in the frame: every scissor is cut to it. Drawing into textures and clearing the depth
    /// are not affected.
    void setScreenBounds(const std::optional<Rect>& area);
    /// Null unbinds.
    void bindTexture(int unit, const GpuTexture* texture, Sampling sampling = Sampling::AS_CREATED);
    void bindTextureHandle(int unit, unsigned handle, Sampling sampling = Sampling::AS_CREATED);
    void useProgram(unsigned handle);
    /// Binds a texture for the GL calls that fill or configure it.
    void editTexture(unsigned handle);
    /// Drops a texture or program that is about to be deleted from the state cache.
    void forgetTexture(unsigned handle);
    void forgetProgram(unsigned handle);
    /// Counts the storage of a texture that is being deleted, for `releaseDeletedTextures`.
    void noteDeletedTexture(size_t bytes) { mDeletedTextureBytes += bytes; }
    /// Bytes of texture storage deleted since the last `releaseDeletedTextures`.
    size_t deletedTextureBytes() const { return mDeletedTextureBytes; }
    /// Makes the renderer hand the storage of the textures deleted so far back to the system now, for a teardown that
    /// has just dropped a set of large pictures (the tutorial's close). The software renderer keeps a deleted
    /// texture's storage for as long as one of its finished batches of drawing refers to it, and lets go only when it
    /// takes that batch up again, in some later draw: 25 MB given back cost that frame about 10 ms. Nothing without a
    /// context.
    static void releaseDeletedTextures();

    /// The pixels of the current target.
    Bitmap readPixels();
    /// Waits until everything issued has been drawn.
    void finish();
    /// On a software renderer, starts drawing what has been issued so far on its own threads while the frame is being
    /// set up further; it would otherwise begin only when the frame is finished. Elsewhere it does nothing.
    void drawAhead();

    void countDrawCall() { ++mDrawCalls; }
    /// Since the last frame that was drawn began.
    int drawCalls() const { return mDrawCalls; }

private:
    struct Binding {
        unsigned texture = 0;
        Sampling sampling = Sampling::AS_CREATED;
    };

    void allocateOffScreenBuffers();
    void bindTarget();
    void applyScissor();

    int mWidth;
    int mHeight;
    int mMaxTextureSize = 0;
    int mHardwareMaxTextureSize = 0;
    bool mSoftware = false;
    bool mDrawScreen = true;
    bool mScreenCleared = false;
    int mDrawCalls = 0;

    unsigned mScreenFramebuffer = 0;
    unsigned mColorBuffer = 0;
    unsigned mDepthBuffer = 0;
    unsigned mNearestSampler = 0;
    size_t mDeletedTextureBytes = 0;
    unsigned mReleaseTexture = 0;
    unsigned mReleaseFramebuffer = 0;

    GpuTexture* mTarget = nullptr;
    BlendMode mBlendMode = BlendMode::NONE;
    bool mDepthTest = false;
    bool mCulling = false;
    bool mClockwiseFront = false;
    bool mScissorTest = false;
    std::optional<Rect> mScissor;
    std::optional<Rect> mScreenBounds;
    unsigned mProgram = 0;
    std::array<Binding, TEXTURE_UNITS> mBindings{};
    std::vector<std::shared_ptr<void>> mShared;

    static inline GpuContext* sCurrent = nullptr;
    static inline bool sRedrawRequested = true;
};
