#pragma once

#include "system/basic/RootObject.h"

/// Offers an exclusive train skin for the first gold purchase, and announces it when it is unlocked.
class FirstGoldRewardManager final : public RootObject {
public:
    void onGameOverlayReady();
    void onPrestigeChanged();
    /// Before the HUD is ready, the announcement waits for it.
    void onFirstPaymentDone();

private:
    bool mGameOverlayReady = false;
    bool mIsRewardPending = false;
};
