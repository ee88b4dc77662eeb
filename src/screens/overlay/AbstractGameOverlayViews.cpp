/*
 * Switches the HUD between the map and its two large views, the station in mStation and the
 * research tree in mTechtree. Both views open through openView, which fills the slot and hides the
 * map's controls, and close through closeView, which empties it. showStationScreen and
 * showTechtreeScreen close the other view before opening their own; the hide methods close theirs
 * and let afterViewClosed bring back the events and the right radio button. A view that ends by
 * itself joins that path through onViewDisposed.
 */
#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/IStation.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudWatchMode.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"

void AbstractGameOverlay::onRadioButtonClick(FXRadioButton& radio) {
    if (radio.hasName("mBtTrainStation")) {
        // The map comes first because showStationScreen leaves an open station as it is. Emptying
        // the slot here makes the button lead to the player's own station even from someone
        // else's.
        showMapView();
        showStationScreen({}, OWN_STATION);
    } else if (radio.hasName("mBtResearch")) {
        showTechtreeScreen();
    } else if (radio.hasName("mBtMap")) {
        showMapView();
        showChat(true);
    }
}

void AbstractGameOverlay::showMapView() {
    disposeTechtree();
    disposeStation();
    killActiveScreen();
    showEvents(true);
    updateScreens();
}

void AbstractGameOverlay::insertUnderHud(const Ref<FXScreen>& view) {
    const Ref<FXUI> root = FXUI::getInstance();
    root->addChildAt(view, root->getChildIndex(this));
}

// A null view changes nothing, neither the slot nor the HUD. Callers therefore look at their slot
// afterwards to see whether the view is there.
void AbstractGameOverlay::openView(Ref<FXScreen>& slot, const Ref<FXScreen>& view) {
    if (!view)
        return;
    slot = view;
    // The back key disposes a view without asking the HUD.
    for (const char* event : {SCREEN_CLOSED, SCREEN_DISPOSED})
        registerEventListener(view, event, {this, &AbstractGameOverlay::onViewDisposed});
    insertUnderHud(view);
    mMapButtons->setVisible(false);
    showMoreMenu(false);
    showEvents(false);
    showChat(false);
}

void AbstractGameOverlay::closeView(Ref<FXScreen>& slot) {
    // The slot is emptied and the listeners are released before the view is killed, so that a
    // closing started here does not come back through onViewDisposed. An empty slot makes the call
    // harmless, which lets callers close without asking first.
    const Ref<FXScreen> view = std::exchange(slot, nullptr);
    if (!view)
        return;
    releaseEventListeners(view);
    view->removeFromParent();
    kill(view);
    mMapButtons->setVisible(!mStation && !mTechtree);
}

void AbstractGameOverlay::onViewDisposed(Event& event) {
    const bool isStation = event.target() == mStation;
    // With the slot already empty, the hide method called below finds nothing left to close and
    // only restores the HUD.
    releaseEventListeners(std::exchange(isStation ? mStation : mTechtree, nullptr));
    mMapButtons->setVisible(!mStation && !mTechtree);
    if (isStation)
        hideStationScreen(true);
    else
        hideTechtreeScreen();
}

void AbstractGameOverlay::selectViewRadio(std::string_view name) {
    // The names are compared as text, since one side is a string_view. A name that matches none of
    // the three, such as the empty one, switches them all off.
    for (const char* radioName : {"mBtTrainStation", "mBtResearch", "mBtMap"})
        if (const Ref<FXRadioButton> radio = barButton(radioName).as<FXRadioButton>())
            radio->setButtonState(radioName == name);
}

void AbstractGameOverlay::afterViewClosed(bool selectMap) {
    setVisible(true);
    showEvents(!mStation && !mTechtree);
    // A view that is still open wins over selectMap. With neither view open and selectMap false,
    // no button stays selected.
    selectViewRadio(mStation ? "mBtTrainStation" : mTechtree ? "mBtResearch" : selectMap ? "mBtMap" : "");
    updateScreens();
}

// The station

void AbstractGameOverlay::showStationScreen(const std::string& userID, int userStatus, int openScreen) {
    killActiveScreen();
    showEvents(false);
    // An open station stays, whoever it belongs to; openStationScreen is the way to replace it.
    if (mStation)
        return;
    disposeTechtree();
    openStationScreen(userID, userStatus, openScreen);
    selectViewRadio(mStation ? "mBtTrainStation" : "mBtMap");
}

void AbstractGameOverlay::openStationScreen(const std::string& userID, int userStatus, int openScreen) {
    disposeStation();
    // An empty id and the nil id both mean the player, whose real id is filled in below. A status
    // of -1 likewise becomes OWN_STATION.
    const bool isOwn = userID.empty() || userID == NIL_GUID;
    openView(mStation, FeatureScreens::station(isOwn ? core()->profileManager()->getUserID() : userID,
                                               userStatus == -1 ? OWN_STATION : userStatus, openScreen));
    if (mStation && !isPortrait())
        MainZarventhal::getInstance()->showMap(false);
}

void AbstractGameOverlay::hideStationScreen(bool setMapBtnAsSelected) {
    disposeStation();
    afterViewClosed(setMapBtnAsSelected);
    if (isWoPMode() && (isPortrait() || setMapBtnAsSelected))
        mWatchMode->markTab("mBtWatchMap");
}

void AbstractGameOverlay::disposeStation() {
    closeView(mStation);
}

IStation* AbstractGameOverlay::getStation() const {
    return dynamic_cast<IStation*>(mStation.get());
}

// The research tree

void AbstractGameOverlay::showTechtreeScreen(int era) {
    switchTopBarGroup(TOP_GROUP_RESEARCH);
    if (mTechtree) {
        // The tree is already open, so only the screen in front of it goes, and `era` has no
        // effect. Otherwise an era of -1 stands for the game's current one.
        disposeActiveScreen();
        return;
    }
    disposeStation();
    killActiveScreen();
    openView(mTechtree, FeatureScreens::techtree(era == -1 ? core()->gameManager()->getEra() : era));
    selectViewRadio(mTechtree ? "mBtResearch" : "mBtMap");
}

void AbstractGameOverlay::hideTechtreeScreen() {
    disposeTechtree();
    afterViewClosed(true);
}

void AbstractGameOverlay::disposeTechtree() {
    closeView(mTechtree);
}
