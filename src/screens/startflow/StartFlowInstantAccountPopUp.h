#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Asks a player without an account, after the tutorial, whether to register or to go on as a guest.
class StartFlowInstantAccountPopUp final : public Screen, public IPopupOverlay {
public:
    explicit StartFlowInstantAccountPopUp(const Callback<>& onRegister = {}, bool useBackButton = false);
    void onButtonClick(FXButton& button) override;

private:
    Callback<> mOnRegister;
};
