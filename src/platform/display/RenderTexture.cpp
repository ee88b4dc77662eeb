#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/display/QuadRenderer.h"
#include "platform/gpu/Bitmap.h"

#include <algorithm>

RenderTexture::RenderTexture(int width, int height, TextureOptions options)
    : Texture(make<GpuTexture>(std::max(width, 1), std::max(height, 1), options)) {}

void RenderTexture::draw(DisplayObject& object, const Transform2D& outer) {
    if (!storage().handle())
        return;
    {
        const TargetScope scope(storage());
        Painter().draw(object, outer);
    }
    storage().updateMipmaps();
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
