#pragma once

#include "platform/text/Coverage.h"
#include "platform/text/Font.h"

#include <memory>
#include <string>

/// A scalable font file, shaped by HarfBuzz and rasterised by FreeType into the glyph atlas.
class OutlineFont final : public Font {
public:
    /// Null, with one logged error, when the file is missing or damaged. `bold` thickens a face that is not.
    static std::unique_ptr<OutlineFont> open(const std::string& path, bool bold);
    ~OutlineFont() override;

    /// All outline fonts share one line box, centred on the capitals, so mixing them never moves a baseline.
    double ascent() const override { return 0.98; }
    double lineHeight() const override { return 1.25; }

    bool hasGlyph(char32_t character) const override;
    void shape(std::string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const override;
    GlyphImage image(const GlyphRequest& request) const override;

    /// Empty for a blank or a damaged glyph.
    Coverage rasterize(uint32_t id, double size, double fraction) const;

private:
    struct Face;
    explicit OutlineFont(std::unique_ptr<Face> face);

    std::unique_ptr<Face> mFace;
};
