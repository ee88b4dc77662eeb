/*
 * Shows one player's buildings as rows and lets the viewer collect bonuses or, in the own station,
 * open upgrade dialogs. The own station builds its rows as soon as the layout is in; a watched one
 * first asks the server about its limit and refreshes its buildings, and updateStation then runs
 * as the callback. updateStation throws every row away and builds new ones, so no row may be held
 * across it. mList is set from load to disposal, and its being null tells late callbacks to do
 * nothing.
 */
#include "screens/station/StationListView.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "platform/sound/SoundChannel.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/AbstractBuildingUpgradeScreen.h"
#include "screens/station/StationHud.h"
#include "screens/station/StationListViewItem.h"
#include "screens/station/lottery/StationLotteryScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// The order of the rows on screen. Types without building data are skipped, so a row's index is
// not an index into this table.
constexpr int ORDERING[] = {
    BuildingTypes::RESTAURANT,
    BuildingTypes::MALL,
    BuildingTypes::HOTEL,
    BuildingTypes::ENGINE_HOUSE,
    BuildingTypes::LABOR,
    BuildingTypes::BANK,
    BuildingTypes::STATION,
    BuildingTypes::MAINTENANCE_HALL,
    BuildingTypes::CONSTRUCTION_YARD,
    BuildingTypes::LICENCE,
};
constexpr double BACKGROUND_ASPECT = 4.0 / 3;
/// Leaves room for the tab bar of the watch mode.
constexpr int WATCHED_BOTTOM_MARGIN = 104;

} // namespace

StationListView::StationListView(std::string userID, int userStatus, int openScreen)
    : mUserID(std::move(userID)), mUserStatus(userStatus), mOpenScreen(openScreen) {
    core()->gameOverlay()->showChat(false);
    loadXML(orientedLayout("StationListView"));
}

StationListView::~StationListView() = default;

void StationListView::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    hud->showCenterPositionButton(false);
    if (isPortrait() && !hud->isWoPMode())
        hud->showTabBar(false);
    mAmbient = core()->zarventhalSoundSystem()->playAmbientLoop("station_atmo");

    // From here on updateStation and switchUser do real work; before this they find no list and
    // leave the rows alone.
    mList = require<FXListBox>("mLbStationGrounds");
    mList->setAllowSelection(true);
    // A row can be tapped again after its dialog has closed, which would otherwise count as no
    // change.
    mList->setAllowSameSelection(true);
    updateTicket();
    if (!isPortrait())
        showBackground();
    // In landscape the own station holds its ticket beside the list, so the button would only open a second one.
    if (isPortrait())
        require("mBtLottery")->setVisible(true);
    else if (isOwn())
        embedLottery();
    // The own buildings are read straight from the manager, while a watched station gets its rows
    // only once the answers are in.
    if (isOwn())
        updateStation();
    else
        readWatchedStation();
}

void StationListView::showBackground() {
    require<FXImage>("tSpritePanel")->setPng(core()->appURL() + "images/ImgBackgroundStation.atf");
    require("mGroupBackground")->setVisible(true);
    fitBackground();
}

void StationListView::embedLottery() {
    // A second panel beside the list, its title bar level with the list's.
    mLottery = make<StationLotteryScreen>(true);
    require("mMarkerLottery")->addChild(mLottery);
}

void StationListView::onResize() {
    Screen::onResize();
    fitBackground();
}

void StationListView::fitBackground() {
    const Ref<FXElement> frame = searchElementByName("mGroupBackground");
    if (!frame)
        return;
    // The picture covers the whole frame at 4:3, and the longer side sticks out. A frame of 1000
    // by 600 needs a height of max(600, 750) = 750, so the picture is 1000 by 750; one of 800 by
    // 900 gets 1200 by 900.
    const double height = std::max(frame->rawHeight(), frame->rawWidth() / BACKGROUND_ASPECT);
    const Ref<FXElement> picture = frame->require("tSpritePanel");
    picture->setWidth(height * BACKGROUND_ASPECT);
    picture->setHeight(height);
}

// Whose station it is

