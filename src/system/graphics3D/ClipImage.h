#pragma once

#include "platform/display/Image.h"

/// An image that can cut its quad to a rectangle by moving corners and texture coordinates. The map's tiles are these.
class ClipImage final : public Image {
public:
    /// `shiftPixel` moves the sampled area's edges outward by that many texels. Negative values keep the neighbours
    /// in an atlas from bleeding in, which would draw seams between tiles.
    explicit ClipImage(Ref<Texture> texture, double shiftPixel = 0);

    /// In the image's own pixels.
    const Rect& getClipMask() const { return mClipMask; }
    void setClipMask(const Rect& mask);

    void render(Painter& painter) override;

private:
    void updateUVs();

    Rect mClipMask;
    double mInset;
};
