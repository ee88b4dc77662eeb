/*
 * Runs a train's schedule page, switching between a running and an idle view and carrying out
 * editing, copying, showing the map and parking. Button taps and deep links both arrive in
 * onButtonClick, which hands them to one method per action. Parking passes from choosePark through
 * confirmPark to park, and closeParkOrder ends it whether the order succeeds, fails or times out.
 * updateScreen redraws the page and leaves the map alone while the editor is open. The constructor
 * puts the overlay and map markers into schedule mode, and dispose has to take them out again.
 */
#include "screens/train/tabs/TabTrainSchedule.h"

#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/train/TrainSchedule.h"
#include "manager/train/WaggonManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/schedule/TrainScheduleDialog.h"
#include "screens/train/schedule/TrainScheduleRailHighlight.h"
#include "screens/utils/SitterRightsHelper.h"
#include "screens/vehicles/multi/TrainsMultiAdopt.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// A refused order to park is never reported, so the wait for it ends by itself.
constexpr int PARK_ORDER_TIMEOUT_MS = 8000;

/// {label, ID} of every city on the player's tracks, by name.
ValueList parkChoices() {
    // The sort is stable, so cities that share a name keep the order in which the object manager
    // lists them.
    std::vector<Ref<City>> cities = core()->objectManager()->getConnectedCities();
    std::ranges::stable_sort(cities, {}, [](const Ref<City>& city) { return city->getName(); });
    ValueList choices;
    for (const Ref<City>& city : cities)
        choices.push_back(Value::record({{"label", city->getName()}, {"ID", city->getID()}}));
    return choices;
}

} // namespace

// Overlay and markers are switched at construction, before the layout has loaded; dispose makes
// the opposite calls with true.
TabTrainSchedule::TabTrainSchedule(const Ref<TrainDetails>& details, std::string trainId, int deepLink)
    : AbstractScheduleTab(details, sharedLayout("TrainDetailsTabSchedule"), DEFAULT_MARKER, std::move(trainId)),
      mTrainDetails(details), mDeepLink(deepLink) {
    core()->gameOverlay()->scheduleMode(false);
    showMapMarkers(false, true);
}

TabTrainSchedule::~TabTrainSchedule() = default;

// The key must match the one that updateScreen looks up; there it triggers loadSchedule before
// anything is drawn.
GameModel TabTrainSchedule::updateNow() {
    return {.object = Value::record({{"updateScheduleNow", true}})};
}

std::string TabTrainSchedule::noProfitText() const {
    return Locale::currency(0);
}

void TabTrainSchedule::onLoadComplete() {
    AbstractScheduleTab::onLoadComplete();
    for (const char* name : {"mBtEdit", "mBtChange", "mBtPark", "mBtAdopt"}) {
        SitterRightsHelper::prepareForSitterMode(require(name), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                                 SitterRights::CHANGE_ROADMAPS);
    }
    // In landscape the map shows beside the screen.
    require("mBtShowMap")->setVisible(isPortrait());
    // The deep link comes last because it acts as a tap, and the buttons it uses must already be
    // prepared for sitter mode.
    TrainDetails::announceTrain(*getScreenContainer(), mTrain);
    followDeepLink();
}

// A loop needs at least two stops. With one stop, an edit link goes through mBtChange instead of
// mBtEdit, and a copy link does nothing. The link is swapped for NO_DEEP_LINK as it is read, so it
// is followed once.
void TabTrainSchedule::followDeepLink() {
    const bool hasLoop = mSchedule->length() >= 2;
    const int link = std::exchange(mDeepLink, NO_DEEP_LINK);
    if (link == EDIT_SCHEDULE_DEEP_LINK)
        onButtonClick(*require<FXButton>(hasLoop ? "mBtEdit" : "mBtChange"));
    else if (link == COPY_SCHEDULE_DEEP_LINK && hasLoop)
        onButtonClick(*require<FXButton>("mBtAdopt"));
}

// Rail highlights lie on the map rather than in the page, so hiding the page has to remove them
// explicitly. Showing it redraws them through updateScreen, provided the list exists.
void TabTrainSchedule::showTab(bool show) {
    if (!show)
        mRailHighlight->removeAllHighlights();
    else if (mLb)
        updateScreen();
    AbstractScheduleTab::showTab(show);
}

