#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <vector>

class Bitmap;

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
    bool smooth = true;
};

/// A block of RGBA texels on the GPU, premultiplied. The display list sees it through `Texture` regions.
/// The memory is freed by `dispose` or with the last reference; whatever still shows it then draws nothing.
/// With no window open it is a mere size, so that logic can be tested without a GPU.
class GpuTexture final : public Object {
public:
    explicit GpuTexture(const Bitmap& bitmap, TextureOptions options = {});
    /// All transparent.
    GpuTexture(int width, int height, TextureOptions options = {});
    ~GpuTexture() override;
    void dispose() override;

    /// Replaces the texels from (x, y) on. The bitmap must fit.
    void upload(const Bitmap& bitmap, int x = 0, int y = 0);
    /// After drawing into the texture. It does nothing for one without mipmaps.
    void updateMipmaps();
    /// After drawing into the texture: its mipmaps are made again only as it is next read, so that a picture drawn
    /// into several times before it shows makes them once, and not at the moment it is drawn into.
    void deferMipmaps() { mMipmapsDeferred = mOptions.mipmaps; }
    /// Makes the mipmaps that `deferMipmaps` left for later; whatever binds the texture to read it calls it first.
    void makeDeferredMipmaps() const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const TextureOptions& options() const { return mOptions; }
    /// True when every texel is known to be opaque, so that drawing needs no blending.
    bool isOpaque() const { return mOpaque; }
    /// The GL name; 0 once disposed.
    unsigned handle() const { return mHandle; }
    /// The GL framebuffer that draws into this texture, made on first use. For `GpuContext::setTarget`.
    unsigned framebuffer();

    /// Says that the texels of `area`, and the filtering round it, are opaque white, until the texture is written
    /// again.
    void addWhiteArea(const Rect& area) { mWhiteAreas.push_back(area); }
    /// Whether the texels of `area` are known to be opaque white, so that a quad of them may be drawn without them.
    bool isWhite(const Rect& area) const;
    /// Says that the texels of `area`, and the filtering round it, are opaque, until the texture is written again.
    void addOpaqueArea(const Rect& area) { mOpaqueAreas.push_back(area); }
    /// Whether the texels of `area`, and what filtering reads round them, are known to be opaque: a quad of them hides
    /// every pixel that it covers.
    bool isOpaque(const Rect& area) const;

    /// How many textures hold GPU memory.
    static int residentCount();
    /// Has the renderer set up its making of mipmaps, on a small texture, ahead of a picture that needs them at once: a
    /// software renderer compiles that work on its first use, which took it a tenth of a second. Nothing without a
    /// context.
    static void prepareMipmaps();

    enum class Contents { UNSET };
    /// The storage alone, whose texels are yet to be written, as for a target that is cleared before it shows.
    GpuTexture(int width, int height, TextureOptions options, Contents);

private:
    void release();

    int mWidth;
    int mHeight;
    TextureOptions mOptions;
    bool mOpaque = false;
    int mLevels = 1;
    unsigned mHandle = 0;
    unsigned mFramebuffer = 0;
    mutable bool mMipmapsDeferred = false;
    std::vector<Rect> mWhiteAreas;
    std::vector<Rect> mOpaqueAreas;
};
