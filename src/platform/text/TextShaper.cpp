/*
 * Turns a text and its format into glyphs and keeps the results under a key made of font name,
 * flags and text. A miss parses the markup into spans, chooses a font for each span and shapes it
 * in runs, changing to a fallback font where a character is missing. Glyphs are appended in text
 * order with their byte offset and span, by which layouts later find positions and styles.
 */
#include "platform/text/TextShaper.h"

#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/text/ShapedText.h"
#include "platform/text/SystemFonts.h"

#include <algorithm>

namespace {

/// Countdowns make new texts for ever, so the memory starts afresh when its keys add up to this.
constexpr size_t MAX_REMEMBERED_BYTES = 128 * 1024;

/// Line feed, carriage return, and the two together, become one glyph without a font. Other controls are blanks.
void shapeControl(ShapedText& shaped, const Font& font, size_t offset) {
    const std::string& text = shaped.rich.text;
    if (text[offset] != '\n' && text[offset] != '\r') {
        font.shape(" ", 0, 1, shaped.glyphs);
        // The space was shaped from a text of its own, so the glyph is given the place of the
        // control it stands for.
        shaped.glyphs.back().offset = static_cast<uint32_t>(offset);
    } else if (text[offset] == '\r' || offset == 0 || text[offset - 1] != '\r') {
        // Of a carriage return and line feed the first gets the glyph and the second none:
        // "a\r\nb" has glyphs at offsets 0, 1 and 3.
        shaped.glyphs.push_back({.offset = static_cast<uint32_t>(offset)});
    }
}

/// Shapes the stretch in runs, each with the wanted font or the fallback that has its characters.
void shapeStretch(ShapedText& shaped, size_t begin, size_t end, const Font& wanted, bool bold) {
    // Cut at the end but not at the beginning, so offsets still count from the start of the whole
    // text.
    const std::string_view text = std::string_view(shaped.rich.text).substr(0, end);
    const Font* runFont = nullptr;
    const auto endRunAt = [&](size_t offset) {
        if (runFont) {
            runFont->shape(text, begin, offset, shaped.glyphs);
        }
        begin = offset;
    };

    for (size_t next = begin; next < end;) {
        const size_t offset = next;
        const char32_t character = nextCodePoint(text, next);
        if (character < U' ') {
            // The run before the control is shaped first to keep the glyphs in order. With no run
            // font set, the next call of `endRunAt` just steps over the control.
            endRunAt(offset);
            runFont = nullptr;
            shapeControl(shaped, wanted, offset);
            continue;
        }
        // If no fallback has the character either, it stays with the wanted font.
        const Font* fallback = wanted.hasGlyph(character) ? nullptr : systemfonts::fallbackFor(character, bold);
        if (const Font* font = fallback ? fallback : &wanted; font != runFont) {
            endRunAt(offset);
            runFont = font;
        }
    }
    endRunAt(end);
}

} // namespace

Ref<TextShaper> TextShaper::instance() {
    return Singleton<TextShaper>::instance();
}

void TextShaper::registerBitmapFont(const std::string& name, std::shared_ptr<const Font> font) {
    mBitmapFonts[name] = std::move(font);
    // Texts shaped earlier under this name hold the former font, and their keys would still match.
    forgetTexts();
}

std::shared_ptr<const ShapedText> TextShaper::shape(std::string_view text, const TextFormat& format) {
    // The size is left out because advances and shifts are scaled by it in the layout, so one
    // entry serves all sizes.
    mKey.assign(format.font).append({'\n', format.bold ? 'b' : '-', format.isMarkup ? 'm' : '-'}).append(text);
    if (const auto found = mTexts.find(mKey); found != mTexts.end()) {
        return found->second;
    }
    // Tested before adding, so the sum may pass the limit by one text. Layouts share ownership of
    // their shaped texts and keep them when the memory is cleared.
    if (mRememberedBytes > MAX_REMEMBERED_BYTES) {
        forgetTexts();
    }
    mRememberedBytes += mKey.size();
    return mTexts.emplace(mKey, shapeAnew(text, format)).first->second;
}

std::shared_ptr<const ShapedText> TextShaper::shapeAnew(std::string_view text, const TextFormat& format) const {
    auto shaped = std::make_shared<ShapedText>();
    shaped->rich = format.isMarkup ? RichText::fromMarkup(text) : RichText::fromPlain(text);
    shaped->glyphs.reserve(shaped->rich.text.size());
    if (const auto found = mBitmapFonts.find(format.font); found != mBitmapFonts.end()) {
        // Shared ownership keeps `font` below valid even after another font is registered under
        // the name.
        shaped->bitmapFont = found->second;
    }
    shaped->font = shaped->bitmapFont ? shaped->bitmapFont.get() : &systemfonts::find(format.font, format.bold);

    size_t begin = 0;
    for (uint32_t span = 0; span < shaped->rich.spans.size(); ++span) {
        const auto& [end, style] = shaped->rich.spans[span];
        const std::string& face = style.face.empty() ? format.font : style.face;
        const bool bold = format.bold || style.bold || contains(face, "Bold");
        // A bitmap font serves all spans, whatever face or weight they ask for.
        const bool keepsFont = shaped->bitmapFont || (style.face.empty() && !style.bold);

        const size_t first = shaped->glyphs.size();
        shapeStretch(*shaped, begin, end, keepsFont ? *shaped->font : systemfonts::find(face, bold), bold);
        // Marks the glyphs added by this span, so that their style and link can be looked up.
        std::for_each(shaped->glyphs.begin() + first, shaped->glyphs.end(), [&](Glyph& glyph) { glyph.span = span; });
        begin = end;
    }
    return shaped;
}

void TextShaper::forgetTexts() {
    mTexts.clear();
    mRememberedBytes = 0;
}

void TextShaper::dispose() {
    forgetTexts();
    mBitmapFonts.clear();
    Object::dispose();
}
