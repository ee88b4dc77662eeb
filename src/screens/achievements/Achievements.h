#pragma once

#include "screens/base/Screen.h"

class FXListBox;
class ListCtrl;
class RankingPositionCtrl;
struct GameModel;

/// The player's achievements in two paged lists, the open ones and the done ones, with how many are done. A tap on a
/// reached achievement collects its prestige.
class Achievements final : public Screen {
public:
    enum View { STATE_OPEN, STATE_DONE };

    Achievements();
    ~Achievements() override;

    View view() const { return mView; }
    /// `Core` passes its updates while this is the HUD's screen.
    void updateUI(const GameModel& model);

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& toggle) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    int listFilter() const;
    bool withLocked() const;
    void showHeader();
    void onRows(const ValueList& records);
    void showView(View view);
    void onAchievementsUpdate();

    View mView = STATE_OPEN;
    Ref<FXListBox> mLbAchievements;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
    double mListBottomMargin = 0;
    std::optional<double> mHintHeight;
    int mDoneCount = 0;
    int mTotal = 0;
};
