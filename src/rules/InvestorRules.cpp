/*
 * Integer and rounding formulas for what a factory's investors earn, from the first investor's
 * prestige down to the extra for a majority.
 */
#include "rules/InvestorRules.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

int topInvestorPrestige(int basePrestige, int level) {
    constexpr int MOST = 500;
    // The division drops the fraction: base 130 at level 4 gives 130 + 19 = 149, which is then cut
    // to 140.
    const int grown = basePrestige + basePrestige * (level - 1) / 20;
    return std::min(MOST, grown - grown % 10);
}

int investorPrestige(int topPrestige, double factor, int position) {
    return toInt32(std::ceil(topPrestige * std::pow(factor, position - 1)));
}

int investorShare(double investment, double total) {
    return total > 0 ? toInt32(100 * investment / total) : 0;
}

bool holdsMajority(int share) {
    constexpr int HALF = 50;
    return share > HALF;
}

int majorityPrestige(int basePrestige, int share) {
    return holdsMajority(share) ? basePrestige / 4 : 0;
}
