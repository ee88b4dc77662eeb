/*
 * Numbers the effects from 1 to 18, leaving out 10; 0 is no effect.
 */
#pragma once

namespace vestrel {

/// The effects on a player's limits, times and incomes.
struct EffectTypes final {
    static constexpr int MAX_TRAINS = 1;
    static constexpr int MAX_RAILS = 2;
    static constexpr int BUILD_TIME_BONUS = 3;
    static constexpr int MAX_MONEY = 4;
    static constexpr int MAX_LICENCES = 5;
    // Distinct from `RESEARCH_TIME` (12).
    static constexpr int RESEARCH_TIME_BONUS = 6;
    static constexpr int INCOME_MONEY = 7;
    static constexpr int INCOME_POINTS = 8;
    static constexpr int INCOME_BONUS = 9;
    // Follows 9 directly, so a loop over the whole range would also meet the unassigned 10.
    static constexpr int INCOME_DURATION = 11;
    static constexpr int RESEARCH_TIME = 12;
    static constexpr int MAX_RESEARCH = 13;
    static constexpr int MAX_TRAINS_MUSEUM = 14;
    static constexpr int MAX_TRAINS_PERSON = 15;
    // `PersonalityTypes` has a member of the same name with the value 10; the two are not
    // interchangeable.
    static constexpr int WAITTIME_REDUCTION = 16;
    static constexpr int BONUS_PRESTIGE_PERSON = 17;
    static constexpr int BONUS_MONEY_PERSON = 18;
};

} // namespace vestrel

using vestrel::EffectTypes;
