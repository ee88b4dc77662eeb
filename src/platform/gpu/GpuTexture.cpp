/*
 * Allocates GL textures of a fixed size, fills them from bitmaps or with blank texels, and frees
 * them on dispose or destruction. The other two constructors delegate to the one that allocates
 * storage. Without a GPU context it stops before it makes a GL name, and the zero handle then
 * turns mipmap work and release into early returns. What is known about opaque and white texels is
 * dropped when an upload or the first request for a framebuffer may make it untrue. Mipmaps follow
 * an upload at once, or wait for the next read after `deferMipmaps`.
 */
#include "platform/gpu/GpuTexture.h"

#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace {
// Goes up when a constructor makes a GL name and down when `release` gives it up, so textures made
// without a context do not count.
int sResidentTextures = 0;
}

GpuTexture::GpuTexture(const Bitmap& bitmap, TextureOptions options)
    : GpuTexture(bitmap.width(), bitmap.height(), options, Contents::UNSET) {
    // The bitmap covers the whole texture, so this also settles `mOpaque` from the bitmap alone.
    // If it throws, the destructor still runs, because the delegated constructor has finished.
    upload(bitmap);
}

GpuTexture::GpuTexture(int width, int height, TextureOptions options)
    : GpuTexture(width, height, options, Contents::UNSET) {
    if (!mHandle)
        return;
    // Each level is written with nothing: generating the mipmaps of a blank level 0 would take the renderer a pass
    // for each level.
    const Bitmap blank(mWidth, mHeight);
    GpuContext::current().editTexture(mHandle);
    // One blank bitmap of the full size serves each level, as smaller levels read fewer bytes from
    // it. A 5x3 texture gets 5x3, 2x1 and 1x1; the `max` keeps the shorter side from reaching 0.
    for (int level = 0; level < mLevels; ++level)
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, std::max(mWidth >> level, 1), std::max(mHeight >> level, 1),
                        GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    GpuContext::requestRedraw();
}

GpuTexture::GpuTexture(int width, int height, TextureOptions options, Contents)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mOptions(options) {
    if (!GpuContext::exists())
        return;
    GpuContext& gpu = GpuContext::current();
    // Tested before a GL name exists: the destructor does not run for a constructor that throws
    // here, so nothing may be held yet. Negative sizes were clamped to 0 and fail here too.
    if (std::min(mWidth, mHeight) < 1 || std::max(mWidth, mHeight) > gpu.maxTextureSize())
        throw std::runtime_error(fmt::format("the GPU cannot hold a texture of {}x{}", mWidth, mHeight));

    glGenTextures(1, &mHandle);
    ++sResidentTextures;
    gpu.editTexture(mHandle);
    // Levels down to 1x1: for a longer side of 130 the bit width is 8, giving 130, 65, 32, 16, 8,
    // 4, 2 and 1.
    mLevels = options.mipmaps ? int(std::bit_width(unsigned(std::max(mWidth, mHeight)))) : 1;
    // This storage is immutable: its size and level count are fixed from here on, and texels
    // change through `glTexSubImage2D`, mipmap generation or drawing.
    glTexStorage2D(GL_TEXTURE_2D, mLevels, GL_RGBA8, mWidth, mHeight);

    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = options.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GpuTexture::~GpuTexture() {
    release();
}

void GpuTexture::dispose() {
    release();
    Object::dispose();
}

// Runs twice for a texture that is disposed and later destroyed; the zeroed handle makes the
// second run do nothing.
void GpuTexture::release() {
    if (!mHandle)
        return;
    if (GpuContext::exists()) {
        // Four bytes a texel over all levels: 4x2 with mipmaps is 32 + 8 + 4 = 44 bytes.
        size_t bytes = 0;
        for (int level = 0; level < mLevels; ++level)
            bytes += size_t(std::max(mWidth >> level, 1)) * size_t(std::max(mHeight >> level, 1)) * 4;
        GpuContext::current().noteDeletedTexture(bytes);
        // Comes before the deletion, after which GL may give the same name to another texture.
        GpuContext::current().forgetTexture(mHandle);
        // GL ignores the name 0, so a texture that was not drawn into needs no check.
        glDeleteFramebuffers(1, &mFramebuffer);
        glDeleteTextures(1, &mHandle);
    }
    mHandle = mFramebuffer = 0;
    --sResidentTextures;
}

void GpuTexture::upload(const Bitmap& bitmap, int x, int y) {
    // Stands before the handle check, so a bitmap that does not fit throws even without a GPU.
    if (x < 0 || y < 0 || x + bitmap.width() > mWidth || y + bitmap.height() > mHeight)
        throw std::out_of_range("a bitmap does not fit its texture");
    if (!mHandle)
        return;
    const bool replacesAll = bitmap.width() == mWidth && bitmap.height() == mHeight;
    mWhiteAreas.clear();
    mOpaqueAreas.clear();
    // An opaque patch keeps an opaque texture opaque, but cannot make a translucent one so; that
    // takes an opaque bitmap of the full size. Once a framebuffer exists the flag stays false,
    // since drawing may change the texels without passing through here.
    mOpaque = (mOpaque || replacesAll) && !mFramebuffer && bitmap.isOpaque();

    GpuContext::current().editTexture(mHandle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
    updateMipmaps();
    GpuContext::requestRedraw();
}

void GpuTexture::prepareMipmaps() {
    if (!GpuContext::exists())
        return;
    // Over 128 texels a side, as the avatar: after one of 3 x 3 texels, its first mipmaps still took half as long.
    GpuTexture(130, 130, {.mipmaps = true}).updateMipmaps();
}

void GpuTexture::updateMipmaps() {
    // Cleared first, so that mipmaps made now are not made again at the next read.
    mMipmapsDeferred = false;
    if (!mHandle || !mOptions.mipmaps)
        return;
    GpuContext::current().editTexture(mHandle);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::makeDeferredMipmaps() const {
    // The exchange clears the flag even when the texture is already disposed. `mOptions.mipmaps`
    // needs no test, as the flag is set from it.
    if (!std::exchange(mMipmapsDeferred, false) || !mHandle)
        return;
    GpuContext::current().editTexture(mHandle);
    glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned GpuTexture::framebuffer() {
    if (!mHandle)
        throw std::logic_error("drawing into a disposed texture");
    if (!mFramebuffer) {
        glGenFramebuffers(1, &mFramebuffer);
        // Attaching the texture needs the framebuffer bound. Later calls return the name without
        // binding it.
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mHandle, 0);
        mOpaque = false;
        mWhiteAreas.clear();
        mOpaqueAreas.clear();
    }
    return mFramebuffer;
}

bool GpuTexture::isWhite(const Rect& area) const {
    // One white rectangle must contain the whole area. Two that touch, spanning 0 to 8 and 8 to
    // 16, do not answer for 4 to 12.
    return std::ranges::any_of(mWhiteAreas, [&](const Rect& white) { return white.contains(area); });
}

bool GpuTexture::isOpaque(const Rect& area) const {
    if (mOpaque)
        return true;
    // A mipmap's smaller levels mix each area with its neighbours on the sheet.
    if (mOptions.mipmaps)
        return false;
    return isWhite(area) ||
           std::ranges::any_of(mOpaqueAreas, [&](const Rect& opaque) { return opaque.contains(area); });
}

int GpuTexture::residentCount() {
    return sResidentTextures;
}
