#pragma once

// What investing in a factory brings. The client shows these amounts and the server pays them.

/// The prestige of a factory's first investor: a twentieth more with each level, cut to tens, and at most 500.
int topInvestorPrestige(int basePrestige, int level);
/// The prestige of the investor at that place, counted from 1: each place brings `factor` times the one above it,
/// rounded up.
int investorPrestige(int topPrestige, double factor, int position);
/// An investor's share in whole percent; none of nothing.
int investorShare(double investment, double total);
/// More than half of all investments, which makes a row green and brings extra prestige.
bool holdsMajority(int share);
/// What the holder of such a majority earns on top: a quarter of the base prestige.
int majorityPrestige(int basePrestige, int share);
