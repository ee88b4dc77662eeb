/*
 * Numbers the station's buildings from 0 to 10 without gaps. As plain `int` constants they are not
 * kept apart from other enumerations: `BANK` equals `BalanceType::BUILDINGS`.
 */
#pragma once

namespace vestrel {

/// The buildings of a player's station.
struct BuildingTypes final {
    static constexpr int ENGINE_HOUSE = 0;
    static constexpr int STATION = 1;
    static constexpr int MAINTENANCE_HALL = 2;
    static constexpr int CONSTRUCTION_YARD = 3;
    static constexpr int BANK = 4;
    static constexpr int LICENCE = 5;
    static constexpr int LABOR = 6;
    static constexpr int HOTEL = 7;
    static constexpr int RESTAURANT = 8;
    static constexpr int MALL = 9;
    static constexpr int LOTTERY = 10;
};

} // namespace vestrel

using vestrel::BuildingTypes;
