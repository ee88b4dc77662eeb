/*
 * Turns attribute texts into typed values by trying each form in a fixed order, and writes values
 * back as text.
 */
#include "system/UI/fxUI/FXUtils.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace FXUtils {

Value parseValue(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    const double number = parseNumber(text);
    if (!std::isnan(number) && (number == 0 || IsNumeric(text))) // "Infinity" is a word here
        return number;
    // Reached only by a text that was not accepted as a number above.
    if (text.starts_with("0x"))
        return 0;
    // Three commas are enough: "0,0,10,20" is a rectangle 10 wide and 20 high, and "a,b,c,d" is
    // one of zeros, since a part without digits falls back to 0.
    if (std::count(text.begin(), text.end(), ',') == 3) {
        const std::vector<std::string> parts = split(text, ",");
        return ToRectangle(parts[0], parts[1], parts[2], parts[3]);
    }
    return text;
}

std::string writeValueAsString(const Value& value) {
    if (!value.isRect())
        return value.toString();
    const Rect rect = value.toRect();
    return join({numberToText(rect.x), numberToText(rect.y), numberToText(rect.width), numberToText(rect.height)},
                ", ");
}

Rect ToRectangle(std::string_view x, std::string_view y, std::string_view width, std::string_view height) {
    return {ToNumber(x), ToNumber(y), ToNumber(width), ToNumber(height)};
}

double ToNumber(std::string_view text, double fallback) {
    return IsNumeric(text) ? parseNumber(text) : fallback;
}

bool IsNumeric(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

} // namespace FXUtils
