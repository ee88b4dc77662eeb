/*
 * Builds a font from a BMFont description and serves glyphs from two tables, one of characters and
 * one of kerning pairs. Both are filled in create and keep the description's own pixels. shape
 * divides by the font's size to get em, and image scales by the requested size to get screen
 * pixels.
 */
#include "platform/text/BitmapFont.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "platform/display/Texture.h"

#include <cmath>

namespace {

int metricOf(const XmlNode& node, std::string_view name) {
    return toInt32(parseNumber(node.attribute(name)));
}

} // namespace

std::shared_ptr<BitmapFont> BitmapFont::create(const Ref<Texture>& texture, const XmlNode& metrics) {
    auto font = std::make_shared<BitmapFont>();
    font->mTexture = texture;
    // BMFont files may give the size as a negative number; the divisions by mSize need it
    // positive.
    font->mSize = std::fabs(metricOf(metrics.child("info"), "size"));
    font->mBase = metricOf(metrics.child("common"), "base");
    font->mLineHeight = metricOf(metrics.child("common"), "lineHeight");
    for (const XmlNode& node : metrics.child("chars").children("char")) {
        const auto number = [&](std::string_view name) -> double { return metricOf(node, name); };
        font->mCharacters[metricOf(node, "id")] = {{number("x"), number("y"), number("width"), number("height")},
                                                   {number("xoffset"), number("yoffset")},
                                                   number("xadvance")};
    }
    for (const XmlNode& node : metrics.child("kernings").children("kerning")) {
        font->mKerning[{metricOf(node, "first"), metricOf(node, "second")}] = metricOf(node, "amount");
    }
    return font->mSize > 0 && font->mLineHeight > 0 && !font->mCharacters.empty() ? font : nullptr;
}

void BitmapFont::shape(std::string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const {
    char32_t previous = 0;
    for (size_t offset = begin; offset < end;) {
        const auto start = static_cast<uint32_t>(offset);
        const char32_t character = nextCodePoint(text, offset);
        // Kerning changes the advance of the glyph before: an amount of -2 at size 32 takes 0.0625
        // em off it. A nonzero previous means this call has already appended a glyph, so back() is
        // valid.
        if (const auto pair = mKerning.find({previous, character}); previous != 0 && pair != mKerning.end()) {
            glyphs.back().advance += static_cast<float>(pair->second / mSize);
        }
        const auto found = mCharacters.find(character);
        // An unknown character still gets a glyph, without width, and image returns a blank for
        // it.
        const double advance = found == mCharacters.end() ? 0 : found->second.advance / mSize;
        glyphs.push_back({.font = this, .id = character, .offset = start, .advance = static_cast<float>(advance)});
        previous = character;
    }
}

GlyphImage BitmapFont::image(const GlyphRequest& request) const {
    const auto found = mCharacters.find(request.id);
    if (request.filter || found == mCharacters.end() || found->second.source.isEmpty()) {
        return {};
    }
    const auto& [source, offset, advance] = found->second;
    const double scale = request.size / mSize;
    // Offsets count from the top of the line, so the base is taken off: offset 6 with base 26 at
    // half scale puts the top 10 pixels above the baseline.
    return {&mTexture->storage(),
            source,
            {std::round(request.fraction) + offset.x * scale, (offset.y - mBase) * scale, source.width * scale,
             source.height * scale}};
}
