#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Tells the player that their ticket has won the jackpot.
class LotteryJackpotWin final : public Screen, public IPopupOverlay {
public:
    explicit LotteryJackpotWin(int amount, bool useBackButton = false);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    int mAmount;
};
