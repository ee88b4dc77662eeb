#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Tells the player that the Christmas search game has begun, once the calendar's last door is open.
class MinigameSearchIntroduction final : public Screen, public IPopupOverlay {
public:
    explicit MinigameSearchIntroduction(bool useBackButton = false);
};
