/*
 * Shows the offers as sub-tabs, in one of two button groups: one with room for the era package and
 * one without it. The group is chosen while loading, before the tabs are tied to its buttons, and
 * shownGroup() returns the same one from then on.
 */
#include "screens/mtx/MTXTabOffers.h"

#include "screens/base/TabGroup.h"
#include "screens/mtx/TabMTXEraPackage.h"
#include "screens/mtx/TabMTXPlusAccount.h"
#include "screens/mtx/TabMTXStarterPackage.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

// Indexed by the STATE_ constants, so the order here must match their values.
constexpr const char* SUB_TAB_BUTTONS[] = {"mBtOffer01", "mBtOffer02", "mBtOffer03"};

} // namespace

MTXTabOffers::MTXTabOffers(const Ref<Screen>& container, int subState)
    : AbstractTab(container, sharedLayout("MTXTabOffers")), mSubState(subState) {}

MTXTabOffers::~MTXTabOffers() = default;

// Both groups have buttons of the same names, so a button must be looked up inside the shown group
// and not from the page.
Ref<FXElement> MTXTabOffers::shownGroup() const {
    return require(mWithEraPackage ? "mTabsEraPackage" : "mTabs");
}

void MTXTabOffers::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // Whether the era is young enough for its special offer is decided once, as the page is built.
    mWithEraPackage = TabMTXEraPackage::isAvailable();
    require("mTabsEraPackage")->setVisible(mWithEraPackage);
    require("mTabs")->setVisible(!mWithEraPackage);
    const Ref<FXElement> group = shownGroup();
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<TabMTXPlusAccount>(this), group->require<FXButton>(SUB_TAB_BUTTONS[STATE_PLUS_ACC]));
    mTabGroup->addTab(make<TabMTXStarterPackage>(this),
                      group->require<FXButton>(SUB_TAB_BUTTONS[STATE_STARTER_PACKAGE]));
    if (mWithEraPackage)
        mTabGroup->addTab(make<TabMTXEraPackage>(this), group->require<FXButton>(SUB_TAB_BUTTONS[STATE_ERA_PACKAGE]));
    setActiveTab(mSubState);
}

void MTXTabOffers::setActiveTab(int tabState) {
    // Stored even before the tabs exist, so that onLoadComplete() can apply it. Asking for the era
    // package while it has no tab leaves the selection unchanged.
    mSubState = tabState;
    if (!mTabGroup || !mTabGroup->getTabByID(tabState))
        return;
    mTabGroup->selectButton(shownGroup()->require<FXButton>(SUB_TAB_BUTTONS[tabState]));
}

void MTXTabOffers::onButtonClick(FXButton& button) {
    // Clicks from buttons inside the offers arrive here too; just those of the group switch tabs.
    if (mTabGroup && mTabGroup->indexOf(button) >= 0)
        mTabGroup->selectButton(&button);
    AbstractTab::onButtonClick(button);
}

void MTXTabOffers::dispose() {
    // The member is emptied before the group is killed, so a click during the teardown finds no
    // group.
    kill(std::exchange(mTabGroup, nullptr));
    AbstractTab::dispose();
}