bool StationListView::isOwn() const {
    return mUserStatus == AbstractGameOverlay::OWN_STATION;
}

void StationListView::switchUser(const std::string& userID, int userStatus) {
    // Both fields are set even before the layout is in, as onLoadComplete reads them to decide
    // whose station to build.
    mUserID = userID;
    mUserStatus = userStatus;
    if (!mList)
        return;
    // Until the answers are in, the previous player's rows would collect for the new one.
    mList->clearData(false);
    killArray(mRows);
    readWatchedStation();
}

void StationListView::readWatchedStation() {
    // The lambda keeps its own copy of the ID the question was asked for. If switchUser has
    // changed mUserID meanwhile, the answer belongs to another player and is dropped.
    const auto onAnswer = [this, userID = mUserID](const DataObject& answer) {
        if (userID != mUserID)
            return;
        // Stored before the buildings are refreshed, so that the limit is known by the time this
        // answer's rows can be tapped.
        mIsLimitReached = static_cast<bool>(answer.value);
        core()->effectManager()->updateAllBuildings(mUserID, {this, &StationListView::updateStation});
    };
    serverCall("Resource", "isLimitReached", {mUserID}, {this, onAnswer});
}

// The rows

void StationListView::updateStation() {
    if (!mList)
        return;
    // Emptying the list loses the scroll position, so it is read first and set again once the new
    // rows are in.
    const double scrolled = mList->getScrollY();
    // The list is emptied before the items are killed, because each item kills its container,
    // which is the list's row.
    mList->clearData(false);
    killArray(mRows);
    for (const int type : ORDERING) {
        const Ref<BuildingData> building = core()->effectManager()->getSingleBuildingData(type, mUserID);
        if (!building)
            continue;
        // Only the expanded layout is used for types with a bonus, whose items require the bonus
        // button in it.
        const Ref<FXElement> container = createElement(
            StationListViewItem::hasBonus(type) ? "tUIContainerBuildingExpanded" : "tUIContainerBuilding");
        // The item and its container are appended together, which keeps mRows and the list's rows
        // at the same indices for onListBoxChange.
        mRows.push_back(make<StationListViewItem>(building, container, mayCollect()));
        mList->addRow(container);
    }
    mList->setScrollY(scrolled);

    if (!isOwn()) {
        kill(searchElementByName("mActionBar"));
        if (isPortrait())
            require("mScrollableArea")->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, WATCHED_BOTTOM_MARGIN);
    }
    // The request is used up by the first refresh. Later ones, such as the one after a harvest,
    // find NO_BUILDING and open nothing.
    const int requested = std::exchange(mOpenScreen, NO_BUILDING);
    for (const Ref<StationListViewItem>& row : mRows)
        if (row->buildingID() == requested)
            openRow(*row);
}

void StationListView::updateTicket() {
    const Ref<FXElement> counter = searchElementByName("mIndicator");
    if (!counter)
        return;
    const int waiting = core()->lotteryManager()->waitingTickets();
    counter->setVisible(waiting > 0);
    counter->require("mLabel")->setText(Locale::number(waiting));
}

void StationListView::onListBoxChange(FXListBox& list) {
    // The index has to be read before the selection is cleared. One outside mRows opens nothing.
    const int index = list.getSelectedRowIdx();
    list.clearSelection();
    if (index >= 0 && index < std::ssize(mRows))
        openRow(*mRows[index]);
}

void StationListView::openRow(StationListViewItem& row) {
    // Rows of a watched station open nothing, and only one dialog may be open at a time. One that
    // is already closing does not block the next.
    if (!isOwn() || (mUpgradeScreen && !mUpgradeScreen->isClosing()))
        return;
    row.onItemClicked();
    mUpgradeScreen = row.getUpgradeScreen();
    letLotteryWaitFor(mUpgradeScreen);
}

