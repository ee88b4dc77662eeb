#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// What the messenger's screens decide from plain values.
namespace MessengerRules {

/// Shown as they are, in every language.
inline constexpr std::array<const char*, 7> WEEKDAY_LABELS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                              "Thursday", "Friday", "Saturday"};

/// What a line of the chats list says of a thread's time, both moments in milliseconds of the wall clock. Days are
/// counted by the rounded distance, not by the calendar: the clock time for today, then "yesterday", the weekday's
/// name within a week, and the date beyond it.
std::string timeLabel(std::int64_t momentMs, std::int64_t nowMs);

/// The text that a send would carry, which must not be empty: the typed text without asterisks and spaces round it.
std::string sendableText(std::string_view typed);

/// The most characters of an answer in a thread of that group; 0 for none.
int inputLimit(int messageGroup, bool isAdvisorOrSystem);

} // namespace MessengerRules
