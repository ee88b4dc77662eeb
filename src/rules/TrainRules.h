#pragma once

#include <vector>

// Formulas about trains that the client shows and the server charges by.

inline constexpr int METRES_PER_TILE = 126;
/// A leg is this much longer than its track: it begins and ends in the middle of a place.
inline constexpr int END_TILES_PER_LEG = 2;
/// Metres a second times this are kilometres an hour.
inline constexpr double KMH_PER_MPS = 3.6;

/// The seconds that a train needs for a distance, from a standstill. The acceleration is in km/h a second.
double travelSeconds(double metres, double speedMps, double accelerationKmh);

/// `factor` is the constant "train_maintenance_price_factor". A train in perfect condition costs nothing.
double serviceCost(int enginePrice, int reliability, double factor);

/// An engine's price during a cheap-trains event, in whole thousands.
int reducedEnginePrice(int price, double percent);

/// An order of several like engines with their upgrades.
struct EngineOrder {
    int amount = 1;
    int enginePrice = 0;
    /// For one engine, in the order in which coupons go to them.
    std::vector<int> upgradeCosts;
    int trainCoupons = 0;
    int upgradeCoupons = 0;
};

struct EngineOrderPrice {
    long long engines = 0;
    long long upgrades = 0;
    int trainCouponsUsed = 0;
    int upgradeCouponsUsed = 0;
};

/// Upgrade coupons go to the first engine's upgrades in their order, then engine by engine to the dearest.
EngineOrderPrice priceOfOrder(const EngineOrder& order);
