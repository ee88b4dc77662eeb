#include "platform/text/NumberFormatter.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>

namespace {
constexpr int MAX_FRACTION_DIGITS = 15;
}

/// One formatter for each precision: a formatter becomes fast once it has been used a few times.
struct NumberFormatter::Formats {
    std::array<icu::number::LocalizedNumberFormatter, MAX_FRACTION_DIGITS + 1> byDigits;
};

NumberFormatter::NumberFormatter(const std::string& locale) : mFormats(std::make_unique<Formats>()) {
    const auto common = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                            .roundingMode(UNUM_ROUND_HALFUP)
                            .grouping(UNUM_GROUPING_ON_ALIGNED)
                            .sign(UNUM_SIGN_NEGATIVE);
    for (int digits = 0; digits <= MAX_FRACTION_DIGITS; ++digits) {
        mFormats->byDigits[digits] = common.precision(icu::number::Precision::maxFraction(digits));
    }
}

NumberFormatter::~NumberFormatter() = default;

std::string NumberFormatter::format(double value, int fractionDigits) const {
    const auto& formatter = mFormats->byDigits[std::clamp(fractionDigits, 0, MAX_FRACTION_DIGITS)];
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    return formatter.formatDouble(value, status).toTempString(status).toUTF8String(text);
}
