#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Closes a search game once its last prize is redeemed.
class MinigameSearchCongratulation final : public Screen, public IPopupOverlay {
public:
    explicit MinigameSearchCongratulation(bool useBackButton = false);

    void onButtonClick(FXButton& button) override;
};
