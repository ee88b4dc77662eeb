#include "platform/text/NumberFormatter.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int MAX_FRACTION_DIGITS = 15;

/// Whole numbers below this are written without the general formatter; every such double is exact.
constexpr double LARGEST_PLAIN_WHOLE = 1e15;

} // namespace

/// One formatter for each precision: a formatter becomes fast once it has been used a few times.
struct NumberFormatter::Formats {
    std::array<icu::number::LocalizedNumberFormatter, MAX_FRACTION_DIGITS + 1> byDigits;

    /// How the locale writes a whole number, when it writes it with ASCII digits in groups of three: most numbers on
    /// screen are whole, and the general formatter costs several thousand instructions a number.
    struct WholeNumbers {
        std::string groupSeparator;
        std::string minus;
    };
    std::optional<WholeNumbers> whole;

    std::string formatGenerally(double value, int fractionDigits) const {
        UErrorCode status = U_ZERO_ERROR;
        std::string text;
        return byDigits[fractionDigits].formatDouble(value, status).toTempString(status).toUTF8String(text);
    }

    /// The digits of a whole number of at most 15 digits, grouped by three.
    static std::string writeWhole(double magnitude, std::string_view separator, std::string_view sign) {
        std::array<char, 24> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), int64_t(magnitude));
        const size_t count = size_t(written.ptr - digits.data());
        std::string text(sign);
        text.reserve(sign.size() + count + count / 3 * separator.size());
        for (size_t index = 0; index < count; ++index) {
            if (index > 0 && (count - index) % 3 == 0)
                text += separator;
            text += digits[index];
        }
        return text;
    }

    /// Learns the separator and the minus from what the general formatter writes, and keeps them only if writing
    /// whole numbers with them gives the very same texts.
    void learnWholeNumbers() {
        const std::string grouped = formatGenerally(1234567, 0);
        if (grouped.size() < 7 || !grouped.starts_with('1') || !grouped.ends_with("567"))
            return;
        const std::string separator = grouped.substr(1, (grouped.size() - 7) / 2);
        const std::string negative = formatGenerally(-1234567, 0);
        if (!negative.ends_with(grouped))
            return;
        const std::string minus = negative.substr(0, negative.size() - grouped.size());
        if (minus.empty())
            return;
        for (const double probe : {0.0, 7.0, 12.0, 999.0, 1000.0, 1234567.0, 100000000.0, 999999999999999.0}) {
            if (writeWhole(probe, separator, "") != formatGenerally(probe, 0) ||
                (probe > 0 && writeWhole(probe, separator, minus) != formatGenerally(-probe, 0)))
                return;
        }
        whole = WholeNumbers{separator, minus};
    }
};

NumberFormatter::NumberFormatter(const std::string& locale) : mFormats(std::make_unique<Formats>()) {
    const auto common = icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                            .roundingMode(UNUM_ROUND_HALFUP)
                            .grouping(UNUM_GROUPING_ON_ALIGNED)
                            .sign(UNUM_SIGN_NEGATIVE);
    for (int digits = 0; digits <= MAX_FRACTION_DIGITS; ++digits) {
        mFormats->byDigits[digits] = common.precision(icu::number::Precision::maxFraction(digits));
    }
    mFormats->learnWholeNumbers();
}

NumberFormatter::~NumberFormatter() = default;

std::string NumberFormatter::format(double value, int fractionDigits) const {
    const double magnitude = std::abs(value);
    // A whole number has no fraction to round, whatever the precision; a negative zero is written as zero.
    if (mFormats->whole && magnitude < LARGEST_PLAIN_WHOLE && magnitude == std::floor(magnitude))
        return Formats::writeWhole(magnitude, mFormats->whole->groupSeparator,
                                   value < 0 ? std::string_view(mFormats->whole->minus) : std::string_view());
    return mFormats->formatGenerally(value, std::clamp(fractionDigits, 0, MAX_FRACTION_DIGITS));
}
