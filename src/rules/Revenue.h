#pragma once

// What a delivery earns. The client shows these sums and the server pays them.

/// The advantages that a player has for one good at one place.
struct DeliveryBonuses {
    /// Fixed amounts for each ton or passenger.
    double licence = 0;
    double chaining = 0;
    /// From the association's workers.
    double workerPercent = 0;
    /// From the player's station; it counts for passengers only.
    double buildingPercent = 0;
    /// From a competition that the city has won.
    double competitionFactor = 1;
};

/// The price of a ton of goods, in its parts.
struct GoodsPrice {
    double base = 0;
    double chaining = 0;
    double licence = 0;
    double personality = 0;
    double cityTendering = 0;

    int total() const;
};

GoodsPrice goodsPrice(double basePrice, const DeliveryBonuses& bonuses);

/// The fare of a passenger, in its parts. Each percentage applies to the sum of the parts before it.
struct PassengerFare {
    int origPrice = 0;
    int utilisation = 0;
    int limitReached = 0;
    int building = 0;
    int personality = 0;
    int tendering = 0;
    int licence = 0;

    int total() const { return origPrice + utilisation + limitReached + building + personality + tendering + licence; }
};

PassengerFare passengerFare(double price, double utilisation, bool destinationFull, const DeliveryBonuses& bonuses);

/// The route advice quotes the fares of this many passengers.
inline constexpr int ADVISED_FARE_FACTOR = 5;

/// What a goods chain adds to a ton of an input good. `share` is the good's tons in, over the chain's tons out;
/// `base` and `divisor` are the constants "chain_base" and "chain_divisor".
int chainingBonus(double meanPrice, double share, double base, double divisor);
