/*
 * Multiplies a title's prestige by its era, then derives the shares by place and the defender's
 * extra from that base.
 */
#include "rules/TitleRules.h"

#include "base/Numbers.h"

#include <algorithm>

namespace {

constexpr int LAST_ERA = 5;

} // namespace

int titleBasePrestige(int titlePrestige, int era) {
    // Eras outside 0 to 5 are pulled in, so the factor runs from 1 to 6.
    return toInt32(double(titlePrestige) * (1 + std::clamp(era, 0, LAST_ERA)));
}

int titlePlacePrestige(int basePrestige, int place) {
    constexpr double SHARES[] = {1, 0.5, 0.2};
    return place >= 1 && place <= std::ssize(SHARES) ? toInt32(basePrestige * SHARES[place - 1]) : 0;
}

int titleDefendingBonus(int basePrestige, int defendingPercent, bool defended) {
    return defended ? toInt32(defendingPercent / 100.0 * basePrestige) : 0;
}
