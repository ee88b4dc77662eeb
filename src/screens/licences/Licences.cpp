/*
 * Hosts three tabs in a TabGroup and passes each model update to the tab on show, if the table of
 * recipients names that tab for the update's type. mTabState holds the selected tab's number and
 * is the common key: it picks the tab class, the button and the table's column. It can be set
 * before the layout has loaded, while the group exists only from onLoadComplete to dispose, so the
 * methods used outside that span check for null.
 */
#include "screens/licences/Licences.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/base/TabGroup.h"
#include "screens/licences/LicencesTabAuction.h"
#include "screens/licences/LicencesTabOwn.h"
#include "screens/licences/LicencesTabUpcoming.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"

#include <array>
#include <map>

namespace {

// Indexed by TabState, so the order here must follow the enum.
constexpr std::array TAB_BUTTONS{"mBtCurrent", "mBtUpcoming", "mBtOwn"};

/// The tabs that each of the manager's updates is for.
struct Recipients {
    bool auction = false;
    bool upcoming = false;
    bool own = false;
};

const std::map<std::string, Recipients, std::less<>>& recipients() {
    static const std::map<std::string, Recipients, std::less<>> table{
        {GameModel::UPDATE_PROFILE_DATA, {true, true, false}},
        {CoreEvents::EVENT_LICENCE_AUCTIONS_UPDATE, {true, true, false}},
        {CoreEvents::EVENT_LICENCE_AUCTION_STARTED, {true, true, true}},
        {CoreEvents::EVENT_LICENCE_AUCTION_RESULT, {true, false, true}},
        {CoreEvents::EVENT_LICENCE_AUCTION_NEW_BIDDER, {true, false, false}},
        {CoreEvents::EVENT_LICENCE_FAKED, {false, false, true}},
        {CoreEvents::EVENT_LICENCE_OWN_FINISHED, {false, false, true}},
        {CoreEvents::EVENT_LICENCES_OWN_UPDATE, {false, false, true}},
        {CoreEvents::EVENT_LICENCE_OWN_DELETED, {true, false, true}},
    };
    return table;
}

} // namespace

Licences::Licences(int tabState) : mTabState(tabState) {
    mAllowPullToRefresh = true;
    loadXML(sharedLayout("LicencesNew"));
}

Licences::~Licences() = default;

Ref<AbstractTab> Licences::makeTab(int state) {
    switch (state) {
    case STATE_UPCOMING:
        return make<LicencesTabUpcoming>(this, sharedLayout("LicencesTabUpcoming"));
    case STATE_OWN:
        return make<LicencesTabOwn>(this, sharedLayout("LicencesTabOwn"));
    default:
        return make<LicencesTabAuction>(this, sharedLayout("LicencesTabAuction"));
    }
}

void Licences::onLoadComplete() {
    Screen::onLoadComplete();
    mTabGroup = make<TabGroup>();
    // Tabs are added in enum order, so that a tab's index in the group equals its state;
    // onButtonClick relies on this.
    for (int state = STATE_AUCTION; state <= STATE_OWN; ++state)
        mTabGroup->addTab(makeTab(state), require<FXButton>(TAB_BUTTONS[state]));
    // A state outside the enum, such as 7, falls back to the auction tab before anything is
    // selected.
    if (mTabState < STATE_AUCTION || mTabState > STATE_OWN)
        mTabState = STATE_AUCTION;
    mTabGroup->selectTab(mTabState);
    if (const auto hud = core()->gameOverlay())
        hud->updateLicencesIndicator();
}

Ref<AbstractTab> Licences::getCurrentTab() const {
    return mTabGroup ? mTabGroup->getCurrentTab() : nullptr;
}

void Licences::updateUI(const GameModel& model) {
    const Ref<AbstractTab> tab = getCurrentTab();
    const auto found = recipients().find(model.type);
    // Updates that come before loading, or whose type is not in the table, are dropped.
    if (!tab || found == recipients().end())
        return;
    const Recipients& to = found->second;
    const bool concerned = (mTabState == STATE_AUCTION && to.auction) || (mTabState == STATE_UPCOMING && to.upcoming) ||
                           (mTabState == STATE_OWN && to.own);
    // Hidden tabs get nothing, so a tab that must be current when it is shown again has to redraw
    // itself, as LicencesTabOwn::showTab does.
    if (concerned)
        tab->updateScreen(model);
}

void Licences::refresh() {
    Screen::refresh();
    if (!mTabGroup)
        return;
    renewPage(*mTabGroup, mTabState, [this] { return makeTab(mTabState); });
    mTabGroup->selectTab(mTabState);
}

void Licences::onButtonClick(FXButton& button) {
    // indexOf gives a negative number for a button that is not a tab's; such a click goes straight
    // to the base class.
    if (const int state = mTabGroup ? mTabGroup->indexOf(button) : -1; state >= 0 && !isClosing()) {
        mTabState = state;
        mTabGroup->selectTab(state);
    }
    Screen::onButtonClick(button);
}

void Licences::dispose() {
    // The member is cleared before the group is killed, so getCurrentTab already gives null while
    // the tabs go down.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
