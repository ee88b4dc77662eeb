#pragma once

#include "platform/text/Font.h"
#include "platform/text/TextFilter.h"

#include <optional>
#include <vector>

class Painter;
class TextLayout;
struct PlacedGlyph;
struct QuadStyle;

/// The quads of a laid-out text. They are made for the scale they are drawn at and put on whole screen pixels, so the
/// text is sharp at any zoom.
class GlyphMesh {
public:
    /// Call when the layout or the filters have changed.
    void invalidate();

    /// Draws the layout with its top left at `origin`. Markup's colours win over that of the style.
    void draw(Painter& painter, const TextLayout& layout, Point origin, const QuadStyle& style,
              const std::vector<TextFilter>& filters = {});

private:
    struct GlyphQuad {
        GlyphImage image; ///< With its bounds in the layout's coordinates.
        std::optional<uint32_t> color;
        float alpha;
    };

    void addLayer(const std::vector<PlacedGlyph>& glyphs, double size, const TextFilter* filter);

    std::vector<GlyphQuad> mQuads;
    double mScale = 0; ///< Screen pixels to a pixel of the layout; 0 while there are no quads.
};
