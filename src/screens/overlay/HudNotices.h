#pragma once

#include "system/basic/RootObject.h"

#include <deque>

class AbstractGameOverlay;
class FXScreen;

/// Decides when the HUD speaks up by itself: the prompt to invite friends, the hint at a free engine slot, and the
/// notices of the endgame. Its notices show one at a time, each after the greeting's notice that is open.
class HudNotices final : public RootObject {
public:
    static constexpr int PRESTIGE_TO_SHOW_INVITE_FRIENDS = 1000;
    static constexpr int FREE_SLOT_ADVICE_DELAY = 900'000;

    explicit HudNotices(AbstractGameOverlay& hud);

    void checkInviteFriends(int prestige);
    void checkFreeEngineSlot();
    void startEndgame();
    void finishEndgame();
    /// Whether one of these notices is open.
    bool isShowing() const;

    void dispose() override;

private:
    void showEndgameWarning(const std::string& event);
    void show(const Ref<FXScreen>& notice);
    void showNext();
    void onScreenClosed();

    Weak<AbstractGameOverlay> mHud;
    std::deque<Ref<FXScreen>> mWaiting;
    Weak<FXScreen> mShown;
    int mPreviousPrestige = 0;
    bool mShowedInviteFriends = false;
    bool mFreeEngineAdviceTimerShown = false;
    bool mShowedGameOverWarning = false;
};
