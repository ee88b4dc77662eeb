#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/display/QuadRenderer.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>

namespace {

/// Without mipmaps the texture is cleared through its framebuffer, which the renderer's threads do, instead of being
/// written with a blank picture made on this one.
Ref<GpuTexture> makeStorage(int width, int height, TextureOptions options) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (options.mipmaps)
        return make<GpuTexture>(width, height, options);
    return make<GpuTexture>(width, height, options, GpuTexture::Contents::UNSET);
}

} // namespace

RenderTexture::RenderTexture(int width, int height, TextureOptions options)
    : Texture(makeStorage(width, height, options)) {
    if (!options.mipmaps)
        clear();
}

void RenderTexture::draw(DisplayObject& object, const Transform2D& outer) {
    if (!storage().handle())
        return;
    {
        const TargetScope scope(storage());
        Painter().draw(object, outer);
    }
    storage().deferMipmaps();
    GpuContext::requestRedraw();
}

void RenderTexture::clear(uint32_t rgb, double alpha) {
    if (!storage().handle())
        return;
    const TargetScope scope(storage());
    GpuContext::current().clear(rgb, alpha);
    GpuContext::requestRedraw();
}

Bitmap RenderTexture::readPixels() {
    const TargetScope scope(storage());
    return GpuContext::current().readPixels();
}
