/*
 * Frames two pages, trains and waggons, behind one tab group and hides the HUD's tab bar while the
 * screen is up. The tabs exist only once the layout has loaded; from then on a tap on a tab button
 * selects its page and is still passed to the base class.
 */
#include "tutorial/screens/vehicles/TutorialVehicles.h"

#include "screens/base/TabGroup.h"
#include "system/UI/fxUI/FXButton.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/vehicles/TutorialVehiclesTabTrains.h"
#include "tutorial/screens/vehicles/TutorialVehiclesTabWaggons.h"

TutorialVehicles::TutorialVehicles(int tabState) : mTabState(tabState) {
    loadXML(sharedLayout("Vehicles"));
}

void TutorialVehicles::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    require("mBtMuseum")->setEnable(false);
    mTabGroup = make<TabGroup>();
    // The order of these two calls gives the tabs their indices, which must match STATE_TRAINS (0)
    // and STATE_WAGGONS (1).
    mTabGroup->addTab(make<TutorialVehiclesTabTrains>(this), require<FXButton>("mBtTrains"));
    mTabGroup->addTab(make<TutorialVehiclesTabWaggons>(this), require<FXButton>("mBtWaggons"));
    if (mTabState == STATE_TRAINS || mTabState == STATE_WAGGONS)
        mTabGroup->selectTab(mTabState);
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(false);
}

void TutorialVehicles::onButtonClick(FXButton& button) {
    // Before the tabs exist, or for a button that is not a tab's, the state is -1 and only the
    // base class handles the click.
    if (const int state = mTabGroup ? mTabGroup->indexOf(button) : -1; state >= 0) {
        mTabState = state;
        mTabGroup->selectTab(state);
    }
    TutorialScreen::onButtonClick(button);
}

void TutorialVehicles::dispose() {
    // The HUD may be gone before this screen, so the bar is brought back only on one that still
    // stands.
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing();
        tutorial && tutorial->gameOverlay() && !tutorial->gameOverlay()->isDisposed())
        tutorial->gameOverlay()->showTabBar(true);
    mTabGroup = kill(mTabGroup);
    TutorialScreen::dispose();
}
