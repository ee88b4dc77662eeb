#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What markup says about a stretch of text, on top of the format of the whole.
struct SpanStyle {
    std::string face; ///< Empty: the font of the whole text.
    bool bold = false;
    std::optional<uint32_t> color;
    std::string link; ///< The address of the surrounding anchor.

    bool operator==(const SpanStyle&) const = default;
};

struct TextSpan {
    size_t end = 0; ///< Byte offset; a span begins where the one before it ends.
    SpanStyle style;
};

/// Plain text with the styles of its stretches.
struct RichText {
    std::string text;
    std::vector<TextSpan> spans;

    static RichText fromPlain(std::string_view text);

    /// Reads `b`, `a href`, `font color face`, `br` and character entities. Other tags are dropped, white space is
    /// kept, and whatever is not a well-formed tag or entity shows as it stands.
    static RichText fromMarkup(std::string_view markup);
};
