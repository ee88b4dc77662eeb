#pragma once

#include "base/Geometry.h"
#include "platform/text/TextFormat.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

struct Glyph;
struct ShapedText;
struct SpanStyle;

/// The room that a text is laid out in.
struct TextBox {
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    double width = UNLIMITED;  ///< Lines wrap here, inside a word if it is too long by itself.
    double height = UNLIMITED; ///< Lines that do not fit are left out, except the first.
    TextAlign align = TextAlign::Start;
    bool ellipsis = false; ///< A cut text ends in an ellipsis. A text cut to a single line always does.
    bool editing = false;  ///< A line break at the very end opens an empty line, for the caret.

    bool operator==(const TextBox&) const = default;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t endGlyph = 0; ///< Behind the blanks and the line break that end the line.
    double width = 0;    ///< Without them.
};

/// A glyph with the position of its pen on the baseline.
struct PlacedGlyph {
    const Glyph* glyph;
    const SpanStyle* style;
    Point pen;
};

/// A text broken into lines. It needs no GPU, so it also measures off screen:
/// `TextLayout(text, {.font = "Tahoma", .size = 24}, {.width = 395}).height()`.
///
/// Positions are pixels from the top left of the box; offsets are bytes into `plainText`.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextFormat& format, const TextBox& box = {});

    /// Of the widest line.
    double width() const { return mWidth; }
    double height() const { return lineHeight() * numLines(); }
    double fontSize() const { return mSize; }
    double lineHeight() const;
    int numLines() const { return static_cast<int>(mLines.size()); }
    /// The rectangle round all lines.
    Rect bounds() const;
    /// Whether some of the text had no room.
    bool isCutOff() const { return mCutOff; }
    bool endsInEllipsis() const { return mEllipsis != nullptr; }

    /// The whole text without its markup.
    const std::string& plainText() const;
    size_t lineBegin(int line) const;
    size_t lineEnd(int line) const;
    int lineAt(size_t offset) const;

    /// The address of the link under the point, or the empty text.
    std::string linkAt(Point point) const;
    /// The top of the caret that stands before the offset.
    Point caretAt(size_t offset) const;
    /// The caret position nearest to the point.
    size_t offsetAt(Point point) const;
    /// The rectangle, one line high, of the part of a range that lies on the line.
    Rect rangeOnLine(int line, size_t begin, size_t end) const;

    std::vector<PlacedGlyph> placeGlyphs() const;

private:
    void breakLines();
    TextLine fitLine(size_t first) const;
    TextLine measured(size_t first, size_t end) const;
    void endWithEllipsis(TextFormat format);
    double advanceOf(size_t glyph) const;
    double leftOf(const TextLine& line) const;
    double penAt(const TextLine& line, size_t offset) const;

    std::shared_ptr<const ShapedText> mText;
    std::shared_ptr<const ShapedText> mEllipsis;
    double mSize;
    TextBox mBox;
    std::vector<TextLine> mLines;
    double mWidth = 0;
    bool mCutOff = false;
};
