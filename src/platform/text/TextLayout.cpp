/*
 * Breaks a shaped text into lines that fit a box and converts between points, byte offsets and
 * glyphs. The constructor does all the breaking: it shapes the text, fills the lines one after
 * another, shortens the last for an ellipsis and then takes the widest line as the width. The
 * other methods read that result and change nothing. They share one walk, in which a pen starts at
 * the aligned left edge of a line and moves on by each glyph's advance.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/ShapedText.h"
#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cmath>

namespace {

/// Boxes are rounded to whole pixels, so a text may stand out by this much and still fit.
constexpr double FIT_TOLERANCE = 0.75;
/// The part of a line's height that is spacing, which the last line can do without.
constexpr double LINE_SPACING_SHARE = 0.2;

} // namespace

// The width is taken last because the ellipsis changes the last line, and `leftOf` aligns by this
// width when the box has no limit.
TextLayout::TextLayout(std::string_view text, const TextFormat& format, const TextBox& box)
    : mText(TextShaper::instance()->shape(text, format)), mSize(format.size > 0 ? format.size : 0), mBox(box) {
    breakLines();
    if (mCutOff && (mBox.ellipsis || mLines.size() == 1)) {
        endWithEllipsis(format);
    }
    for (const TextLine& line : mLines) {
        mWidth = std::max(mWidth, line.width);
    }
}

void TextLayout::breakLines() {
    const size_t count = mText->glyphs.size();
    // With lines of 20 pixels, a third one needs 20 * 2.8 = 56 pixels: a box of 56 takes it, one
    // of 55 does not, even with the tolerance.
    const auto hasRoomForMore = [&] {
        return lineHeight() * (numLines() + 1 - LINE_SPACING_SHARE) <= mBox.height + FIT_TOLERANCE;
    };
    size_t next = 0;
    // The body runs before the test, so even an empty text or a box without height gets one line.
    // The other methods rely on `mLines` not being empty.
    do {
        mLines.push_back(fitLine(next));
        next = mLines.back().endGlyph;
    } while (next < count && hasRoomForMore());

    // Blanks that are left over do not count as cut off; one visible glyph does.
    for (size_t glyph = next; glyph < count && !mCutOff; ++glyph) {
        mCutOff = !mText->isBlank(glyph);
    }
    // This line holds no glyphs, and it is added without asking whether the box has room for it.
    if (mBox.editing && count > 0 && mText->isLineBreak(count - 1)) {
        mLines.push_back({count, count, 0});
    }
}

TextLine TextLayout::fitLine(size_t first) const {
    double pen = 0;
    for (size_t glyph = first; glyph < mText->glyphs.size(); ++glyph) {
        if (mText->isLineBreak(glyph)) {
            return measured(first, glyph + 1);
        }
        pen += advanceOf(glyph);
        const bool startsCharacter = glyph > first && mText->offsetOf(glyph) != mText->offsetOf(glyph - 1);
        // Blanks may hang over the edge, and glyphs that share an offset stay together. The line's
        // first glyph is accepted however wide it is, so each line takes at least one glyph and
        // `breakLines` moves on.
        if (pen > mBox.width + FIT_TOLERANCE && startsCharacter && !mText->isBlank(glyph)) {
            size_t wrap = glyph;
            // Goes back to the last place that allows a wrap. If that leads to the start of the
            // line, the word is too long by itself and is split before the glyph that stood out.
            while (wrap > first && !mText->canWrapBefore(wrap)) {
                --wrap;
            }
            return measured(first, wrap > first ? wrap : glyph);
        }
    }
    return measured(first, mText->glyphs.size());
}

TextLine TextLayout::measured(size_t first, size_t end) const {
    TextLine line{first, end, 0};
    double pen = 0;
    for (size_t glyph = first; glyph < end; ++glyph) {
        pen += advanceOf(glyph);
        // The width stops at the last visible glyph, so blanks at the end do not shift a centred
        // or right-aligned line. Blanks between words count as soon as a visible glyph follows.
        line.width = mText->isBlank(glyph) ? line.width : pen;
    }
    return line;
}

/// Refills the last line letter by letter, leaving room for the ellipsis.
void TextLayout::endWithEllipsis(TextFormat format) {
    // The ellipsis is a plain character, so it is not to be read as markup.
    format.isMarkup = false;
    mEllipsis = TextShaper::instance()->shape("…", format);
    const double ellipsisWidth = mEllipsis->glyphs.front().advance * mSize;

    TextLine& line = mLines.back();
    size_t end = line.firstGlyph;
    // The ellipsis is paid for first. In a box of 100 with an ellipsis of 12 and glyphs of 10,
    // eight glyphs reach 92 and a ninth would reach 102, so eight stay.
    double pen = ellipsisWidth;
    for (size_t glyph = end; glyph < mText->glyphs.size() && !mText->isLineBreak(glyph); ++glyph) {
        pen += advanceOf(glyph);
        if (pen > mBox.width + FIT_TOLERANCE) {
            break;
        }
        // The end moves only past visible glyphs, so the ellipsis follows a letter and not a gap.
        end = mText->isBlank(glyph) ? end : glyph + 1;
    }
    line = measured(line.firstGlyph, end);
    line.width += ellipsisWidth;
}

double TextLayout::lineHeight() const {
    // At least one pixel, because `linkAt` and `offsetAt` divide by this even when the font size
    // is zero.
    return std::max(std::round(mText->font->lineHeight() * mSize), 1.0);
}

Rect TextLayout::bounds() const {
    return {leftOf({.width = mWidth}), 0, mWidth, height()};
}

const std::string& TextLayout::plainText() const {
    return mText->rich.text;
}

size_t TextLayout::lineBegin(int line) const {
    return mText->offsetOf(mLines[line].firstGlyph);
}

size_t TextLayout::lineEnd(int line) const {
    return mText->offsetOf(mLines[line].endGlyph);
}

int TextLayout::lineAt(size_t offset) const {
    int line = numLines() - 1;
    while (line > 0 && lineBegin(line) > offset) {
        --line;
    }
    return line;
}

std::string TextLayout::linkAt(Point point) const {
    if (!(point.y >= 0 && point.y < height())) {
        return {};
    }
    const TextLine& line = mLines[static_cast<size_t>(point.y / lineHeight())];
    double pen = leftOf(line);
    for (size_t glyph = line.firstGlyph; glyph < line.endGlyph && pen <= point.x; ++glyph) {
        pen += advanceOf(glyph);
        if (point.x < pen) {
            return mText->rich.spans[mText->glyphs[glyph].span].style.link;
        }
    }
    return {};
}

Point TextLayout::caretAt(size_t offset) const {
    const int line = lineAt(offset);
    return {penAt(mLines[line], offset), line * lineHeight()};
}

size_t TextLayout::offsetAt(Point point) const {
    const int index = static_cast<int>(std::clamp(point.y / lineHeight(), 0.0, numLines() - 1.0));
    const TextLine& line = mLines[index];
    // Behind the last glyph is the start of the next line, where there is one.
    const size_t last = index + 1 < numLines() ? line.endGlyph - 1 : line.endGlyph;
    double pen = leftOf(line);
    size_t glyph = line.firstGlyph;
    // The middle of a glyph decides. With advances of 10, x = 14 passes the first middle at 5 but
    // not the second at 15, so the caret goes between the two glyphs.
    for (; glyph < last && pen + advanceOf(glyph) / 2 < point.x; ++glyph) {
        pen += advanceOf(glyph);
    }
    return mText->offsetOf(glyph);
}

// `penAt` stops at both ends of the line, so a range that reaches beyond it is clipped and one
// that lies elsewhere has no width.
Rect TextLayout::rangeOnLine(int line, size_t begin, size_t end) const {
    const double left = penAt(mLines[line], begin);
    return {left, line * lineHeight(), penAt(mLines[line], end) - left, lineHeight()};
}

std::vector<PlacedGlyph> TextLayout::placeGlyphs() const {
    std::vector<PlacedGlyph> placed;
    // One more than the glyphs of all lines, for the ellipsis. The placed glyphs point into the
    // shaped texts that this layout holds, so they should not be kept longer than it.
    placed.reserve(mLines.back().endGlyph + 1);
    const auto place = [&](const ShapedText& text, const Glyph& glyph, Point pen) {
        const Point shift = Point{glyph.shiftX, glyph.shiftY} * mSize;
        placed.push_back({&glyph, &text.rich.spans[glyph.span].style, pen + shift});
    };

    const double spacing = lineHeight() - mText->font->lineHeight() * mSize;
    // Starts one line too high because the loop moves down before it places anything. What
    // rounding added to the line height is split evenly above and below.
    Point pen{0, mText->font->ascent() * mSize + spacing / 2 - lineHeight()};
    for (const TextLine& line : mLines) {
        pen = {leftOf(line), pen.y + lineHeight()};
        for (size_t glyph = line.firstGlyph; glyph < line.endGlyph; ++glyph) {
            if (!mText->isBlank(glyph)) {
                place(*mText, mText->glyphs[glyph], pen);
            }
            pen.x += advanceOf(glyph);
        }
    }
    // The pen still stands behind the last glyph of the last line, which is where the ellipsis
    // belongs.
    if (mEllipsis) {
        place(*mEllipsis, mEllipsis->glyphs.front(), pen);
    }
    return placed;
}

double TextLayout::advanceOf(size_t glyph) const {
    return mText->glyphs[glyph].advance * mSize;
}

double TextLayout::leftOf(const TextLine& line) const {
    // Without a limit there is no box edge to align to, so the lines align within the widest one.
    return roomBefore(mBox.align, (mBox.width == TextBox::UNLIMITED ? mWidth : mBox.width) - line.width);
}

double TextLayout::penAt(const TextLine& line, size_t offset) const {
    double pen = leftOf(line);
    for (size_t glyph = line.firstGlyph; glyph < line.endGlyph && mText->offsetOf(glyph) < offset; ++glyph) {
        pen += advanceOf(glyph);
    }
    return pen;
}
