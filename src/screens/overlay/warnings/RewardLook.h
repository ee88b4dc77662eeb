#pragma once

#include "base/Value.h"

class FXImage;

/// How a row shows something that the player is given.
struct RewardLook {
    /// A picture of the atlases, unless `engine` names the item whose portrait shows instead.
    std::string picture = {};
    /// Texts or text ids.
    std::string headline = {};
    std::string value = {};
    int engine = 0;
    /// The player has it already, and gets nothing.
    bool isRefused = false;

    void showPicture(FXImage& image) const;
};

/// What a bonus code can hold: the "bonusID" of an advantage.
namespace CodeAdvantages {
inline constexpr int RESOURCE_MONEY = 1;
inline constexpr int RESOURCE_GOLD = 2;
inline constexpr int RESOURCE_PRESTIGE = 3;
inline constexpr int RESOURCE_LOTTERY = 4;
inline constexpr int BONUS_TRAIN_ERA1 = 5;
inline constexpr int BONUS_TRAIN_ENDGAME = 11;
inline constexpr int STARTER_PACKET = 12;
inline constexpr int PLUS_ACCOUNT = 13;
inline constexpr int SKIN = 14;
} // namespace CodeAdvantages

/// For a record of "bonusID" and "quality".
RewardLook lookOfAdvantage(const Value& advantage);

// A grant of a bonus is a record of "func" and "parameter".

/// The resource's name for a grant of resources, else the function.
std::string kindOfGrant(const Value& grant);
RewardLook lookOfGrant(const Value& grant);
/// One grant of each kind, the most exciting first.
ValueList grantsToShow(const Value& grants);
