#pragma once

#include <memory>
#include <string>

/// Writes numbers with the separators and grouping of one locale.
class NumberFormatter {
public:
    /// `locale` is a name such as "de-DE".
    explicit NumberFormatter(const std::string& locale);
    ~NumberFormatter();

    /// Rounds half away from zero to at most `fractionDigits` digits; trailing zeros are left out.
    std::string format(double value, int fractionDigits) const;

private:
    struct Formats;
    std::unique_ptr<Formats> mFormats;
};
