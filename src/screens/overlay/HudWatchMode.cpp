/*
 * Turns the HUD into a view of another player's game and back again. A call of watch stores that
 * player's id and goes through switchWoPMode, which swaps the bars, fills in the name and avatar
 * and points the map at the player; showStation or markTab then finishes the chosen view. The
 * buttons of the mode arrive in handleButton, where a step to another member is simply a new
 * watch. The stored id is shared by all of this, and answers to card requests are checked against
 * it, because they may come after the player has changed.
 */
#include "screens/overlay/HudWatchMode.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/IStation.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudAvatar.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXRadioButton.h"

namespace {

/// With fewer, there is nobody to step to but the player being watched.
constexpr int MEMBERS_TO_STEP_THROUGH = 3;

} // namespace

HudWatchMode::HudWatchMode(AbstractGameOverlay& hud) : mHud(&hud), mWatchedPlayerID(NIL_GUID) {}

Ref<FXElement> HudWatchMode::bar(std::string_view name) const {
    return mHud->searchElementByName(name);
}

void HudWatchMode::watch(const std::string& userID, bool openStation) {
    if (!openStation) {
        mHud->killActiveScreen();
        mHud->disposeStation();
    }
    // The id has to be stored before the switch, since switchWoPMode and the views opened after it
    // read it from the member.
    mWatchedPlayerID = userID;
    switchWoPMode(true);
    if (openStation)
        showStation();
    else
        markTab("mBtWatchMap");
}

// Stepping from one player to the next calls this with true while the mode is already on, so
// everything below the bars is done again for the new id.
void HudWatchMode::switchWoPMode(bool status) {
    const Ref<AbstractGameOverlay> hud = mHud.lock();
    const bool wasOn = std::exchange(mIsWopMode, status);
    for (const char* name : {"mStatusBarWoP", "mTabBarWoPNew", "mSwitchPlayerBar"})
        bar(name)->setVisible(status);
    hud->mStatusBar->setVisible(!status);
    hud->mTabBar->setVisible(!status);
    hud->showToolbar(!status);
    hud->showCenterPositionButton(!status);
    bar("mEndSitterMode")->setVisible(!status && core()->isSitterMode());
    hud->mCurrentTabBar = status ? bar("mTabBarWoPNew") : hud->mTabBar;
    // Switching off a mode that was not on still sets the bars above, but closes no screen and
    // leaves the toolbar's view alone.
    if (!status && !wasOn)
        return;

    if (status) {
        handleSwitchPlayerButtons();
        showWatchedPlayer();
    } else {
        // What was opened during the visit, such as the visited player's fleet, belongs to that player.
        hud->killActiveScreen();
        mWatchedPlayerID = NIL_GUID;
        restoreOwnView();
    }
    hud->updateScreens();
    if (const Ref<Region2D> map = core()->region2D())
        map->switchWatchedPlayerOnMap(status ? mWatchedPlayerID : core()->profileManager()->getUserID());
}

void HudWatchMode::showWatchedPlayer() {
    const auto show = [this](const Ref<VCard>& card) {
        const Ref<FXElement> statusBar = bar("mStatusBarWoP");
        statusBar->require("mTextPlayerName")->setLiteralText(card ? card->getUserName() : std::string());
        showCardAvatar(statusBar->require<FXImage>("mImgAvatar"), card);
    };
    // The old name and avatar are cleared before the request, so that they do not stand beside the
    // new player's game while the card is on its way.
    show(nullptr);
    core()->vcardManager()->requestVCard(mWatchedPlayerID, {this, [this, show](VCard& card) {
                                                                // A card for a player who has been stepped past, or
                                                                // left, no longer matches the stored id and is
                                                                // dropped.
                                                                if (card.getID() == mWatchedPlayerID)
                                                                    show(&card);
                                                            }});
}

void HudWatchMode::restoreOwnView() {
    if (!mHud->mToolbar) {
        mHud->hideStationScreen();
        return;
    }
    // The first pressed radio button among the toolbar's direct children is handled as if it had
    // just been clicked, which brings back the view it stands for. If none is pressed, nothing
    // more happens.
    for (const Ref<FXElement>& child : mHud->mToolbar->getChildren())
        if (const Ref<FXRadioButton> radio = child.as<FXRadioButton>(); radio && radio->isPressed())
            return mHud->onRadioButtonClick(*radio);
}

std::string HudWatchMode::otherMember(bool next) const {
    return core()->corporationManager()->getOtherMemberID(mWatchedPlayerID, next);
}

void HudWatchMode::handleSwitchPlayerButtons() {
    const Ref<CorporationManager> association = core()->corporationManager();
    const bool allowed = association && association->isMember() &&
                         association->getMemberCount(false) >= MEMBERS_TO_STEP_THROUGH &&
                         association->isNotApplicantCorporationMember(mWatchedPlayerID);
    // Each arrow depends on the member it would lead to, so one can be hidden while the other
    // shows. The test of allowed comes first and also guards the association pointer, which may be
    // null.
    for (const bool next : {false, true})
        bar("mSwitchPlayerBar")
            ->require(next ? "mBtNext" : "mBtPrevious")
            ->setVisible(allowed && association->isNotApplicantCorporationMember(otherMember(next)));
}

bool HudWatchMode::handleButton(const FXButton& button) {
    if (button.hasName("mBtWatchStation"))
        showStation();
    else if (button.hasName("mBtWatchMap"))
        showMap();
    else if (button.hasName("mBtWatchTrains"))
        mHud->addScreen(FeatureScreens::vehicles());
    else if (button.hasName("mBtAvatarWoP"))
        mHud->addScreen(FeatureScreens::profile(mWatchedPlayerID));
    else if (button.hasName("mBtPrevious") || button.hasName("mBtNext"))
        watch(otherMember(button.hasName("mBtNext")), static_cast<bool>(mHud->stationView()));
    else if (!button.hasName("mBtLeave"))
        return false;
    else if (button.parent()->hasName("mEndSitterMode"))
        core()->gameManager()->callStopSitterMode();
    else
        switchWoPMode(false);
    return true;
}

void HudWatchMode::showStation() {
    const Ref<AbstractGameOverlay> hud = mHud.lock();
    hud->showEvents(false);
    hud->disposeTechtree();
    // A station that is already open is handed the new player instead of being closed and opened
    // again.
    if (hud->stationView()) {
        hud->getStation()->switchUser(mWatchedPlayerID, AbstractGameOverlay::FOREIGN_STATION);
    } else {
        hud->killActiveScreen();
        hud->openStationScreen(mWatchedPlayerID, AbstractGameOverlay::FOREIGN_STATION);
    }
    markTab("mBtWatchStation");
}

void HudWatchMode::showMap() {
    mHud->showMapView();
    core()->vcardManager()->requestVCard(mWatchedPlayerID,
                                         {this, [this](VCard& card) {
                                              if (card.getID() == mWatchedPlayerID)
                                                  core()->region2D()->centerOnObject(
                                                      core()->objectManager()->getCity(card.getHomeTownID()));
                                          }});
    markTab("mBtWatchMap");
}

void HudWatchMode::markTab(std::string_view buttonName) {
    // All three tabs are set on each call, so marking one unmarks the other two. The comparison is
    // by content, as one side is a string_view.
    for (const char* name : {"mBtWatchStation", "mBtWatchTrains", "mBtWatchMap"})
        AbstractGameOverlay::markButton(*bar("mTabBarWoPNew")->require<FXButton>(name), name == buttonName);
}