// The schedule indicator and a requested reload are handled even when the rest is skipped, so a
// change made in the open editor still reaches mSchedule.
void TabTrainSchedule::updateScreen(const GameModel& model) {
    mTrainDetails->updateScheduleIndicator();
    if (model.object["updateScheduleNow"])
        loadSchedule();
    // The markers on the map belong to the editor while it is open.
    if (!mLb || trainScheduleDialog())
        return;

    // A train counts as running with two or more stops and while awake. A sleeping train with
    // three stops therefore gets the inactive group and mBtChange, while mBtEdit and mBtAdopt are
    // hidden.
    const bool isRunning = mSchedule->length() >= 2 && !mTrain->isSleeping();
    require("mBtEdit")->setEnable(!mTrain->isInMuseum());
    require("mBtEdit")->setVisible(isRunning);
    require("mBtAdopt")->setEnable(isRunning);
    require("mBtAdopt")->setVisible(isRunning);
    require("mBtChange")->setVisible(!isRunning);
    require("mGroupActive")->setVisible(isRunning);
    require("mGroupInactive")->setVisible(!isRunning);
    if (isRunning)
        AbstractScheduleTab::updateScreen();
    else
        mRailHighlight->removeAllHighlights();
    showMapMarkers(false, true);
}

// The sitter check comes first and swallows the tap if it handles it. Otherwise the base class
// receives each button too, including those already acted on here.
void TabTrainSchedule::onButtonClick(FXButton& button) {
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtChange") || button.hasName("mBtEdit"))
        openEditor();
    else if (button.hasName("mBtAdopt"))
        copySchedule();
    else if (button.hasName("mBtShowMap"))
        showMapOnly();
    else if (button.hasName("mBtPark"))
        choosePark();
    AbstractScheduleTab::onButtonClick(button);
}

// A dialog that is closing counts as not open, so updateScreen can take the map back before the
// dialog object is gone.
Ref<TrainScheduleDialog> TabTrainSchedule::trainScheduleDialog() const {
    const Ref<TrainScheduleDialog> dialog = mTrainScheduleDialog.lock();
    return dialog && !dialog->isClosing() ? dialog : nullptr;
}

// The page's highlights are cleared first, since updateScreen will not touch them again until the
// editor closes.
void TabTrainSchedule::openEditor() {
    mRailHighlight->removeAllHighlights();
    mTrainScheduleDialog = TrainScheduleDialog::open(mTrainID, this);
}

void TabTrainSchedule::showBackgroundScreens(bool show) {
    if (const Ref<Screen> vehicles = mTrainDetails->vehicles())
        vehicles->setVisible(show);
    mTrainDetails->setVisible(show);
}

// Copying needs remaining plus account time; at zero or below the offer is shown instead of the
// copy screen.
void TabTrainSchedule::copySchedule() {
    if (core()->accountManager()->getRemainingMtxAccountTime(MtxActions::PLUS_ACCOUNT) <= 0)
        return TrainDetails::offerPlusAccount();
    core()->gameOverlay()->viewpoint()->addChild(make<TrainsMultiAdopt>(mTrainDetails.lock(), mTrain));
}

void TabTrainSchedule::showMapOnly() {
    core()->gameOverlay()->showScreenForSmartphone(false);
    MainZarventhal::getInstance()->showMap(true);
    // Any earlier back button is killed as the new one is stored, so repeated taps leave a single
    // one. It is added to FXUI and not to this page, which is why dispose kills it separately.
    kill(std::exchange(mBtBack, createElement("tBtBackFromMap")));
    registerEventListener(mBtBack, FXButton::BUTTON_UP, {this, &TabTrainSchedule::leaveMap});
    FXUI::getInstance()->addChild(mBtBack);
}

void TabTrainSchedule::leaveMap() {
    core()->gameOverlay()->showScreenForSmartphone(true);
    MainZarventhal::getInstance()->showMap(false);
    mBtBack = kill(mBtBack);
}

// Parking

