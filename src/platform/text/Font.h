#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Font;
class GpuTexture;
struct TextFilter;

/// One glyph of a shaped text. Lengths are in em, so one shaping serves every size.
struct Glyph {
    const Font* font = nullptr;
    uint32_t id = 0;
    uint32_t offset = 0; ///< Where its characters begin in the text, in bytes.
    uint32_t span = 0;
    float advance = 0;
    float shiftX = 0;
    float shiftY = 0;
};

/// How a glyph is wanted on the screen. Lengths are in screen pixels.
struct GlyphRequest {
    uint32_t id = 0;
    double size = 0;
    double fraction = 0;                ///< How far right of a whole pixel the pen stands, 0 to 1.
    const TextFilter* filter = nullptr; ///< Asks for the blurred copy instead of the glyph itself.
};

/// The picture of a glyph; a blank has no texture.
struct GlyphImage {
    Ref<GpuTexture> texture;
    Rect source; ///< In the texture's pixels.
    Rect bounds; ///< In screen pixels, from the whole pixel at the pen on the baseline.
};

/// Turns characters into glyphs and glyphs into pictures.
class Font {
public:
    virtual ~Font() = default;

    /// In em, above the baseline and from one baseline to the next.
    virtual double ascent() const = 0;
    virtual double lineHeight() const = 0;

    virtual bool hasGlyph(char32_t character) const = 0;
    /// Appends the glyphs of the bytes from `begin` to `end`, left to right.
    virtual void shape(std::string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const = 0;
    virtual GlyphImage image(const GlyphRequest& request) const = 0;
};
