/*
 * Hosts three finance tabs in one group and opens the one asked for. Button clicks switch tabs,
 * and profile updates are handed to the current tab alone.
 */
#include "screens/finances/Finances.h"

#include "manager/core/GameModel.h"
#include "screens/base/TabGroup.h"
#include "screens/finances/TabFinancesBalance.h"
#include "screens/finances/TabFinancesOverview.h"
#include "screens/finances/TabFinancesTurnover.h"
#include "system/UI/fxUI/FXButton.h"

#include <array>

namespace {

/// In the order of the states.
constexpr std::array<const char*, 3> TAB_BUTTONS = {"mBtBankBalance", "mBtOverview", "mBtTurnover"};

} // namespace

Finances::Finances(int initialState) : mInitialState(initialState) {
    loadXML(sharedLayout("Finances"));
}

Finances::~Finances() = default;

void Finances::onLoadComplete() {
    Screen::onLoadComplete();
    mTabGroup = make<TabGroup>();
    // Tabs are paired with buttons by index, so this order must match TAB_BUTTONS and the STATE
    // constants.
    mTabGroup->addTab(make<TabFinancesBalance>(this), require<FXButton>(TAB_BUTTONS[0]));
    mTabGroup->addTab(make<TabFinancesOverview>(this), require<FXButton>(TAB_BUTTONS[1]));
    mTabGroup->addTab(make<TabFinancesTurnover>(this), require<FXButton>(TAB_BUTTONS[2]));
    // States count from 1 and the array from 0: state 3 picks index 2, while 0 or 7 falls back to
    // the balance.
    const int state = mInitialState >= STATE_BALANCE && mInitialState <= STATE_TURNOVER ? mInitialState : STATE_BALANCE;
    mTabGroup->selectButton(require<FXButton>(TAB_BUTTONS[size_t(state - 1)]));
}

void Finances::updateUI(const GameModel& model) {
    // The group is null until loading completes and again after dispose().
    if (model.type != GameModel::UPDATE_PROFILE_DATA || !mTabGroup)
        return;
    if (const Ref<AbstractTab> tab = mTabGroup->getCurrentTab())
        tab->updateScreen(model);
}

void Finances::onButtonClick(FXButton& button) {
    if (mTabGroup && mTabGroup->indexOf(button) >= 0)
        mTabGroup->selectButton(&button);
    Screen::onButtonClick(button);
}

void Finances::dispose() {
    // The member is emptied before the group is killed, so updateUI() and onButtonClick() no
    // longer reach it.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