void StationListView::letLotteryWaitFor(const Ref<AbstractBuildingUpgradeScreen>& dialog) {
    // A building's dialog opens in the middle of the map, where the ticket beside the list lies, so the ticket steps
    // aside until the dialog is gone.
    if (!mLottery || !dialog)
        return;
    // The holder, as the ticket shows itself once its layout is in.
    const Ref<FXElement> holder = require("mMarkerLottery");
    holder->setVisible(false);
    // Either event brings the ticket back. The captured pointer serves only for comparison: if a
    // second dialog opened while the first was closing, the first one's events leave the ticket
    // hidden for the second.
    for (const char* event : {SCREEN_CLOSED, SCREEN_DISPOSED})
        registerEventListener(dialog, event, {this, [this, holder, shown = dialog.get()] {
                                                  // Another row's dialog may have taken this one's place.
                                                  if (mUpgradeScreen == shown)
                                                      holder->setVisible(true);
                                              }});
}

// Bonuses

bool StationListView::mayCollect() const {
    // In another player's station the viewer must belong to an association, and the station's
    // owner must be a full member of it, not an applicant.
    const Ref<CorporationManager> association = core()->corporationManager();
    return isOwn() || (association->isMember() && association->isNotApplicantCorporationMember(mUserID));
}

bool StationListView::hasRoomForBonus(int buildingType) const {
    // The hotel pays points instead of money, so no money limit applies to it.
    if (buildingType == BuildingTypes::HOTEL)
        return true;
    // The viewer can't work out another player's limit here and relies on the server's answer from
    // readWatchedStation.
    if (!isOwn())
        return !mIsLimitReached;
    const Ref<BuildingManager> buildings = core()->effectManager();
    const int income = buildings->getSingleBuildingData(buildingType)->getEffectCurrentLevel(EffectTypes::INCOME_MONEY);
    // The comparison is strict: with a maximum of 1000 and an income of 200, a balance of 799 may
    // collect and one of 800 may not.
    return core()->profileManager()->getMoney() < buildings->getEffect(EffectTypes::MAX_MONEY) - income;
}

void StationListView::collect(StationListViewItem& row) {
    if (!hasRoomForBonus(row.buildingID()))
        return Popup::showPopup("IDS_TT_BUILDING_FINISHED_LIMIT");
    // The button is locked before the request goes out, so a second tap can't send another.
    // updateStation later replaces the row with one built from current data.
    row.updateHarvestButton(true);
    core()->effectManager()->harvestBuilding(row.buildingID(), mUserID, {this, &StationListView::updateStation},
                                             {this, [] {}});
    // Counts for both quest steps, in a watched station as well as the own one; other types report
    // nothing here.
    if (row.buildingID() == BuildingTypes::RESTAURANT) {
        QuestSteps::report(QuestSteps::RESTAURANT_COLLECTED);
        QuestSteps::report(QuestSteps::BONUS_COLLECTED);
    }
    core()->zarventhalSoundSystem()->playFX("collect_bonus");
}

void StationListView::onButtonClick(FXButton& button) {
    if (button.hasName(STD_CLOSE_BUTTON_NAME))
        return core()->gameOverlay()->hideStationScreen(true);
    if (button.hasName("mBtLottery"))
        FXUI::getInstance()->addChild(make<StationLotteryScreen>(true));
    if (button.hasName("mBtConvert")) {
        // The row is found by its container, so the button has to be a direct child of it.
        const auto row = std::ranges::find(mRows, button.parent(), &StationListViewItem::container);
        if (row != mRows.end())
            collect(**row);
    }
    Screen::onButtonClick(button);
}

// Closing

void StationListView::restoreHud() {
    showHudAfterStation(core()->gameOverlay(), isPortrait());
}

void StationListView::dispose() {
    // Done on disposal, so the HUD returns however the screen was closed, and before the base
    // class is torn down.
    restoreHud();
    if (const Ref<SoundChannel> ambient = std::exchange(mAmbient, nullptr))
        ambient->stop();
    // mList becomes null before anything is cleared, so a callback that still arrives ends at its
    // check. It is also null when the screen goes before its layout was loaded.
    if (const Ref<FXListBox> list = std::exchange(mList, nullptr))
        list->clearData(false);
    killArray(mRows);
    mLottery = kill(mLottery);
    Screen::dispose();
}
