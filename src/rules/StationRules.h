#pragma once

#include "base/Value.h"

/// Prices, times and levels of the station's buildings and its lottery.
namespace StationRules {

/// The early finish costs `GOLD_PER_PRICE_STEP` for every begun span of this many seconds.
inline constexpr int PRICE_STEP_SECONDS = 300;
inline constexpr int GOLD_PER_PRICE_STEP = 2;
/// How many upgrades can run at once. The second needs a premium account or gold.
inline constexpr int MAX_UPGRADES = 2;

/// Less that percentage, without the fraction.
int reducedBy(int value, double percent);
int instantFinishGold(int remainingSeconds, int minimum);

/// A row of "const_level".
struct PlayerLevel {
    int level = 1;
    int prestige = 0;
    int lottery = 1;
};

/// In ascending order.
std::vector<PlayerLevel> playerLevels(const Value& levelTable);
PlayerLevel levelAtPrestige(const Value& levelTable, int prestige);

/// What a full set of lottery coins is exchanged for.
struct CoinRewards {
    int money;
    int prestige;
    int research;
};

CoinRewards coinRewards(int bankLevel, int stationLevel, int researchLimit);

} // namespace StationRules
