/*
 * Wraps ICU regular expressions for UTF-8 text. The constructor compiles the pattern once, and
 * copies of a Regex share it unchanged. Each call makes its own Matcher, which converts the text
 * and carries the error status from set-up through to the result.
 */
#include "platform/text/Regex.h"

#include <unicode/regex.h>

#include <stdexcept>

namespace {
/// In ICU's units of ten thousand engine steps, so the limit is the same on every machine.
constexpr int32_t REGEX_STEP_LIMIT = 200;
} // namespace

struct Regex::Pattern {
    std::unique_ptr<icu::RegexPattern> compiled;
};

/// One run of a pattern over a text, which must outlive ICU's matcher.
class Regex::Matcher {
public:
    // ICU's matcher refers to mText instead of copying it, so mText is declared first and
    // destroyed last.
    Matcher(const Pattern& pattern, std::string_view text) : mText(icu::UnicodeString::fromUTF8(text)) {
        mMatcher.reset(pattern.compiled->matcher(mText, status));
        mMatcher->setTimeLimit(REGEX_STEP_LIMIT, status);
    }

    icu::RegexMatcher* operator->() const { return mMatcher.get(); }

    UErrorCode status = U_ZERO_ERROR;

private:
    icu::UnicodeString mText;
    std::unique_ptr<icu::RegexMatcher> mMatcher;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = letterCase == Case::Insensitive ? UREGEX_CASE_INSENSITIVE : 0;
    auto made = std::make_shared<Pattern>();
    made->compiled.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, status));
    // ICU reports errors through the status, so it is checked before the pattern is stored.
    if (U_FAILURE(status)) {
        throw std::invalid_argument("malformed regular expression: " + std::string(pattern));
    }
    mPattern = std::move(made);
}

bool Regex::matchesWhole(std::string_view text) const {
    Matcher matcher(*mPattern, text);
    return matcher->matches(matcher.status) && U_SUCCESS(matcher.status);
}

bool Regex::occursIn(std::string_view text) const {
    return find(text).has_value();
}

std::optional<std::vector<std::string>> Regex::find(std::string_view text) const {
    Matcher matcher(*mPattern, text);
    // Running into the step limit sets a failure status, which is treated as no match.
    if (!matcher->find(matcher.status) || U_FAILURE(matcher.status)) {
        return std::nullopt;
    }
    // groupCount leaves out the whole match, which is group 0. A group that took no part gives an
    // empty string.
    std::vector<std::string> groups(matcher->groupCount() + 1);
    for (size_t index = 0; index < groups.size(); ++index) {
        matcher->group(static_cast<int32_t>(index), matcher.status).toUTF8String(groups[index]);
    }
    return groups;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    Matcher matcher(*mPattern, text);
    std::string result;
    matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), matcher.status).toUTF8String(result);
    // On an error, such as $3 in the replacement for a pattern with two groups, the text comes
    // back unchanged.
    return U_SUCCESS(matcher.status) ? result : std::string(text);
}
