/*
 * Numbers the workers' abilities from 0 to 12 without gaps. Zero is a real ability, so it cannot
 * stand for "none".
 */
#pragma once

namespace vestrel {

/// What the workers do that associations win in auctions.
struct PersonalityTypes final {
    static constexpr int WARES_BONUS = 0;
    static constexpr int ACCELERATION = 1;
    static constexpr int CHEAPER_UPGRADE = 2;
    static constexpr int CHEAPER_MAINTENANCE = 3;
    static constexpr int BONUS_PRESTIGE = 4;
    static constexpr int CHEAPER_RAILS = 5;
    static constexpr int DAILY_RESSOURCE_FOR_USER = 6;
    // Bonus buildings have their own value, apart from `FASTER_PRODUCTION_BUILDINGS` (8).
    static constexpr int FASTER_PRODUCTION_BONUS_BUILDINGS = 7;
    static constexpr int FASTER_PRODUCTION_BUILDINGS = 8;
    static constexpr int CHEAPER_BUILDINGS = 9;
    // The member of this name in `EffectTypes` is 16, so the values must not be mixed.
    static constexpr int WAITTIME_REDUCTION = 10;
    static constexpr int GENERATE_RESEARCH_POINTS = 11;
    static constexpr int INVESTMENTS = 12;
};

} // namespace vestrel

using vestrel::PersonalityTypes;
