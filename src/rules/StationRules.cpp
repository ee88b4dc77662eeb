/*
 * Works out reduced values, the gold for an early finish, the level that a prestige reaches and
 * the rewards for coins.
 */
#include "rules/StationRules.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace StationRules {

int reducedBy(int value, double percent) {
    return toInt32(value - value * percent / 100);
}

int instantFinishGold(int remainingSeconds, int minimum) {
    // Dividing as double lets a begun span count: 301 seconds make 2 steps and 4 gold, unless
    // `minimum` is higher.
    const int steps = toInt32(std::ceil(static_cast<double>(remainingSeconds) / PRICE_STEP_SECONDS));
    return std::max(GOLD_PER_PRICE_STEP * steps, minimum);
}

std::vector<PlayerLevel> playerLevels(const Value& levelTable) {
    std::vector<PlayerLevel> levels;
    for (const auto& [level, row] : levelTable.members())
        levels.push_back({Value(level).toInt(), row["prestige"].toInt(), row["lottery"].toInt()});
    // `levelAtPrestige` relies on this order: it keeps the last row whose prestige is reached.
    std::ranges::stable_sort(levels, {}, &PlayerLevel::level);
    return levels;
}

PlayerLevel levelAtPrestige(const Value& levelTable, int prestige) {
    // Stays at level 1 when no row is reached.
    PlayerLevel reached;
    for (const PlayerLevel& level : playerLevels(levelTable))
        if (level.prestige <= prestige)
            reached = level;
    return reached;
}

CoinRewards coinRewards(int bankLevel, int stationLevel, int researchLimit) {
    constexpr int MONEY_PER_BANK_LEVEL = 100'000;
    constexpr int PRESTIGE_PER_STATION_LEVEL = 10;
    constexpr int RESEARCH_FACTOR = 2;
    return {MONEY_PER_BANK_LEVEL * bankLevel, PRESTIGE_PER_STATION_LEVEL * stationLevel,
            researchLimit / RESEARCH_FACTOR};
}

} // namespace StationRules
