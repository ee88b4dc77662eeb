#pragma once

#include "platform/text/Font.h"
#include "platform/text/RichText.h"

#include <memory>

/// A text turned into glyphs, before any size or width is chosen. Immutable and shared: `TextShaper` makes them.
struct ShapedText {
    RichText rich;
    /// In the order of the text. A line break is a glyph without a font.
    std::vector<Glyph> glyphs;
    /// The font asked for, which sets the line metrics.
    const Font* font = nullptr;
    /// Keeps the glyphs usable after the font has been unregistered.
    std::shared_ptr<const Font> bitmapFont;

    /// The byte offset of a glyph; the length of the text for the index behind the last one.
    size_t offsetOf(size_t glyph) const { return glyph < glyphs.size() ? glyphs[glyph].offset : rich.text.size(); }
    bool isLineBreak(size_t glyph) const { return !glyphs[glyph].font; }
    bool isBlank(size_t glyph) const { return isLineBreak(glyph) || rich.text[glyphs[glyph].offset] == ' '; }
    /// Whether a line may wrap before that glyph. Worked out on first use, as most texts fit their line.
    bool canWrapBefore(size_t glyph) const;

private:
    mutable std::vector<size_t> mWrapOffsets;
};
