#pragma once

#include "localworld/world/World.h"

namespace localworld {

/// What a player has won for a city in a competition: for a while the deliveries there earn more. Stored under the
/// player's id, "/" and the city's id.
struct CityReward {
    Id city;
    /// One of `CityTenderingTypes`.
    int type = 0;
    double amount = 1;
    Time endsAt = 0;
    STORED(CityReward, city, type, amount, endsAt)
};

/// The winner of a city's race earns a quarter more on deliveries there for two days.
void rewardRaceWinner(World& world, const Id& playerId, const Id& cityId);

} // namespace localworld
