/*
 * Runs the frame around the game: one active feature screen, the bars whose buttons open such
 * screens, and a single spinner. A button's name leads to an entry of mScreenMap, which chooses
 * and creates the screen; addScreen then puts it in place of the last one. The screens' loading,
 * closing and disposal come back as events, which unmark the buttons and lead to updateScreens.
 * That method only sets a target for the tab bar, and update moves the bar there frame by frame.
 * Station and tech tree are kept apart from mActiveScreen, and in portrait they give way to a new
 * screen.
 */
#include "screens/overlay/AbstractGameOverlay.h"

#include "screens/quests/QuestBubbleCtrl.h"

#include "screens/base/Preloader.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudIndicators.h"
#include "screens/overlay/HudNotices.h"
#include "screens/overlay/HudStatus.h"
#include "screens/overlay/HudStatusBar.h"
#include "screens/overlay/HudTicker.h"
#include "screens/overlay/HudWatchMode.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/graphics3D/Graphics3DManager.h"

#include <algorithm>

void AbstractGameOverlay::loadLayout(const std::string& scenarioPath) {
    // The file name is appended as it is, so the path must bring its own separator at the end.
    loadXML(scenarioPath + (isPortrait() ? "GameOverlayMOB.xml" : "GameOverlay.xml"));
}

void AbstractGameOverlay::onLoadComplete() {
    initFrame();
    initGame();
    // The callback is taken out of its field before it runs, so it is called once, and only after
    // the frame and the game are set up.
    std::exchange(coreInitializationCb, {})();
}

void AbstractGameOverlay::initFrame() {
    Screen::onLoadComplete();
    mView = require("mViewpoint");
    mViewFullscreen = require("mFullscreen");
    mStatusBar = require("mStatusBar");
    mTabBar = require("mTabBar");
    mCurrentTabBar = mTabBar;
    // The toolbar and the menu are looked up with getChildByName, not require; barButton skips a
    // bar that is null.
    mToolbar = getChildByName("mToolbar");
    mMoreMenu = getChildByName("mThreeLinesMenu");
    mMapButtons = require("mGroupMapButtons");
    mStatusPages = registerChild(make<HudStatusBar>(mStatusBar));
    // The bar's own picture is opaque, and the map need not be drawn beneath it.
    if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing())
        host->addCover(mStatusBar->getChildByName("mImgStatusBar"));
    mPreloader = make<Preloader>();
    initListener();
    arrangeButtons();
    selectViewRadio("mBtMap");
    // Listens at the root, and so also hears of dialogs that never were the active screen.
    registerEventListener(FXUI::getInstance(), SCREEN_DISPOSED, {this, &AbstractGameOverlay::onAnyScreenClosed});
}

// The active screen

void AbstractGameOverlay::addScreen(const Ref<FXScreen>& screen, bool fullscreen) {
    if (!screen)
        return;
    FXUI::getInstance()->closeAllScreens();
    if (isPortrait() && mStation)
        hideStationScreen();
    if (isPortrait() && mTechtree)
        hideTechtreeScreen();
    // Passing the screen that is already active must not dispose it.
    if (screen != mActiveScreen) {
        disposeActiveScreen();
        mActiveScreen = screen;
    }
    // Registered before the screen joins the view, so that its events from then on are heard.
    // onScreenClosed releases all three.
    registerEventListener(screen, SCREEN_CLOSED, {this, &AbstractGameOverlay::onScreenClosing});
    registerEventListener(screen, SCREEN_DISPOSED, {this, &AbstractGameOverlay::onScreenClosed});
    registerEventListener(screen, SCREEN_LOADED, {this, &AbstractGameOverlay::onScreenLoaded});
    (fullscreen ? mViewFullscreen : mView)->addChild(screen);
    if (fullscreen)
        showStatusBar(false);
    dispatchEvent(ADDITIONAL_SCREEN_IS_SET);
    updateScreens();
}

void AbstractGameOverlay::killActiveScreen() {
    // The root may be gone already; the active screen is disposed even so.
    if (const Ref<FXUI> root = FXUI::existing())
        root->closeAllScreens();
    disposeActiveScreen();
}

