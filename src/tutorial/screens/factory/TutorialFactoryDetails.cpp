/*
 * Shows a factory of the tutorial's map with two tabs, an overview and the investors, and
 * highlights that factory on the map while the screen is open. The constructor finds the factory
 * and starts the highlight, loading fills the header and opens the overview, and dispose undoes
 * the highlight and brings the HUD's tab bar back. A factory that isn't found leaves the header
 * unfilled and the investors' button disabled.
 */
#include "tutorial/screens/factory/TutorialFactoryDetails.h"

#include "manager/sound/ZarventhalSoundSystem.h"
#include "screens/factory/FactoryDetails.h"
#include "system/UI/fxUI/FXButton.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/factory/TutorialFactoryInvestors.h"
#include "tutorial/screens/factory/TutorialFactoryOverview.h"
#include "utils/Utils.h"

void TutorialFactoryDetails::showHudTabBar(bool show) {
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->gameOverlay())
        tutorial->gameOverlay()->showTabBar(show);
}

Ref<TutorialFactory> TutorialFactoryDetails::findFactory(std::string_view id) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<RegionTutorial> map = tutorial ? tutorial->regionTutorial() : nullptr;
    return map ? map->tutorialObject(id).as<TutorialFactory>() : nullptr;
}

// Members are initialised in the order of their declaration, so mID has to be declared before
// mFactory, whose lookup reads it.
TutorialFactoryDetails::TutorialFactoryDetails(std::string id) : mID(std::move(id)), mFactory(findFactory(mID)) {
    mAllowPullToRefresh = true;
    // A factory is found only through the core and its map, so a set mFactory means that the core
    // exists here.
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); mFactory && tutorial->regionTutorial()) {
        mFactory->startHighlight(true);
        tutorial->regionTutorial()->centerOnObject(mFactory);
    }
    loadXML(sharedLayout("FactoryDetails"));
}

TutorialFactoryDetails::~TutorialFactoryDetails() = default;

std::string TutorialFactoryDetails::locationSound(int good) {
    return "res" + Utils::ndigits(good, 3);
}

void TutorialFactoryDetails::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    // The container has to be set before showTab, which adds the page to it.
    mContainer = require("mMarkerTab");
    showTab(false);
    if (mFactory) {
        require("mGroupHeader.mLabel")->setText(mFactory->getName());
        require("mTextCity")->setText(mFactory->getLocationName());
        if (const Ref<TutorialCore> tutorial = TutorialCore::existing())
            tutorial->tutorialZarventhalSoundSystem()->playLocation(locationSound(mFactory->getType()));
    }
    showHudTabBar(false);
    if (!mFactory || mFactory->getType() != INVESTABLE_TYPE)
        require("mGroupTabs.mBtInvest")->setEnable(false);
}

void TutorialFactoryDetails::showTab(bool investors) {
    mShowsInvestors = investors;
    // The old page goes before the new one is made, so the container never holds both.
    kill(mCurrentTab);
    FactoryDetails::markTab(*this, investors);
    if (investors)
        mCurrentTab = make<TutorialFactoryInvestors>(mID);
    else
        mCurrentTab = make<TutorialFactoryOverview>(mID);
    mContainer->addChild(mCurrentTab);
}

void TutorialFactoryDetails::onButtonClick(FXButton& button) {
    // The page is switched before the click is reported, so the new page is in place when the step
    // machine hears of it.
    if (!isClosing() && (button.hasName("mBtOverview") || button.hasName("mBtInvest")))
        showTab(button.hasName("mBtInvest"));
    TutorialScreen::onButtonClick(button);
}

/// Pulling the tab down draws it again, as the game's screen asks its server again.
void TutorialFactoryDetails::refresh() {
    TutorialScreen::refresh();
    // Before the layout has loaded and after dispose there is no container to fill.
    if (mContainer)
        showTab(mShowsInvestors);
}

void TutorialFactoryDetails::dispose() {
    mCurrentTab = kill(mCurrentTab);
    // When the tutorial closes with the screen open, the factory may have gone with the map.
    if (const Ref<TutorialFactory> factory = std::exchange(mFactory, nullptr); factory && !factory->isDisposed())
        factory->stopHighlight(true);
    mContainer = nullptr;
    showHudTabBar(true);
    TutorialScreen::dispose();
}
