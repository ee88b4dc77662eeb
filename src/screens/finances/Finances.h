#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class TabGroup;

/// The player's money in three tabs: the bank balance with the moment the limit will be reached, income and
/// expenses by category, and the revenue of the last hours.
class Finances final : public Screen, public IMoneyDataScreen {
public:
    static constexpr int STATE_BALANCE = 1;
    static constexpr int STATE_OVERVIEW = 2;
    static constexpr int STATE_TURNOVER = 3;

    explicit Finances(int initialState = STATE_BALANCE);
    ~Finances() override;

    /// Money updates go to the balance tab.
    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    int mInitialState;
    Ref<TabGroup> mTabGroup;
};
