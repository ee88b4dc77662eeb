/*
 * A popup that carries one amount from its construction to the loaded layout and handles only its
 * OK button itself.
 */
#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Explains how far the jackpot can grow.
class LotteryJackpotLimit final : public Screen, public IPopupOverlay {
public:
    explicit LotteryJackpotLimit(int amount, bool useBackButton = false);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    int mAmount;
};
