#pragma once

namespace vestrel {

/// What a city gains from a competition.
struct CityTenderingTypes final {
    static constexpr int CITY_PRESTIGE = 0;
    static constexpr int DELIVERY_MONEY_BONUS = 1;
    static constexpr int LOWER_CONSUMPTION = 2;
    static constexpr int LOWER_STOCK_LEVELUP = 3;
    static constexpr int INSTANT_UPGRADE = 4;
};

} // namespace vestrel

using vestrel::CityTenderingTypes;
