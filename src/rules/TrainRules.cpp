/*
 * Computes travel times, service costs and engine prices, and splits an order between coupons and
 * money.
 */
#include "rules/TrainRules.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

double travelSeconds(double metres, double speedMps, double accelerationKmh) {
    const double acceleration = accelerationKmh / KMH_PER_MPS;
    const double secondsToTopSpeed = speedMps / acceleration;
    const double metresToTopSpeed = acceleration / 2 * secondsToTopSpeed * secondsToTopSpeed;
    // Too short to reach top speed. At 20 m/s and 3.6 km/h a second, that takes 20 seconds and 200
    // metres: 50 metres take 10 seconds, 1000 take 60.
    if (metresToTopSpeed > metres)
        return std::sqrt(2 * metres / acceleration);
    return secondsToTopSpeed + (metres - metresToTopSpeed) / speedMps;
}

double serviceCost(int enginePrice, int reliability, double factor) {
    // The logarithm has no finite value at 100, hence the early 0; at 99 it is 0 and the cost is
    // price times factor.
    return reliability >= 100 ? 0 : enginePrice * (1 + std::log(100 - reliability)) * factor;
}

int reducedEnginePrice(int price, double percent) {
    const int reduced = toInt32(price - price * percent / 100);
    return toInt32(roundHalfUp(reduced / 1000.0) * 1000);
}

EngineOrderPrice priceOfOrder(const EngineOrder& order) {
    EngineOrderPrice price;
    price.trainCouponsUsed = std::min(order.amount, order.trainCoupons);
    price.engines = static_cast<long long>(order.enginePrice) * (order.amount - price.trainCouponsUsed);

    std::vector<int> costs = order.upgradeCosts;
    for (int engine = 0; engine < order.amount; ++engine) {
        for (const int cost : costs) {
            if (price.upgradeCouponsUsed < order.upgradeCoupons)
                ++price.upgradeCouponsUsed;
            else
                price.upgrades += cost;
        }
        // From the second engine on, coupons meet the dearest upgrades first; the first engine
        // kept the given order.
        std::ranges::sort(costs, std::greater());
    }
    return price;
}
