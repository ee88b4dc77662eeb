#pragma once

#include "screens/base/Screen.h"

/// The title screen: sign in, register or go on as the guest of this device.
class StartFlowMenu final : public Screen {
public:
    StartFlowMenu();
    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void play();

    std::string mGuestToken;
};
