#pragma once

/// A place's share of the first place's reward. Places count from 1.
int competitionReward(int amount, int place);

/// The factor of the bonus (one of `CityTenderingTypes`) that a place brings its city, or 0. Places count from 0.
double cityCompetitionFactor(int type, int place);

/// The lowest bid for a licence. `eraFactor` is the era's "licenceFactor", `multiplier` the "licence_multiplier".
int licenceMinimumPrice(int good, int basePrice, int eraFactor, int multiplier);

/// What a licence adds to the price of each waggon.
int licenceBonus(double basePrice, double bonusShare);
