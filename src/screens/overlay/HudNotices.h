#pragma once

#include "system/basic/RootObject.h"

class AbstractGameOverlay;

/// Decides when the HUD speaks up by itself: the prompt to invite friends, the hint at a free engine slot, and the
/// notices of the endgame.
class HudNotices final : public RootObject {
public:
    static constexpr int PRESTIGE_TO_SHOW_INVITE_FRIENDS = 1000;
    static constexpr int FREE_SLOT_ADVICE_DELAY = 900'000;

    explicit HudNotices(AbstractGameOverlay& hud);

    void checkInviteFriends(int prestige);
    void checkFreeEngineSlot();
    void startEndgame();
    void finishEndgame();

private:
    void showEndgameWarning(const std::string& event);

    Weak<AbstractGameOverlay> mHud;
    int mPreviousPrestige = 0;
    bool mShowedInviteFriends = false;
    bool mFreeEngineAdviceTimerShown = false;
    bool mShowedGameOverWarning = false;
};
