#pragma once

// The donation ladder of an association's headquarters: each donor of a level earns prestige by his place, the first
// most. The client shows these amounts and the server awards them.

/// The values of "const_corporationLevelUpPrestige".
struct DonationPrestige {
    int donation = 10;
    int deductionMin = 1;
    int deductionMax = 3;
    double deduction = 0.05;
};

/// What the donor at `position` (from 0) earns at the headquarters' `level` (from 0): the level's base less a step per
/// place, the step a share of the base held between the two bounds.
int donationPrestige(const DonationPrestige& values, int level, int position);
