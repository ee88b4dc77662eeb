/*
 * Converts between doubles and text and wraps doubles to 32 bits. The parsers trim the text, take
 * off a sign and let takeDigits or takeDecimal consume the front of a view; what remains of it
 * tells parseNumber whether the whole text was a number. Failure is NaN, which survives the
 * multiplication by the sign.
 */
#include "base/Numbers.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int HEXADECIMAL = 16;

/// Takes a leading sign off the text and returns it as a factor.
double takeSign(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    return isNegative ? -1 : 1;
}

bool hasHexPrefix(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0X");
}

// Setting bit 0x20 makes letters lower case, so "F" and "f" both give 15. Characters that are no
// digit give the largest int, which no radix exceeds, and so end the digit loops.
int digitValue(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    const char lower = static_cast<char>(character | 0x20);
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : std::numeric_limits<int>::max();
}

double takeDigits(std::string_view& text, int radix) {
    if (text.empty() || digitValue(text.front()) >= radix)
        return NOT_A_NUMBER;
    double number = 0;
    // "FF" in radix 16 goes from 0 to 15 and then to 15 * 16 + 15 = 255.
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1))
        number = number * radix + digitValue(text.front());
    return number;
}

double takeDecimal(std::string_view& text) {
    // from_chars would also take "inf", "nan" and a second minus sign, so the first character has
    // to be a digit or a point.
    if (text.empty() || (digitValue(text.front()) >= 10 && text.front() != '.'))
        return NOT_A_NUMBER;
    // from_chars leaves this untouched when it fails, so a lone point stays NaN.
    double number = NOT_A_NUMBER;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

/// A short whole number, as most that layouts and tables hold, read without the general path; else nothing.
std::optional<double> wholeNumber(std::string_view text) {
    // Whole numbers of up to 15 digits lie below 2^53, so a double holds them exactly.
    constexpr size_t EXACT_DIGITS = 15;
    const bool isNegative = text.starts_with('-');
    const std::string_view digits = text.substr(isNegative ? 1 : 0);
    if (digits.empty() || digits.size() > EXACT_DIGITS)
        return std::nullopt;
    std::int64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    // Negated after the conversion, so "-0" gives negative zero as the general path would; an
    // integer has no such value.
    return isNegative ? -double(number) : double(number);
}

} // namespace

std::uint32_t numbers_detail::wrapToUint32(double number) {
    constexpr double MODULUS = 4294967296.0;
    if (!std::isfinite(number))
        return 0;
    // fmod keeps the sign, and the detour through 64 bits makes the wrap of negative numbers well
    // defined: -1 becomes 4294967295, and 4294967301 becomes 5.
    const double reduced = std::abs(number) < MODULUS ? number : std::fmod(number, MODULUS);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(reduced));
}

double parseNumber(std::string_view text) {
    if (const std::optional<double> whole = wholeNumber(text))
        return *whole;
    const std::string trimmed = trim(text);
    // The view points into `trimmed`, which must outlive it.
    std::string_view rest = trimmed;
    if (rest.empty())
        return 0;
    const double sign = takeSign(rest);
    const bool isHex = hasHexPrefix(rest);
    if (isHex)
        rest.remove_prefix(2);
    const double number = isHex ? takeDigits(rest, HEXADECIMAL) : takeDecimal(rest);
    // "12px" leaves "px" behind and so is NaN, while "-0x10" is used up and gives -16.
    return rest.empty() ? sign * number : NOT_A_NUMBER;
}

double parseLeadingNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view rest = trimmed;
    const double sign = takeSign(rest);
    return sign * takeDecimal(rest);
}

double parseLeadingInteger(std::string_view text, int radix) {
    const std::string trimmed = trim(text);
    std::string_view rest = trimmed;
    const double sign = takeSign(rest);
    if ((radix == 10 || radix == HEXADECIMAL) && hasHexPrefix(rest)) {
        rest.remove_prefix(2);
        radix = HEXADECIMAL;
    }
    return sign * takeDigits(rest, radix);
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write as "-0".
    if (number == 0)
        return "0";
    const bool isPlain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    // The longest texts take about 25 characters, a sign, "0.00000" and 17 digits, so the buffer
    // suffices.
    char buffer[48];
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, number, format).ptr};
}

std::string toFixed(double number, int decimals) {
    if (!std::isfinite(number))
        return numberToText(number);
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals is scaled to 12.5, rounded to 13 and written as "0.13".
    const double rounded = std::round(number * scale) / scale;
    // -0.001 with two decimals rounds to negative zero, which is replaced so that no minus sign
    // shows.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}
