#pragma once

#include "platform/display/Texture.h"
#include "platform/display/Transform2D.h"

class DisplayObject;

/// A texture that display objects are drawn into, and that keeps what was drawn. Transparent at first.
class RenderTexture final : public Texture {
public:
    /// With mipmaps, each `draw` has them made again before the texture is next read.
    RenderTexture(int width, int height, TextureOptions options = {});

    /// Draws at once, with the object's own placement, alpha and blend mode, seen through `outer`.
    void draw(DisplayObject& object, const Transform2D& outer = {});
    void clear(uint32_t rgb = 0, double alpha = 0);
    Bitmap readPixels();
};
