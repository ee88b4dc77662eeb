#pragma once

#include "screens/base/Screen.h"

/// The exclusive engine skin of the first gold purchase: offered before it, and announced once it is the player's.
class FirstGoldReward final : public Screen {
public:
    static constexpr int LOCKED = 0;
    static constexpr int UNLOCKED = 1;

    explicit FirstGoldReward(int skinID = 0, int type = LOCKED);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;

    int mSkinID;
    int mState;
};
