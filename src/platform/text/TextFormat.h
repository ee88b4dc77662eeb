#pragma once

#include <string>
#include <string_view>

/// The look of a whole text. Markup may change font and weight for a stretch of it.
struct TextFormat {
    std::string font; ///< A bitmap font's name or a family; see `systemfonts::find`.
    double size = 12;
    bool bold = false;
    bool isMarkup = false; ///< The text is read by `RichText::fromMarkup`.

    bool operator==(const TextFormat&) const = default;
};

/// Where text sits in a box that is larger, on either axis.
enum class TextAlign { Start, Center, End };

/// "center", "right" and "bottom"; anything else is the start.
TextAlign parseTextAlign(std::string_view name);
/// The part of the spare room that goes before the text.
double roomBefore(TextAlign align, double spareRoom);
