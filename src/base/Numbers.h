#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

inline constexpr int MS_PER_SECOND = 1000;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;

/// Cuts toward zero and wraps to 32 bits; NaN and the infinities give 0.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

/// The nearest whole number; halves go toward positive infinity.
double roundHalfUp(double number);

/// The whole text as a decimal or "0x" number, blanks round it aside. An empty text is 0, anything else NaN.
double parseNumber(std::string_view text);
/// The decimal number that the text begins with ("12.5px" is 12.5), or NaN.
double parseLeadingNumber(std::string_view text);
/// The whole number that the text begins with, or NaN. In radix 10 and 16 a leading "0x" means hexadecimal.
double parseLeadingInteger(std::string_view text, int radix = 10);

/// The shortest text that reads back as the same number; whole numbers have no point.
std::string numberToText(double number);
/// With exactly that many decimals; halves go away from zero.
std::string toFixed(double number, int decimals);