void AbstractGameOverlay::disposeActiveScreen() {
    // The field is emptied before the kill, so a handler that runs during it no longer finds the
    // dying screen as the active one.
    kill(std::exchange(mActiveScreen, nullptr));
}

void AbstractGameOverlay::onScreenLoaded() {
    updateScreens();
    if (isPortrait())
        showEvents(false);
}

/// A marked button takes no tap, and the screen may slide out for a while yet: its button must open it again at once.
void AbstractGameOverlay::onScreenClosing(Event& event) {
    const Ref<FXScreen> screen = event.getParam().as<FXScreen>();
    // Entries whose screen has not been opened yet have no isInstance test and are passed over.
    for (const ScreenButton& entry : mScreenMap) {
        if (entry.chosen.isInstance && entry.chosen.isInstance(*screen))
            if (const Ref<FXButton> button = barButton(entry.name))
                markButton(*button, false);
    }
}

void AbstractGameOverlay::onScreenClosed(Event& event) {
    const Ref<FXScreen> screen = event.getParam().as<FXScreen>();
    releaseEventListeners(screen);
    // A replaced screen can report its end when its successor is already active, and must not
    // clear the field then.
    if (screen == mActiveScreen)
        mActiveScreen = nullptr;
    // A screen that slid out may have been followed by another of its kind.
    for (const ScreenButton& entry : mScreenMap) {
        const auto isOpenedBy = entry.chosen.isInstance;
        if (isOpenedBy && isOpenedBy(*screen) && !(mActiveScreen && isOpenedBy(*mActiveScreen)))
            if (const Ref<FXButton> button = barButton(entry.name))
                markButton(*button, false);
    }
    // In portrait the events return only when no station, tech tree or feature screen is left.
    if (isPortrait() && !mStation && !mTechtree && !mActiveScreen)
        showEvents(true);
    updateScreens();
}

/// The last thing to close may be a dialog that outlived the feature screen, and the tab bar must come back then too.
void AbstractGameOverlay::onAnyScreenClosed() {
    // A target above 0 means that the tab bar is out or on its way out; otherwise there is nothing
    // to bring back.
    if (mTabBarTargetPosY > 0 && FXUI::getInstance()->getNumCloseableScreens() == 0)
        updateScreens();
}

void AbstractGameOverlay::updateScreens() {
    // Also reached from handlers while the overlay or the root is being torn down, hence the check
    // of both.
    const Ref<FXUI> root = FXUI::existing();
    if (!mCurrentTabBar || !root)
        return;
    // Another player's station is closeable, but the tab bar is the way out of it.
    const bool shown = root->getNumCloseableScreens() == 0 || (isWoPMode() && mStation);
    showChat(shown && !mStation && !mTechtree);
    // The target is an offset: 0 is the bar's place, and its own height moves it out. A bar 90
    // high gets a target of 90.
    mTabBarTargetPosY = shown ? 0 : mCurrentTabBar->height();
}

void AbstractGameOverlay::showScreenForSmartphone(bool show) {
    if (!mActiveScreen)
        return;
    mActiveScreen->setVisible(show);
    showEvents(false);
}

// The buttons that open screens

ScreenButton* AbstractGameOverlay::findScreenButton(std::string_view name) {
    // An entry without a choose function counts as not found, so callers can call it unchecked.
    // The pointer leads into mScreenMap and holds only while the map is unchanged.
    const auto entry = std::ranges::find(mScreenMap, name, &ScreenButton::name);
    return entry != mScreenMap.end() && entry->choose ? &*entry : nullptr;
}

Ref<FXButton> AbstractGameOverlay::barButton(std::string_view name) const {
    // The first bar that has the name wins, in this order.
    for (const Ref<FXElement>& bar : {mToolbar, mTabBar, mMoreMenu, mStatusBar})
        if (const Ref<FXButton> button = bar ? bar->searchButtonByName(name) : nullptr)
            return button;
    return {};
}

void AbstractGameOverlay::markButton(FXButton& button, bool marked) {
    button.setFixedState(marked);
    button.setPressed(marked);
    button.updateState();
}

bool AbstractGameOverlay::refusesSitter(std::string_view buttonName) const {
    // Without a button in any bar there is nothing to test, and the sitter is not refused.
    const Ref<FXButton> button = barButton(buttonName);
    return button && SitterRightsHelper::handleButtonClick(*button);
}

