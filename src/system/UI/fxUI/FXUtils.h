#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

/// Between the attribute texts of layout files and property values.
namespace FXUtils {

/// A number (the empty text is 0), "true" or "false", four comma-separated parts as a rectangle, else the text.
Value parseValue(std::string_view text);
std::string writeValueAsString(const Value& value);

Rect ToRectangle(std::string_view x, std::string_view y, std::string_view width, std::string_view height);
/// The fallback for a text without digits; NaN for one with digits that is no number.
double ToNumber(std::string_view text, double fallback = 0);
/// Whether the text holds a digit anywhere.
bool IsNumeric(std::string_view text);

} // namespace FXUtils
