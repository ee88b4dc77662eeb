#pragma once

#include "screens/lists/TemplateRow.h"

class FXScreen;

/// One advantage of a checked bonus code, a row of the code's confirmation dialog. Its data is the advantage record,
/// {bonusID, quality}. It tells whether the player already has a bonus engine or the starter package as it is made.
class ConvertCodeContainer final : public TemplateRow {
public:
    // What an advantage is, by its "bonusID".
    static constexpr unsigned RESOURCE_MONEY = 1;
    static constexpr unsigned RESOURCE_GOLD = 2;
    static constexpr unsigned RESOURCE_PRESTIGE = 3;
    static constexpr unsigned RESOURCE_LOTTERY = 4;
    /// The bonus engines of the eras 0 to 5, then that of the endgame.
    static constexpr unsigned BONUS_TRAIN_ERA1 = 5;
    static constexpr unsigned BONUS_TRAIN_ERA6 = 10;
    static constexpr unsigned BONUS_TRAIN_ENDGAME = 11;
    static constexpr unsigned STARTER_PACKET = 12;
    static constexpr unsigned PLUS_ACCOUNT = 13;
    /// The quality is the skin's id.
    static constexpr unsigned SKIN = 14;

    /// The row is the template "mContainerBonus" of the screen.
    ConvertCodeContainer(const FXScreen& screen, const Value& advantage);
};
