#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// What the player's prestige turns into when the game ends: a gold for each full thousand, added to the gold held.
class EndgamePrestigeConversion final : public Screen, public IPopupOverlay {
public:
    static constexpr int PRESTIGE_PER_GOLD = 1000;

    EndgamePrestigeConversion();

    static int goldReward(int prestige) { return prestige / PRESTIGE_PER_GOLD; }

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    int mGold;
    int mPrestige;
    int mReward;
    int mPlusSeconds;
};