void TabTrainSchedule::choosePark() {
    // With no connected city nothing happens, and with exactly one the choice is skipped and
    // confirmation follows at once. From two on the chooser opens, unless one is already held.
    const ValueList choices = parkChoices();
    if (choices.size() == 1)
        confirmPark(choices.front());
    if (choices.size() <= 1 || mFilterScreen)
        return;

    mFilterScreen = make<FilterScreen>(FilterScreen::TEXT_MODE);
    mFilterScreen->setItems(choices);
    // If the loop's last stop carries no resources and lies in one of the listed cities, that city
    // is preselected. For choices A, B, C and a loop ending with an empty stop at B, index 1
    // becomes the default. The emptiness test in the loop condition keeps back() from being called
    // on an empty schedule.
    const ScheduleRows& loop = mTrain->trainProperties()->schedule();
    for (int index = 0; index < int(choices.size()) && !loop.empty(); ++index) {
        if (loop.back().resources.empty() && loop.back().targetPosition == choices[index]["ID"].toString())
            mFilterScreen->setDefaultItem(index);
    }
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &TabTrainSchedule::onParkChosen});
    // A chooser dismissed without a choice also ends in closeParkOrder, which clears mFilterScreen
    // so that choosePark can open a new one.
    registerEventListener(mFilterScreen, SCREEN_DISPOSED, {this, &TabTrainSchedule::closeParkOrder});
    mTrainDetails->addChild(mFilterScreen);
}

void TabTrainSchedule::onParkChosen(Event& event) {
    confirmPark(event.getParam());
}

// Expects a record with label and ID, as built by parkChoices. The callback keeps its own copy of
// the ID, because the referenced record may be gone when the player answers.
void TabTrainSchedule::confirmPark(const Value& city) {
    Popup::showPopup(translate("IDS_CONFIRMATION_PARK", {city["label"]}),
                     {.okCB = {this, [this, cityID = city["ID"].toString()] { park(cityID); }},
                      .screenFile = Popup::CONFIRMATION,
                      .okLabel = translate("IDS_YES"),
                      .cancelLabel = translate("IDS_NO")});
}

// After a successful order the train's data is fetched, and close runs whether that fetch succeeds
// or fails, so the preloader cannot stay because of it. A reported failure closes first and adds
// its message only if no other popup is showing.
void TabTrainSchedule::park(const std::string& cityID) {
    const Callback<> close{this, &TabTrainSchedule::closeParkOrder};
    const auto onDone = [this, close](bool sent) {
        if (sent)
            return mTrain->updateData(close, close);
        close();
        if (!Popup::current())
            Popup::showPopupInfo("IDS_PARK_FAILED");
    };
    mTrain->sendToLocation(cityID, {this, onDone});
    addPreloader();
    delayCall(PARK_ORDER_TIMEOUT_MS, close);
}

// May run more than once for one order, for example after the answer and again when the chooser
// goes. Swapping mFilterScreen for null limits the chooser part to the first run, and releasing
// its listeners before the kill stops its disposal from calling back here.
void TabTrainSchedule::closeParkOrder() {
    releaseDelayCall();
    removePreloader();
    updateScreen(updateNow());
    if (const Ref<FilterScreen> chooser = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(chooser);
        if (!chooser->isClosing())
            kill(chooser);
    }
}

void TabTrainSchedule::dispose() {
    if (isClosing())
        return;
    // Editor and chooser are fetched while the members still hold them, and killed after the base
    // class has shut the page down.
    const Ref<TrainScheduleDialog> editor = trainScheduleDialog();
    const Ref<FilterScreen> chooser = std::exchange(mFilterScreen, nullptr);
    mBtBack = kill(mBtBack);
    AbstractScheduleTab::dispose();
    kill(editor);
    kill(chooser);

    // Unlike the constructor, this part tolerates a missing manager, map or overlay and restores
    // whatever is still there.
    if (const Ref<WaggonManager> waggons = core()->waggonManager())
        waggons->reloadWaggonData();
    if (const Ref<Region2D> map = core()->region2D()) {
        map->enableDetailScreens(true);
        showMapMarkers(true, true);
    }
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->scheduleMode(true);
}
