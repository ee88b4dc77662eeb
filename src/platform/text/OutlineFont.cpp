/*
 * Opens one font file twice, in HarfBuzz for shaping and in FreeType for drawing, and keeps both
 * in Face. shape yields glyph ids with metrics in em; image passes such an id to the atlas, which
 * calls rasterize when it has no picture yet. The const methods change the shared buffer, selected
 * size and glyph slot, so calls on one font must not overlap.
 */
#include "platform/text/OutlineFont.h"

#include "base/Log.h"
#include "platform/text/GlyphAtlas.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace {

constexpr double FREETYPE_UNITS_PER_PIXEL = 64;
constexpr double SYNTHETIC_BOLD_EM = 1.0 / 28;

/// With one glyph to a letter, the caret and an ellipsis can go between any two.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

FT_Pos toFreeTypeUnits(double pixels) {
    return std::lround(pixels * FREETYPE_UNITS_PER_PIXEL);
}

} // namespace

struct OutlineFont::Face {
    ~Face() {
        // Also runs when open gives up early, with the shaper still null, which HarfBuzz accepts.
        // Closing the FreeType library frees the face opened from it.
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    bool embolden = false;
    double selectedSize = 0;
};

std::unique_ptr<OutlineFont> OutlineFont::open(const std::string& path, bool bold) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, path.c_str(), 0, &face->outlines) != 0 ||
        !FT_IS_SCALABLE(face->outlines)) {
        logError("the font {} is missing or damaged", path);
        return nullptr;
    }
    // A face that is already bold is not thickened again.
    face->embolden = bold && !(face->outlines->style_flags & FT_STYLE_FLAG_BOLD);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    face->shaper = hb_font_create(tables);
    // HarfBuzz counts references: the font holds the face and the face holds the file, so the
    // local ones can go.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    return std::unique_ptr<OutlineFont>(new OutlineFont(std::move(face)));
}

OutlineFont::OutlineFont(std::unique_ptr<Face> face) : mFace(std::move(face)) {}

OutlineFont::~OutlineFont() = default;

bool OutlineFont::hasGlyph(char32_t character) const {
    hb_codepoint_t id = 0;
    return hb_font_get_nominal_glyph(mFace->shaper, character, &id);
}

void OutlineFont::shape(std::string_view text, size_t begin, size_t end, std::vector<Glyph>& glyphs) const {
    hb_buffer_t* buffer = mFace->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed along with the range, so clusters come back as byte offsets into
    // the text, not into the range.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    // Clearing the buffer also reset its direction. It is set before the guess, which fills in
    // only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(mFace->shaper, buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font measures in the face's own units: an advance of 550 with 1000 units to
    // the em is 0.55.
    const float em = 1.0f / static_cast<float>(mFace->outlines->units_per_EM);
    for (unsigned index = 0; index < count; ++index) {
        glyphs.push_back({.font = this,
                          .id = infos[index].codepoint,
                          .offset = infos[index].cluster,
                          .advance = static_cast<float>(positions[index].x_advance) * em,
                          .shiftX = static_cast<float>(positions[index].x_offset) * em,
                          .shiftY = static_cast<float>(-positions[index].y_offset) * em});
    }
}

GlyphImage OutlineFont::image(const GlyphRequest& request) const {
    return GlyphAtlas::instance()->image(*this, request);
}

Coverage OutlineFont::rasterize(uint32_t id, double size, double fraction) const {
    if (size != mFace->selectedSize) {
        // Zero resolution means 72 dpi, where a point is a pixel; a size of 12.25 is passed as
        // 784.
        FT_Set_Char_Size(mFace->outlines, 0, toFreeTypeUnits(size), 0, 0);
        mFace->selectedSize = size;
    }
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were shaped.
    const FT_GlyphSlot slot = mFace->outlines->glyph;
    // Loading refills the slot with a fresh outline, so the changes below do not add up between
    // calls. Embedded bitmaps are refused because they have no outline to change.
    if (FT_Load_Glyph(mFace->outlines, id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (mFace->embolden) {
        // Widens strokes sideways only, by one pixel at size 28. The advances from shape are not
        // changed by it.
        FT_Outline_EmboldenXY(&slot->outline, toFreeTypeUnits(size * SYNTHETIC_BOLD_EM), 0);
    }
    FT_Outline_Translate(&slot->outline, toFreeTypeUnits(fraction), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || !slot->bitmap.buffer) {
        return {};
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType measures the top upwards from the baseline, while Coverage counts downwards.
    Coverage coverage{slot->bitmap_left, -slot->bitmap_top, static_cast<int>(bitmap.width),
                      static_cast<int>(bitmap.rows), std::vector<uint8_t>(size_t{bitmap.width} * bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        // Copied row by row because the pitch may exceed the width.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, coverage.width, coverage.alpha.begin() + y * coverage.width);
    }
    return coverage;
}
