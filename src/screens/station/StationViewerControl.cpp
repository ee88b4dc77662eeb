/*
 * Shows the card of the watched player and closes the station when its button is clicked. The
 * layout is loaded only for a STATION_VIEWER; for any other status nothing is loaded here. The
 * card is built once the layout has loaded, and setUser builds it anew for another player.
 */
#include "screens/station/StationViewerControl.h"

#include "manager/core/AbstractCore.h"
#include "manager/vcard/VCardManager.h"
#include "screens/lists/PlayerContainer.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/StationManager.h"
#include "system/UI/fxUI/FXButton.h"

StationViewerControl::StationViewerControl(AbstractCore& registry, std::string userID, int userStatus)
    : mRegistry(&registry), mUserID(std::move(userID)), mUserStatus(userStatus) {
    if (mUserStatus == StationManager::STATION_VIEWER)
        loadXML(sharedLayout("StationControl"));
}

StationViewerControl::~StationViewerControl() = default;

void StationViewerControl::onLoadComplete() {
    Screen::onLoadComplete();
    for (const char* name : {"mBtBackward", "mBtForward"})
        require(name)->setVisible(false);
    showCard();
}

void StationViewerControl::setUser(const std::string& userID) {
    mUserID = userID;
    // Before loading ends only the ID is kept, and onLoadComplete builds the card from it.
    if (screenLoaded())
        showCard();
}

void StationViewerControl::showCard() {
    // The old row goes first, so that changing the player leaves one card in the container.
    kill(mRow);
    mRow = make<PlayerContainer>(
        *this,
        Value::record(
            {{"userID", mUserID}, {"rank", 0}, {"prestige", -1}, {"showCorpTitle", false}, {"showCorpEmblem", true}}));
    require("mUserContainer")->addChild(mRow);
    mRegistry.lock()->vcardManager()->requestVCards({mRow->requestVCard()}, this);
}

void StationViewerControl::onButtonClick(FXButton& button) {
    if (button.hasName("mBtStationClose"))
        return mRegistry.lock()->gameOverlay()->hideStationScreen(true);
    Screen::onButtonClick(button);
}

void StationViewerControl::dispose() {
    mUserID.clear();
    mRow = kill(mRow);
    Screen::dispose();
}
