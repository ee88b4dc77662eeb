/*
 * Works out competition rewards, city bonus factors and licence prices from fixed tables and the
 * given values, without any state.
 */
#include "rules/Competitions.h"

#include "base/Numbers.h"
#include "enums/vestrel/ResourceIDs.h"

#include <algorithm>
#include <cmath>

int competitionReward(int amount, int place) {
    constexpr int REWARD_VALUES[] = {100, 75, 60, 50, 42, 35, 30, 25, 20, 15, 10};
    if (place < 1)
        return 0;
    // Places after the eleventh get its 10 percent. An amount of 250 at place 4 gives 250 * 50 /
    // 100 = 125. The leading 1.0 keeps the product out of integer overflow.
    return toInt32(1.0 * amount * REWARD_VALUES[std::min<int>(place, std::size(REWARD_VALUES)) - 1] / 100);
}

double cityCompetitionFactor(int type, int place) {
    constexpr double FACTORS[][5] = {
        {2, 1.5, 1.25, 1.1, 1},        // prestige
        {2, 1.5, 1.25, 1.1, 1},        // money
        {0.5, 0.7, 0.85, 0.95, 1},     // consumption
        {0.5, 0.58, 0.62, 0.65, 0.67}, // the stock at which the city grows
        {1, 0, 0, 0, 0},               // levels gained at once
    };
    const bool isListed = type >= 0 && type < std::ssize(FACTORS) && place >= 0 && place < std::ssize(FACTORS[0]);
    return isListed ? FACTORS[type][place] : 0;
}

int licenceMinimumPrice(int good, int basePrice, int eraFactor, int multiplier) {
    constexpr double ROUNDED_TO = 1000;
    constexpr int PASSENGER_FACTOR = 10;
    // Rounds up to full thousands before the passenger factor: 1200 * 3 * 1 = 3600 becomes 4000,
    // and 40000 for passengers.
    const double price = std::ceil(1.0 * basePrice * eraFactor * multiplier / ROUNDED_TO) * ROUNDED_TO;
    return toInt32(good == ResourceIDs::PASSENGERS ? price * PASSENGER_FACTOR : price);
}

int licenceBonus(double basePrice, double bonusShare) {
    return toInt32(roundHalfUp(basePrice * bonusShare));
}
