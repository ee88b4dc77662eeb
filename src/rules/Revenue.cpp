/*
 * Splits what a delivery earns into parts: goods keep their fractions until the total is made
 * whole, while a passenger's fare is rounded part by part.
 */
#include "rules/Revenue.h"

#include "base/Numbers.h"

#include <cmath>

int GoodsPrice::total() const {
    return toInt32(base + chaining + licence + personality + cityTendering);
}

GoodsPrice goodsPrice(double basePrice, const DeliveryBonuses& bonuses) {
    return {.base = basePrice,
            .chaining = bonuses.chaining,
            .licence = bonuses.licence,
            .personality = basePrice * bonuses.workerPercent / 100,
            .cityTendering = basePrice * (bonuses.competitionFactor - 1)};
}

PassengerFare passengerFare(double price, double utilisation, bool destinationFull, const DeliveryBonuses& bonuses) {
    const auto rounded = [](double amount) { return toInt32(roundHalfUp(amount)); };
    PassengerFare fare;
    fare.origPrice = rounded(price);
    // Rounds the sum and subtracts, so that both parts add up to it: 10.4 and 0.4 give 10 and 1.
    fare.utilisation = rounded(price + utilisation) - fare.origPrice;
    // `total()` counts the parts set so far, with the rest still 0, so the order of these lines
    // decides what each percentage applies to.
    fare.limitReached = destinationFull ? -rounded(fare.total() / 2.0) : 0;
    fare.building = rounded(fare.total() * bonuses.buildingPercent / 100);
    fare.personality = rounded(fare.total() * bonuses.workerPercent / 100);
    fare.tendering = rounded(fare.total() * (bonuses.competitionFactor - 1));
    fare.licence = toInt32(bonuses.licence);
    return fare;
}

int chainingBonus(double meanPrice, double share, double base, double divisor) {
    return toInt32(roundHalfUp(meanPrice * (std::pow(base, -share) / divisor)));
}
