/*
 * Draws the part of a texture inside a mask as one quad: a new mask recomputes `mArea`, which
 * `render` cuts to the texture's content and maps to texels.
 */
#include "system/graphics3D/ClipImage.h"

#include "platform/display/Texture.h"

#include <algorithm>

namespace {
constexpr double MASKED_INSET = 1.5;
}

ClipImage::ClipImage(Ref<Texture> texture, double shiftPixel)
    : Image(std::move(texture)), mClipMask(localBounds()), mInset(-shiftPixel) {}

void ClipImage::setClipMask(const Rect& mask) {
    mClipMask = mask;
    updateUVs();
}

void ClipImage::updateUVs() {
    if (!texture())
        return;
    const auto clampX = [this](double x) { return std::min(std::max(x, mClipMask.x), mClipMask.right()); };
    const auto clampY = [this](double y) { return std::min(std::max(y, mClipMask.y), mClipMask.bottom()); };
    // With a width of 100 and a mask from 20 to 60, x is 20 and the width 40; a mask wholly
    // outside gives width 0.
    mArea = {clampX(0), clampY(0), clampX(texture()->width()) - clampX(0), clampY(texture()->height()) - clampY(0)};
    mInset = MASKED_INSET;
    markChanged();
}

void ClipImage::render(Painter& painter) {
    const Texture* picture = texture().get();
    const Rect shown = picture ? mArea.intersection(picture->content()) : Rect{};
    if (shown.isEmpty())
        return;
    const Rect content = picture->content();
    const Rect source{picture->source().x + shown.x - content.x, picture->source().y + shown.y - content.y, shown.width,
                      shown.height};
    // Only the sampled area shrinks; the quad keeps its size, so the picture stretches slightly.
    painter.drawQuad(picture->storage(), source.inflated(-mInset, -mInset), shown, mStyle);
}
