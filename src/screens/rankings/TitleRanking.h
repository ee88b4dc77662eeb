#pragma once

#include "base/Value.h"

#include <string>

/// What a title ranking shows, as plain values.
namespace TitleRanking {

/// The most leaders that a title has.
inline constexpr int LEADERS = 5;
/// The place of the player's own record shown below the leaders.
inline constexpr int OUT_OF_TOP_FIVE = -1;

/// The rows of an answer of "Statistics" "getTitleRanking": its leaders, highest amount first, each with its key as
/// "userID". A player who is no leader and has an amount follows them, marked "outOfTopFive": after fewer than five
/// leaders, or in place of the fifth. Empty when the answer has no "Leader".
ValueList rows(const Value& answer, const std::string& ownID);

/// Whether the "Titles" of a leader say that the title of that good was defended.
bool hasDefended(const Value& leader, int resourceID);

} // namespace TitleRanking
