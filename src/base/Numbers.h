#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

inline constexpr int MS_PER_SECOND = 1000;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 86400;

namespace numbers_detail {
/// The wrap of numbers beyond 32 bits, NaN and the infinities.
std::uint32_t wrapToUint32(double number);
inline constexpr double INT32_LIMIT = 2147483648.0;
} // namespace numbers_detail

/// Cuts toward zero and wraps to 32 bits; NaN and the infinities give 0.
inline std::int32_t toInt32(double number) {
    // Layouts convert whole pixels all the time, so what fits goes straight; the comparisons fail for NaN.
    if (number > -numbers_detail::INT32_LIMIT && number < numbers_detail::INT32_LIMIT)
        return static_cast<std::int32_t>(number);
    return static_cast<std::int32_t>(numbers_detail::wrapToUint32(number));
}

inline std::uint32_t toUint32(double number) {
    if (number > -numbers_detail::INT32_LIMIT && number < numbers_detail::INT32_LIMIT)
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(number));
    return numbers_detail::wrapToUint32(number);
}

/// The nearest whole number; halves go toward positive infinity.
inline double roundHalfUp(double number) {
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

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
