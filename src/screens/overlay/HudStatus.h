#pragma once

#include "system/basic/RootObject.h"

class CountDown;
class FXElement;
class HudStatusBar;
class TimerObject;

/// Keeps the status bar in step with the managers: resources, research, premium accounts, the era, the player's card
/// and the number of players online.
class HudStatus final : public RootObject {
public:
    static constexpr int PLUS_ACC_DELAY = 1000;
    static constexpr int ACTIVE_USERS_DELAY = 600'000;

    /// `onResearchPoint` is called when the countdown to the next point ends.
    HudStatus(const Ref<FXElement>& bar, const Ref<HudStatusBar>& pages, const Callback<>& onResearchPoint);

    void setPlayerName(std::string_view name);
    /// Takes the object of `GameModel::UPDATE_PROFILE_DATA`.
    void updateFigures(const Value& figures);
    /// The same for an answer: the countdown to the next point is set at once; the figures join those of the answers
    /// before them and show at the next `showTakenFigures`, once for all of them.
    void takeFigures(const Value& figures);
    /// Shows what `takeFigures` kept since the last call. False when it kept nothing.
    bool showTakenFigures();
    void updateMoneyBar();
    /// The premium accounts have changed, and with them perhaps the research page.
    void updateAccounts();
    void updateAccountTexts();
    void updateEra();
    void updateEndgame();

    void dispose() override;

private:
    void onCreate() override;
    void showFigures(const Value& figures);
    void updateResearch(const std::string& points);
    void updateNextResearchTimer(int seconds);
    void requestOwnCard();
    void requestActiveUsers();
    void showActiveUsers(int count);

    Ref<FXElement> mBar;
    Ref<HudStatusBar> mPages;
    Callback<> mOnResearchPoint;
    Ref<CountDown> mResearchCD;
    Ref<TimerObject> mAccountTimer;
    Value mTakenFigures;
};
