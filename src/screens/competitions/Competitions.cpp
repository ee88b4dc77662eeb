/*
 * Runs the competitions screen: three tabs, and at most one full view laid over them. mTabState
 * holds the chosen tab from the constructor on, while mTabGroup exists only after loading, so
 * methods that may run earlier test it first. Updates pass to the current tab, the open view and
 * the button of the running tab. That tab shows one competition in full or a list, depending on
 * how many are running.
 */
#include "screens/competitions/Competitions.h"

#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/base/TabGroup.h"
#include "screens/competitions/CompetitionCityDialog.h"
#include "screens/competitions/CompetitionDialog.h"
#include "screens/competitions/CompetitionListTabs.h"
#include "screens/competitions/CompetitionRows.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"

#include <array>

namespace {

// In the order of TabState, whose values serve as indices here and in the tab group.
constexpr std::array TAB_BUTTONS{"mBtCurrent", "mBtUpcoming", "mBtFinished"};

bool isRunningCount(std::size_t count) {
    return core()->tenderingManager()->getActiveTenderings().size() == count;
}

} // namespace

Competitions::Competitions(int tabState) : mTabState(tabState) {
    mAllowPullToRefresh = true;
    loadXML(sharedLayout("Competitions"));
}

// Defined here because the header only forward-declares the types held by the Ref members.
Competitions::~Competitions() = default;

// The record's class decides between the city and the delivery view, and the host decides the
// layout: the tab layout with one, the dialog layout without.
Ref<CompetitionsTabActive> Competitions::getTabSingleActiveScreen(const Ref<TenderingData>& record,
                                                                  const Ref<Screen>& host) {
    const bool isCity = static_cast<bool>(record.as<TenderingDataCity>());
    if (isCity) {
        return make<CompetitionCityDialog>(
            record, host, sharedLayout(host ? "CompetitionsTabActiveCityCompetiton" : "CompetitionsCityDialog"),
            AbstractTab::DEFAULT_MARKER);
    }
    return make<CompetitionDialog>(record, host, sharedLayout(host ? "CompetitionsTabActive" : "CompetitionsDialog"),
                                   AbstractTab::DEFAULT_MARKER);
}

void Competitions::onLoadComplete() {
    Screen::onLoadComplete();
    const bool anyRunning = !isRunningCount(0);
    mTabGroup = make<TabGroup>();
    // The tabs must be added in the order of TabState, because selectTab and indexOf work with
    // these values as positions.
    mTabGroup->addTab(makeCurrentTab(), require<FXButton>(TAB_BUTTONS[STATE_ACTIVE]));
    mTabGroup->addTab(makeTab(STATE_UPCOMING), require<FXButton>(TAB_BUTTONS[STATE_UPCOMING]));
    mTabGroup->addTab(makeTab(STATE_FINISHED), require<FXButton>(TAB_BUTTONS[STATE_FINISHED]));
    // With nothing running, the first tab's button is disabled, so the screen opens on the
    // upcoming tab instead.
    if (mTabState == STATE_ACTIVE && !anyRunning)
        mTabState = STATE_UPCOMING;
    mTabGroup->selectTab(mTabState);
    updateCurrentButton();
    if (const auto hud = core()->gameOverlay())
        hud->updateTenderingIndicator(true);
}

// Exactly one running competition is shown in full; none or several get the list tab.
Ref<AbstractTab> Competitions::makeCurrentTab() {
    const auto running = core()->tenderingManager()->getActiveTenderings();
    if (running.size() == 1)
        return getTabSingleActiveScreen(running.front(), this);
    return make<CompetitionsTabActiveMulti>(this);
}

Ref<AbstractTab> Competitions::makeTab(int state) {
    switch (state) {
    case STATE_UPCOMING:
        return make<CompetitionsTabUpcoming>(this);
    case STATE_FINISHED:
        return make<CompetitionsTabCompleted>(this);
    default:
        return makeCurrentTab();
    }
}

Ref<AbstractTab> Competitions::getCurrentTab() const {
    return mTabGroup ? mTabGroup->getCurrentTab() : nullptr;
}

