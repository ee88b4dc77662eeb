/*
 * Runs a screen of three tabs and decides which of them gets clicks, refreshes and news.
 * onLoadComplete adds the tabs in the order of the STATE_ constants, and that one order links the
 * button table, the indices of the tab group and mTabState. Until then mTabGroup is null, which
 * updateUI, onButtonClick and refresh check before they use it.
 */
#include "screens/scenario/Scenario.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "screens/base/TabGroup.h"
#include "screens/scenario/ScenarioTabEndgame.h"
#include "screens/scenario/ScenarioTabEra.h"
#include "screens/scenario/ScenarioTabOverview.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <array>

namespace {

struct TabButton {
    const char* name;
    bool pullToRefresh;
    const char* navigationLabel;
};

/// In the order of the tab states.
constexpr std::array<TabButton, 3> SCENARIO_TAB_BUTTONS = {
    {{"mBtOverview", false, ""}, {"mBtEndgame", true, "IDS_ENDGAME"}, {"mBtEra", false, ""}}};

} // namespace

Scenario::Scenario(int tabState, bool showNextEra) : mTabState(tabState), mShowNextEra(showNextEra) {
    setName(NAME);
    loadXML(sharedLayout("Scenario"));
}

Scenario::~Scenario() = default;

// The layout is chosen when the tab is made, so a tab that is open when the endgame starts keeps
// the announcement layout until refresh makes a new one.
Ref<AbstractTab> Scenario::makeEndgameTab() {
    const bool running = core()->gameManager()->isEndgame();
    return make<ScenarioTabEndgame>(
        this, sharedLayout(running ? "ScenarioTabEndgameRunning" : "ScenarioTabEndgameAnnouncement"));
}

void Scenario::onLoadComplete() {
    Screen::onLoadComplete();
    const int era = core()->gameManager()->getEra();
    const auto eraTab = make<ScenarioTabEra>(this, sharedLayout("ScenarioTabEra"));
    if (mShowNextEra)
        eraTab->showNextEra();
    // Eras count from 0 and the label from 1: era 2 reads as 3, or as 4 when the next era is
    // shown.
    require("mBtEra")->setText(Locale::translate("IDS_INDIC_EPOCH", {era + (mShowNextEra ? 2 : 1)}));
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<ScenarioTabOverview>(this, sharedLayout("ScenarioTabOverview")),
                      require<FXButton>(SCENARIO_TAB_BUTTONS[0].name));
    mTabGroup->addTab(makeEndgameTab(), require<FXButton>(SCENARIO_TAB_BUTTONS[1].name));
    mTabGroup->addTab(eraTab, require<FXButton>(SCENARIO_TAB_BUTTONS[2].name));
    // A state out of range still opens a tab: -1 the overview, 7 the era.
    const int state = std::clamp(mTabState, STATE_OVERVIEW, STATE_ERA);
    mTabGroup->selectButton(require<FXButton>(SCENARIO_TAB_BUTTONS[size_t(state)].name));
}

void Scenario::updateUI(const GameModel& model) {
    if (!mTabGroup ||
        (model.type != CoreEvents::EVENT_CAPITALS_UDPATED && model.type != CoreEvents::EVENT_ENDGAME_UPDATE))
        return;
    // News is not kept for a hidden endgame tab; it is dropped here.
    const Ref<AbstractTab> endgame = mTabGroup->getTabByID(STATE_ENDGAME);
    if (endgame && endgame == mTabGroup->getCurrentTab())
        endgame->updateScreen(model);
}

// Needs a button of the group: a negative index would reach outside the table, so onButtonClick
// tests for it first.
void Scenario::selectTabButton(FXButton& button) {
    const int state = mTabGroup->indexOf(button);
    const TabButton& tab = SCENARIO_TAB_BUTTONS[size_t(state)];
    mTabState = state;
    mAllowPullToRefresh = tab.pullToRefresh;
    if (const Ref<FXElement> label = searchElementByName("mNavigationBar"))
        label->require("mLabel")->setText(tab.navigationLabel);
    mTabGroup->selectButton(&button);
}

void Scenario::onButtonClick(FXButton& button) {
    if (mTabGroup && mTabGroup->indexOf(button) >= 0)
        selectTabButton(button);
    Screen::onButtonClick(button);
}

void Scenario::refresh() {
    Screen::refresh();
    if (!mTabGroup)
        return;
    renewPage(*mTabGroup, STATE_ENDGAME, [this] { return makeEndgameTab(); });
    selectTabButton(*require<FXButton>(SCENARIO_TAB_BUTTONS[STATE_ENDGAME].name));
}

void Scenario::dispose() {
    // The member is null before the group is torn down, so a call that arrives meanwhile finds no
    // group to work on.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