// Opens a screen by name as a tap would, with the same check of the sitter's rights, but leaves
// the button unmarked.
void AbstractGameOverlay::fakeButtonClick(std::string_view buttonName) {
    if (ScreenButton* entry = findScreenButton(buttonName); entry && !refusesSitter(buttonName))
        openScreenOf(*entry);
}

void AbstractGameOverlay::openScreenOf(ScreenButton& entry) {
    // The old screen goes while the entry still holds the old choice: the closing handlers use its
    // isInstance to find the button to unmark, and choose may return another kind of screen.
    killActiveScreen();
    entry.chosen = entry.choose();
    addScreen(entry.chosen.create());
    showMoreMenu(false);
}

void AbstractGameOverlay::onFeatureButton(FXButton& button) {
    // The sitter's rights come first, so a refused tap neither closes the present screen nor marks
    // the button.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (ScreenButton* entry = findScreenButton(button.name())) {
        openScreenOf(*entry);
        // Marked only after openScreenOf, as closing an earlier screen of the same kind unmarks
        // this button. The support button is left unmarked and so can be tapped again.
        if (!button.hasName("mBtSupport"))
            markButton(button, true);
    }
}

void AbstractGameOverlay::onButtonClick(FXButton& button) {
    if (button.hasName("mBtMore"))
        showMoreMenu(!mMoreMenu->visible());
    else if (button.hasName("mBtHide"))
        showMoreMenu(false);
    else if (button.hasName("mBtResearch") || button.hasName("mBtNextPoint") || button.hasName("mBtScientist"))
        showTechtreeScreen();
    else if (!onGameButton(button))
        onFeatureButton(button);
    Screen::onButtonClick(button);
}

// The spinner

Ref<Preloader> AbstractGameOverlay::preloader() {
    // The spinner hangs on a screen as its child and may have become invalid since its last use; a
    // new one is made then.
    if (!mPreloader || !mPreloader->isValid())
        mPreloader = make<Preloader>();
    return mPreloader;
}

void AbstractGameOverlay::showPreloaderOn(const Ref<FXElement>& host) {
    if (!host)
        return;
    // There is one spinner, so it leaves its former host first. Without a new host it stays where
    // it is.
    removePreloaderFromActiveScreen();
    host->addChild(preloader());
    mPreloader->playAnimation();
}

void AbstractGameOverlay::addPreloaderToUI() {
    showPreloaderOn(FXUI::existing());
}

void AbstractGameOverlay::addPreloaderToActiveScreen() {
    showPreloaderOn(mActiveScreen);
}

void AbstractGameOverlay::removePreloaderFromActiveScreen() {
    // Hiding a spinner that is not shown does nothing, so callers need not keep count.
    if (!mPreloader || !mPreloader->parent())
        return;
    mPreloader->removeFromParent();
    mPreloader->stopAnimation();
}

void AbstractGameOverlay::update(double delta) {
    slideTabBar(delta);
    slideStatusBar(delta);
    if (mTicker)
        mTicker->advance();
    if (mQuestBtnCtrl)
        mQuestBtnCtrl->closeBubbleWhereCovered();
    Screen::update(delta);
}

void AbstractGameOverlay::dispose() {
    // A second call while closing must not take the parts down again.
    if (isClosing())
        return;
    // The screens close first, while the bars and mScreenMap still exist, because their closing
    // handlers use both.
    disposeTechtree();
    disposeStation();
    killActiveScreen();
    mPreloader = kill(mPreloader);
    mCityFilter = kill(mCityFilter);
    mChat = kill(mChat);
    mEvents = kill(mEvents);
    mQuestBtnCtrl = kill(mQuestBtnCtrl);
    mTicker = kill(mTicker);
    mStatus = nullptr;
    mIndicators = nullptr;
    mNotices = nullptr;
    mWatchMode = nullptr;
    mStatusPages = nullptr;
    // From here on updateScreens returns early, as mCurrentTabBar is null.
    mView = mViewFullscreen = mTabBar = mCurrentTabBar = mStatusBar = mToolbar = mMoreMenu = mMapButtons = nullptr;
    mScreenMap.clear();
    Screen::dispose();
}
