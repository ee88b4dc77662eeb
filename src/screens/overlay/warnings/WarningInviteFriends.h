#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Asks the player, once for each account, to invite friends.
class WarningInviteFriends final : public Screen, public IPopupOverlay {
public:
    WarningInviteFriends();

    void onButtonClick(FXButton& button) override;
    void dispose() override;
};
