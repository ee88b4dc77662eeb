#pragma once

#include "enums/vestrel/ReferralBonusTypes.h"

/// The bonuses that an invited friend's progress earns the player who invited them.
namespace ReferralRules {

/// From `BOUGHT_GOLD` on, a bonus is for gold that the friend bought; the amount is what lies above it.
inline constexpr bool isGoldBonus(int bonusId) {
    return bonusId >= ReferralBonusTypes::BOUGHT_GOLD;
}

inline constexpr int goldOfBonus(int bonusId) {
    return bonusId - ReferralBonusTypes::BOUGHT_GOLD;
}

/// The constant of the game's tables that holds the prestige of one of a friend's four steps; null for another id.
inline constexpr const char* prestigeConstant(int bonusId) {
    switch (bonusId) {
    case ReferralBonusTypes::INVITATION_ACCPETED:
        return "invitation_reward_prestige";
    case ReferralBonusTypes::FINISHED_TUTORIAL:
        return "invitation_tutorial_prestige";
    case ReferralBonusTypes::REACHED_MIN_TRAINS:
        return "invitation_trains_prestige";
    case ReferralBonusTypes::JOINED_CORPORATION:
        return "invitation_corp_prestige";
    default:
        return nullptr;
    }
}

} // namespace ReferralRules