// Enables the running tab's button only while something runs. Its look is set by hand just when
// another tab is selected, so that the button of the open tab keeps its selected state.
void Competitions::updateCurrentButton() {
    const Ref<FXButton> current = require<FXButton>(TAB_BUTTONS[STATE_ACTIVE]);
    const bool anyRunning = !isRunningCount(0);
    current->setEnable(anyRunning);
    if (mTabState != STATE_ACTIVE) {
        current->setFixedState(false);
        current->setState(anyRunning ? FXLayout::STATE_NORMAL : FXLayout::STATE_DISABLED);
    }
}

void Competitions::updateUI(const GameModel& model) {
    const bool concerns = model.type == CoreEvents::EVENT_TENDERING_UPDATE_ALL ||
                          model.type == CoreEvents::EVENT_TENDERING_START ||
                          model.type == CoreEvents::EVENT_TENDERING_FINISH;
    if (!concerns || !mTabGroup)
        return;
    // A tab still loading is passed over. The local reference keeps the tab alive even if its
    // update leads to substituteActiveTab, which replaces it.
    if (const Ref<AbstractTab> tab = getCurrentTab(); tab && tab->screenLoaded())
        tab->updateScreen(model);
    if (mDialog)
        mDialog->updateScreen(model);
    updateCurrentButton();
}

void Competitions::showCompetitionDialog(const TenderingContainer& row) {
    // mDialog is emptied before the kill, so if the disposal reports back during it,
    // onDialogDisposed finds nothing left to handle.
    if (mDialog)
        kill(std::exchange(mDialog, nullptr));
    mDialog = getTabSingleActiveScreen(row.getTenderingData(), nullptr);
    // The view has no host and loads on its own, so it is added only when loaded. By then it may
    // have been dropped or this screen may be closing, hence the test.
    registerEventListener(mDialog, FXScreen::SCREEN_LOADED, {this, [this] {
                                                                 if (mDialog && !isClosing())
                                                                     addChild(mDialog);
                                                             }});
    registerEventListener(mDialog, FXScreen::SCREEN_DISPOSED, {this, &Competitions::onDialogDisposed});
}

// Forgets a view that has closed, so that updateUI no longer updates it.
void Competitions::onDialogDisposed() {
    if (const Ref<CompetitionsTabActive> dialog = std::exchange(mDialog, nullptr))
        releaseEventListeners(dialog);
}

// Replaces the first tab when the number of running competitions changes. SINGLE_ACTIVE_COMP
// without a record falls back to the list. The new tab is selected only if the player is on it, so
// nobody is pulled away from another tab.
void Competitions::substituteActiveTab(int kind, const Ref<TenderingData>& record) {
    if (!mTabGroup)
        return;
    const Ref<AbstractTab> tab = kind == SINGLE_ACTIVE_COMP && record
                                     ? Ref<AbstractTab>(getTabSingleActiveScreen(record, this))
                                     : Ref<AbstractTab>(make<CompetitionsTabActiveMulti>(this));
    mTabGroup->substituteTab(tab, STATE_ACTIVE);
    if (mTabState == STATE_ACTIVE)
        mTabGroup->selectTab(STATE_ACTIVE);
}

void Competitions::refresh() {
    Screen::refresh();
    if (!mTabGroup)
        return;
    // Builds the page through makeTab, so a refreshed running tab again picks the single view or
    // the list by the current count.
    renewPage(*mTabGroup, mTabState, [this] { return makeTab(mTabState); });
    mTabGroup->selectTab(mTabState);
    updateCurrentButton();
}

void Competitions::onButtonClick(FXButton& button) {
    // An index of -1 means that the button belongs to no tab or that the tabs are not there yet;
    // the click then only goes to the base class.
    if (const int state = mTabGroup ? mTabGroup->indexOf(button) : -1; state >= 0 && !isClosing()) {
        mTabState = state;
        mTabGroup->selectTab(state);
        updateCurrentButton();
    }
    Screen::onButtonClick(button);
}

void Competitions::dispose() {
    // The view goes first, with its listeners released before the kill, so its end does not call
    // back into a screen that is being taken down.
    if (const Ref<CompetitionsTabActive> dialog = std::exchange(mDialog, nullptr)) {
        releaseEventListeners(dialog);
        kill(dialog);
    }
    if (const auto hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
