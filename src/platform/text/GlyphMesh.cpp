/*
 * Turns a laid-out text into textured quads and draws them through the painter. The quads are kept
 * in layout coordinates and rebuilt when the drawing scale changes or after invalidate, so moving
 * a text or changing its style reuses them. addLayer works in screen pixels and divides by mScale
 * at the end, which the painter's transform undoes.
 */
#include "platform/text/GlyphMesh.h"

#include "platform/display/Painter.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Larger text is stretched; smaller text would be no more than a smear.
constexpr double MAX_RASTER_SIZE = 192;
constexpr double MIN_RASTER_SIZE = 2;

/// A zoom passes through every size, so a scaled text is rasterised at whole sizes only.
double rasterSize(double size, double scale) {
    // At size 15 and scale 1.3, 19.5 becomes 20; an unscaled size of 12.5 stays as it is.
    return scale == 1 ? size : std::round(size * scale);
}

Point snappedToPixel(Point point, const Transform2D& transform) {
    const Point onScreen = transform.apply(point);
    // Adding a half and flooring sends halves the same way on both sides of zero, -2.5 to -2 and
    // 2.5 to 3, where std::round would not.
    return transform.inverted().apply(Point{std::floor(onScreen.x + 0.5), std::floor(onScreen.y + 0.5)});
}

} // namespace

void GlyphMesh::invalidate() {
    mQuads.clear();
    mScale = 0;
}

void GlyphMesh::draw(Painter& painter, const TextLayout& layout, Point origin, const QuadStyle& style,
                     const std::vector<TextFilter>& filters) {
    const Transform2D& transform = painter.transform();
    const double screenScale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    // Written as a negation so that a NaN scale also returns here.
    if (!(screenScale * layout.fontSize() >= MIN_RASTER_SIZE)) {
        return;
    }
    // For a font size of 24 at zoom 10 the scale stops at 8, giving 192 pixels, and the transform
    // stretches the rest. The scale is above 0 here, so the 0 left by invalidate forces a rebuild.
    if (const double scale = std::min(screenScale, MAX_RASTER_SIZE / layout.fontSize()); scale != mScale) {
        mQuads.clear();
        mScale = scale;
        const std::vector<PlacedGlyph> glyphs = layout.placeGlyphs();
        const double size = rasterSize(layout.fontSize(), scale);
        mQuads.reserve(glyphs.size() * (filters.size() + 1));
        // Each filter lies beneath the ones before it.
        std::for_each(filters.rbegin(), filters.rend(), [&](auto& filter) { addLayer(glyphs, size, &filter); });
        addLayer(glyphs, size, nullptr);
    }

    origin = snappedToPixel(origin, transform);
    for (const auto& [image, color, alpha] : mQuads) {
        const Rect area{origin.x + image.bounds.x, origin.y + image.bounds.y, image.bounds.width, image.bounds.height};
        painter.drawQuad(*image.texture, image.source, area,
                         {color.value_or(style.color), style.colorOffset, alpha * style.alpha});
    }
}

void GlyphMesh::addLayer(const std::vector<PlacedGlyph>& glyphs, double size, const TextFilter* filter) {
    TextFilter scaled = filter ? *filter : TextFilter{};
    scaled.blur *= mScale;
    const double angle = scaled.angle * std::numbers::pi / 180;
    // A whole-pixel shift leaves the pen's fraction alone, so a filter's layer lines up with the
    // text above it. Distance 4 at 90 degrees and scale 2 gives a shift of (0, 8).
    const Point shift{std::round(std::cos(angle) * scaled.distance * mScale),
                      std::round(std::sin(angle) * scaled.distance * mScale)};

    for (const auto& [glyph, style, layoutPen] : glyphs) {
        const Point pen = layoutPen * mScale + shift;
        // Across, the fraction goes to the font: a pen at 10.4 is pixel 10 and fraction 0.4. Down,
        // the pen is rounded, as requests carry no vertical fraction.
        const Point pixel{std::floor(pen.x), std::round(pen.y)};
        GlyphImage image = glyph->font->image({glyph->id, size, pen.x - pixel.x, filter ? &scaled : nullptr});
        if (!image.texture) {
            continue;
        }
        Rect& area = image.bounds;
        area = {(pixel.x + area.x) / mScale, (pixel.y + area.y) / mScale, area.width / mScale, area.height / mScale};
        mQuads.push_back({std::move(image), filter ? filter->color : style->color, static_cast<float>(scaled.alpha)});
    }
}
