/*
 * Computes a donor's prestige from level and place.
 */
#include "rules/HeadquartersRules.h"

#include <algorithm>

int donationPrestige(const DonationPrestige& values, int level, int position) {
    const int base = values.donation * (level + 1);
    const double step = std::clamp(values.deduction * base, static_cast<double>(values.deductionMin),
                                   static_cast<double>(values.deductionMax));
    // The step loses its fraction: by default, level 4 has base 50 and step 2.5, so position 3
    // earns 50 - 3 * 2 = 44.
    return base - position * static_cast<int>(step);
}
