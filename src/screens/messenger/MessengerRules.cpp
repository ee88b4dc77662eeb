/*
 * Works on plain values alone: two moments give a label, typed text gives the text to send, and a
 * message group gives a character limit. The time label measures its distance in rounded days, but
 * takes the clock time, weekday and date from the device's time zone.
 */
#include "screens/messenger/MessengerRules.h"

#include "manager/message/MessageProperties.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace {

constexpr double MS_PER_DAY = 86'400'000;
constexpr int LAST_DAY_OF_WEEK_LABEL = 7;

std::tm localTime(std::int64_t ms) {
    // Floor keeps moments before 1970 from moving towards zero: -1500 ms becomes -2 s, not -1 s.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(static_cast<double>(ms) / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string_view trimmed(std::string_view text, std::string_view unwanted) {
    const size_t first = text.find_first_not_of(unwanted);
    if (first == std::string_view::npos)
        return {};
    // For "** hi *" the first kept index is 3 and the last is 4, so the length is 4 - 3 + 1 = 2.
    return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

} // namespace

namespace MessengerRules {

std::string timeLabel(std::int64_t momentMs, std::int64_t nowMs) {
    // Borders lie at half days: 11 hours is 0.46 and rounds to 0, 13 hours is 0.54 and rounds to
    // 1, whatever the date.
    const double days = std::round(std::abs(static_cast<double>(momentMs - nowMs)) / MS_PER_DAY);
    const std::tm local = localTime(momentMs);
    if (days == 0)
        return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
    if (days == 1)
        return Locale::translate("IDS_YESTERDAY");
    if (days <= LAST_DAY_OF_WEEK_LABEL)
        return WEEKDAY_LABELS.at(local.tm_wday);
    return fmt::format("{}.{}.{}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

/// Asterisks and spaces go together, so that nothing made of them alone is sent, whichever comes first.
std::string sendableText(std::string_view typed) {
    return std::string(trimmed(typed, "* "));
}

int inputLimit(int messageGroup, bool isAdvisorOrSystem) {
    using namespace MessageProperties;
    if (messageGroup == MESSAGE_GROUP_PERSONAL)
        return isAdvisorOrSystem ? 0 : MESSAGE_MAX_CHARS;
    return 2 * MESSAGE_MAX_CHARS;
}

} // namespace MessengerRules
