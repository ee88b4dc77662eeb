#pragma once

#include "platform/text/Font.h"

#include <map>
#include <memory>
#include <unordered_map>

class Texture;
class XmlNode;

/// A font whose glyphs are ready-made pictures on one texture. It takes no filters: its look is in the pictures.
class BitmapFont final : public Font {
public:
    /// `metrics` is the root of a BMFont description. Null when it has no size, line height or glyphs.
    static std::shared_ptr<BitmapFont> create(const Ref<Texture>& texture, const XmlNode& metrics);

    double ascent() const override { return mBase / mSize; }
    double lineHeight() const override { return mLineHeight / mSize; }

    bool hasGlyph(char32_t character) const override { return mCharacters.contains(character); }
    void shape(std::string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const override;
    GlyphImage image(const GlyphRequest& request) const override;

private:
    struct Character {
        Rect source;
        Point offset;
        double advance = 0;
    };

    Ref<Texture> mTexture;
    double mSize = 0;
    double mBase = 0;
    double mLineHeight = 0;
    std::unordered_map<char32_t, Character> mCharacters;
    std::map<std::pair<char32_t, char32_t>, double> mKerning;
};
