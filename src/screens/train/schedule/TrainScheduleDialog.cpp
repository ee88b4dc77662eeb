/*
 * Edits a train's schedule on the map. The map offers places as selectors; a tap adds a stop to
 * the model, and each change rebuilds the screen, which leads back into updateSchedule to refresh
 * the buttons, the stop markers and the next offers. Confirming sends the model, and the dialog
 * closes once the train has been updated. The constructor switches map and HUD into editing, and
 * dispose has to undo this before the parent screen returns.
 */
#include "screens/train/schedule/TrainScheduleDialog.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/interfaces/SMSData.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/RouteProposal.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/TrainSchedule.h"
#include "manager/train/WaggonManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/FXScheduleLayer.h"
#include "region/trains/Train.h"
#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Popup.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/train/schedule/BuyWaggonSchedule.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "screens/train/tabs/TabTrainSchedule.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <ranges>

namespace {

/// The portrait editor's engine picture counts as one.
constexpr int MAX_LIST_ENTRIES = 10;
/// A delay that ends on the next frame.
constexpr int NEXT_FRAME_MS = 1;

bool isOnOwnTracks(const MapObject& place) {
    return core()->trackManager()->isConnected(place.getID());
}

/// The waggons that the train's present schedule takes on at its first load of that good.
int waggonsInUse(const Train& train, int good) {
    const std::vector<Train::ScheduledLoad> loads = train.getWaggonsBySchedule();
    const auto found = std::ranges::find(loads, good, &Train::ScheduledLoad::resourceID);
    return found == loads.end() ? 0 : found->value;
}

/// What the stop's last good leaves on the train or takes off it: below 0 where it sets down more than it takes on.
int lastGoodBalance(const ScheduleResourceData& stop) {
    // Goes from the last good backwards and skips those that are not moved. If the last moved good
    // unloads 4 and loads 1, the result is -3.
    for (const auto& [good, transfer] : std::views::reverse(stop.getResources())) {
        if (transfer.load != 0 || transfer.unload != 0)
            return transfer.load - transfer.unload;
    }
    return 0;
}

} // namespace

Ref<TrainScheduleDialog> TrainScheduleDialog::open(const std::string& trainId, const Ref<Screen>& parentScreen,
                                                   Mode mode) {
    const auto dialog = make<TrainScheduleDialog>(trainId, mode, parentScreen);
    FXUI::getInstance()->addChild(dialog);
    core()->gameOverlay()->showToolbar(false);
    // The schedule tab hides its own background screens, while any other parent is simply made
    // invisible. returnToParent undoes the same two cases.
    if (const auto tab = parentScreen.as<TabTrainSchedule>())
        tab->showBackgroundScreens(false);
    else if (parentScreen)
        parentScreen->setVisible(false);
    return dialog;
}

TrainScheduleDialog::TrainScheduleDialog(std::string trainId, Mode mode, const Ref<Screen>& parentScreen)
    : AbstractScheduleTab(nullptr, orientedLayout("TrainDetailsTabScheduleDialog"), "", std::move(trainId)),
      mMode(mode), mParentScreen(parentScreen) {
    // Map and HUD are switched before the layout loads, since onLoadComplete starts editing on
    // them right away.
    core()->gameOverlay()->scheduleMode(false);
    showMapMarkers(false, false);
    core()->region2D()->setScheduleMode(true);
    showMapOverlays(false);
    loadXML(getScreenFile());
}

void TrainScheduleDialog::showMapOverlays(bool show) {
    // In portrait the map between the planner's bars is narrow: the quests and the event strip leave it to the stops.
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (!isPortrait() || !hud)
        return;
    if (const Ref<QuestBubbleCtrl> quests = hud->questBubbleCtrl())
        quests->setHidden(!show);
    // The strip itself follows the map's zoom, so its anchor is hidden.
    if (const Ref<EventList> events = hud->getEventList(); events && events->parent())
        events->parent()->setVisible(show);
}

void TrainScheduleDialog::onLoadComplete() {
    AbstractScheduleTab::onLoadComplete();
    registerEventListener(scheduleLayer(), FXScheduleLayer::OBJECT_SELECTED,
                          {this, &TrainScheduleDialog::onSelectorTapped});
    // In portrait, a screen that has covered the editor leaves the map hidden.
    registerEventListener(FXUI::getInstance(), SCREEN_DISPOSED, {this, &TrainScheduleDialog::uncoverMap});
    requestCityDetails();
    startEditing();
}

void TrainScheduleDialog::startEditing() {
    const Ref<Region2D> map = core()->region2D();
    // Editing can start again after a refused schedule. The view kept the first time stays, so
    // that it is the player's own and not the editor's.
    if (!mViewBefore)
        mViewBefore = ViewBefore{map->getPos(), map->scaleAimedAt(), map->camTarget()};
    // A camera that goes on following the train would carry the offers away under the player's finger.
    map->setCamTarget(nullptr);
    map->centerOnObject(mTrain);
    mViewLeft = {map->getPos(), map->scaleAimedAt()};
    map->showCityLayerGoods();
    map->enableCityClick(true, this);
    require("mNavigationBar.mLabel")->setText(mMode == NEW_SCHEDULE ? "IDS_NEW_SCHEDULE" : "IDS_CHANGE_SCHEDULE");
    if (mMode == NEW_SCHEDULE)
        mSchedule->clear();
    uncoverMap();
    MainZarventhal::getInstance()->lockMouse();
    updateScreen();
    frameRoute();
}

void TrainScheduleDialog::onResize() {
    AbstractScheduleTab::onResize();
    // The map's free part has changed: the route is framed in it again once the map has its new size too.
    if (mViewBefore && !isClosing())
        delayCall(NEXT_FRAME_MS, {this, &TrainScheduleDialog::reframeRoute});
}

void TrainScheduleDialog::reframeRoute() {
    // The interface is laid out in the frame, after the timers: the editor and the HUD would still have their old
    // places.
    FXUI::getInstance()->update();
    frameRoute();
}

void TrainScheduleDialog::uncoverMap() {
    // Once the dialog is closing, returnToParent decides about the map, which it hides again in
    // portrait.
    if (!isClosing())
        MainZarventhal::getInstance()->showMap(true);
}

/// A city tells which goods it takes only in its details.
void TrainScheduleDialog::requestCityDetails() {
    for (const Ref<City>& city : core()->objectManager()->getConnectedCities()) {
        // Each answer rebuilds the offers, because they depend on which goods a place needs.
        if (!city->data())
            city->updateData({this, &TrainScheduleDialog::offerNextStops});
    }
}

void TrainScheduleDialog::addListLead() {
    // In portrait this head is present even without stops. It counts as a row, and lastStopRow
    // gives null while nothing follows it.
    if (isPortrait())
        mLb->add(createElement("tUIContainerStation00"));
    else
        AbstractScheduleTab::addListLead();
}

void TrainScheduleDialog::updateSchedule() {
    // Clearing the stop markers closes the station, which brings these back.
    core()->gameOverlay()->scheduleMode(false);
    core()->gameOverlay()->showChat(false);
    showMapMarkers(false, false);

    updateButtons();
    AbstractScheduleTab::updateSchedule();
    if (const auto last = lastStopRow()) {
        last->setLastStation(true);
        // The minimum with 0 keeps a short list at its start. With a raw width of 600, an offset
        // of 900 and a row 100 wide the scroll is -350; with an offset of 300 it would be 250 and
        // becomes 0.
        if (isPortrait())
            mLb->setScrollX(std::min(0.0, mLb->rawWidth() - mLb->getOffsetX() - last->width() / 2));
    }
    // Needs the layer cleared by updateScreen, as showStopMarkers only adds.
    showStopMarkers();
    offerNextStops();
}

// Checks and advice

int TrainScheduleDialog::countStations() const {
    int sum = 0;
    for (const Ref<TrainScheduleListContainer>& row : stopRows())
        sum += row->stations();
    return sum;
}

void TrainScheduleDialog::updateButtons() {
    const Ref<TrainScheduleListContainer> last = lastStopRow();
    const int goods = countStations();
    // A stop with two goods counts twice, which must not make an empty train seem loaded.
    const int held = mSchedule->getOverallLoad() == 0 ? 0 : mSchedule->getCurrentStationLoad(goods);
    const bool endsWithBoarding = last && last->entry()->transferOf(ResourceIDs::PASSENGERS).load > 0;
    // A schedule that ends with passengers boarding counts as a single station, however many goods
    // it has. It so misses the first case below and is held back for want of a stop to alight at.
    const int stations = endsWithBoarding ? 1 : goods;

    std::string_view obstacle;
    // The first case that fits wins. Exactly two stations pass at once; otherwise goods left on
    // board, then a lack of transports, then a lone station block the order. Whatever is left
    // passes with an empty text.
    if (stations == 2)
        obstacle = "";
    else if (held > 0)
        obstacle = "IDS_MESSAGE_TEXT_NO_UNLOAD";
    else if (mSchedule->getCleanLoad(goods - 1) == 0)
        obstacle = "IDS_MESSAGE_TEXT_NO_TRANSPORTS";
    else if (stations == 1)
        obstacle = "IDS_MESSAGE_TEXT_NO_UNLOAD";
    require("mBtOK")->setEnable(obstacle.empty());

    // From 9 rows on, the last free row is kept for a delivery. The list therefore counts as full
    // when the last stop already handles several goods or sets down more than it takes on.
    const bool isFull = last && mLb->getNumRows() >= MAX_LIST_ENTRIES - 1 &&
                        (last->stations() > 1 || lastGoodBalance(*last->entry()) < 0);
    // This hint takes precedence over the obstacle but does not touch the OK button, so a full
    // schedule can still be sent.
    updateAdviseBox(isFull ? "IDS_DESC_TO_MANY_STATIONS" : obstacle);
}

void TrainScheduleDialog::updateAdviseBox(std::string_view textId) {
    require("mActionBar.mHint")->setVisible(!textId.empty());
    require("mActionBar.mHint.mLabel")->setText(textId);
}

// The markers on the map

void TrainScheduleDialog::showStopMarkers() {
    for (const Ref<TrainScheduleListContainer>& row : stopRows()) {
        const Ref<MapObject>& place = row->entry()->getMapObject();
        for (const auto& [good, transfer] : row->entry()->getResources()) {
            // Unloading is passed on as a negative amount, loading as a positive one. A stop that
            // unloads 4 and loads 6 gets two markers, -4 and 6; an amount of 0 gets none.
            for (const int amount : {-transfer.unload, transfer.load}) {
                if (!place || amount == 0)
                    continue;
                const auto marker =
                    scheduleLayer()->addStationItem(createElement("tGroupStationSelected"), place, good, amount);
                // The layer takes every stop at a city for a delivery, but passengers also board there.
                marker->require("IcoLoad")->setVisible(amount < 0);
                marker->require("IcoUnload")->setVisible(amount > 0);
            }
        }
    }
}

int TrainScheduleDialog::maxWaggons() const {
    return mTrain->trainUpgrade()->maxNumWaggons();
}

void TrainScheduleDialog::offerNextStops() {
    // Several callers come here without a rebuild of the screen, so the old offers have to go
    // first or they would pile up.
    scheduleLayer()->clearSelectors();
    if (mTrain->isPassengerTrain())
        return offerCities();
    // An empty train needs somewhere to load. With goods on board, the offers are connected places
    // that take what the last stop loaded, except villages.
    if (mSchedule->getOverallLoad() == 0)
        return offerFactories();
    for (const auto& [id, place] : core()->objectManager()->getObjects()) {
        const Ref<Factory> factory = place.as<Factory>();
        if (isOnOwnTracks(*place) && !(factory && factory->isVillage()))
            setMapObject(place);
    }
}

void TrainScheduleDialog::offerFactories() {
    for (const auto& [id, factory] : core()->objectManager()->getFactories()) {
        if (isOnOwnTracks(*factory) && !factory->isVillage() && canHaulFrom(*mTrain, *factory))
            addSelector(factory, factory->getType(), maxWaggons());
    }
}

void TrainScheduleDialog::offerCities() {
    // May be null when the list holds no stop, hence the test below. The city of the last stop is
    // not offered for alighting, since passengers have to travel first.
    const Ref<TrainScheduleListContainer> last = lastStopRow();
    const bool isEmpty = mSchedule->getOverallLoad() == 0;
    for (const auto& [id, city] : core()->objectManager()->getCities()) {
        if (!isOnOwnTracks(*city))
            continue;
        if (isEmpty)
            addSelector(city, ResourceIDs::PASSENGERS, maxWaggons());
        else if (city->level() >= City::PASSENGER_LEVEL && !(last && last->entry()->getLocation() == id))
            addSelector(city, ResourceIDs::PASSENGERS, -maxWaggons());
    }
}

/// Offers to unload there what the last stop loaded.
void TrainScheduleDialog::setMapObject(const Ref<MapObject>& mo) {
    // Reads the last stop without a check, so it may only be called with something loaded, as
    // offerNextStops makes sure. A load of 5 that the place needs is offered as -5.
    for (const auto& [good, transfer] : mSchedule->lastStation()->getResources()) {
        if (transfer.load > 0 && mo->isNeededResource(good))
            addSelector(mo, good, -transfer.load);
    }
}

void TrainScheduleDialog::addSelector(const Ref<MapObject>& mo, int resource, int amount) {
    // From 9 rows on, only a place that needs the good is still offered, and only if the last stop
    // handles a single good. Otherwise the schedule could end with a load that has no row left to
    // go to.
    if (mLb->getNumRows() >= MAX_LIST_ENTRIES - 1 && (lastStopRow()->stations() > 1 || !mo->isNeededResource(resource)))
        return;
    // A filter of 0 means none; any other value limits the offers to that good.
    if (const int filter = core()->region2D()->getMinimapFilterResource(); filter == 0 || filter == resource)
        scheduleLayer()->addSelector(createElement("tGroupStationUnselected"), mo, resource, amount);
}

void TrainScheduleDialog::citySelect(const Ref<MapObject>& object) {
    const Ref<Region2D> map = core()->region2D();
    if (object.as<City>()) {
        // Tapping a city toggles the forced filter. When it goes off, the offers are made anew,
        // because addSelector leaves out goods that the filter excludes.
        map->forceMinimapFilter(!map->minimapIsForced());
        if (!map->minimapIsForced())
            offerNextStops();
        return;
    }
    const Ref<Factory> factory = object.as<Factory>();
    // The message is only of use while the player looks for a factory to load at; at other times
    // the tap is ignored.
    const bool looksForFactory = !mTrain->isPassengerTrain() && mSchedule->getOverallLoad() == 0;
    if (factory && looksForFactory && (!isOnOwnTracks(*factory) || factory->isVillage()))
        Popup::showPopup("IDS_MESSAGE_TEXT_NOT_CONNECTED");
}

// Changing the stops

void TrainScheduleDialog::onSelectorTapped(Event& event) {
    const auto* tapped = event.getParam().unbox<ScheduleSelection>();
    if (!tapped)
        return;
    // Copied because the purchase dialog may call back long after the event has gone.
    const ScheduleSelection pick = *tapped;
    // Only loading at a factory needs waggons from the stock. Unloading, and stops at cities, are
    // added directly.
    if (!pick.mo.as<Factory>() || pick.amount <= 0)
        return addObject(pick.mo, pick.resource, pick.amount);

    // Waggons that this train's present schedule uses count as available too. With 3 free, 4 in
    // use and 10 tapped, the dialog asks for 3 more. It is a function because the stock has to be
    // counted again after a purchase.
    const auto available = [this, good = pick.resource] {
        return core()->waggonManager()->getFreeWaggonAmount(good) + waggonsInUse(*mTrain, good);
    };
    const auto loadAvailable = [this, pick, available] {
        if (available() > 0)
            addObject(pick.mo, pick.resource, std::min(available(), pick.amount));
    };
    if (available() >= pick.amount)
        return loadAvailable();
    // The same callback serves buying and cancelling: in the example, cancelling adds the stop
    // with the 7 waggons at hand. With none at hand, no stop is added.
    const Callback<> goOn{this, loadAvailable};
    FXUI::getInstance()->addChild(
        make<BuyWaggonSchedule>(pick.resource, pick.amount - available(), goOn, goOn, mTrainID, this));
}

void TrainScheduleDialog::addObject(const Ref<MapObject>& mo, int resource, int amount) {
    // Without a place, or with 10 rows, nothing is added, but the screen is rebuilt all the same.
    if (mo && mLb->getNumRows() < MAX_LIST_ENTRIES)
        mSchedule->addEntry(mo, resource, amount);
    updateScreen();
    showChangedRoute();
}

/// Places that the train only passes have no row, so they go with the stop.
void TrainScheduleDialog::handleDeleteStation() {
    const auto dropPassedPlaces = [this] {
        while (mSchedule->lastStation() && !mSchedule->lastStation()->hasBusiness())
            mSchedule->removeLast();
    };
    // Runs before the removal so that it hits a real stop, and afterwards so that the list of
    // places ends with one again. From A, passed x, B, passed y, first y goes, then B, then x,
    // which leaves A.
    dropPassedPlaces();
    mSchedule->removeLast();
    dropPassedPlaces();
    updateScreen();
    showChangedRoute();
}

void TrainScheduleDialog::resetSchedule() {
    mSchedule->clear();
    updateScreen();
    showChangedRoute();
}

void TrainScheduleDialog::onButtonClick(FXButton& button) {
    if (button.hasName("tUIMiniButton") || button.hasName("mBtDeleteStation"))
        handleDeleteStation();
    else if (button.hasName("mBtOK"))
        send();
    else if (button.hasName("mBtCancel"))
        dispose();
    else if (button.hasName("mBtDelete") || button.hasName("mBtClear"))
        resetSchedule();
    else if (const auto* row = dynamic_cast<TrainScheduleListContainer*>(&button); row && row->entry())
        core()->region2D()->centerOnObject(row->entry()->getMapObject());
    AbstractScheduleTab::onButtonClick(button);
}

// Sending

void TrainScheduleDialog::send() {
    addPreloader();
    mSchedule->apply({this, &TrainScheduleDialog::onAnswer}, {this, &TrainScheduleDialog::onFailed}, mTrain);
    // Without offers, nothing can be tapped on the map while the answer is pending. Both ways of
    // failing bring them back through offerNextStops.
    scheduleLayer()->clearSelectors();
}

void TrainScheduleDialog::onAnswer(int code, const Ref<Train>& train) {
    if (!ScheduleAnswer::isAccepted(code)) {
        removePreloader();
        offerNextStops();
        return Popup::showPopup("Unknown error " + std::to_string(code));
    }
    // The schedule has been accepted by now, so the dialog closes whether or not the fresh train
    // data arrives.
    registerEventListener(train, Train::EVENT_UPDATE_FAILED, {this, &TrainScheduleDialog::onTrainUpdated});
    train->updateData({this, &TrainScheduleDialog::onTrainUpdated});
    core()->zarventhalSoundSystem()->playFX(train->getEra() == 0 ? "fahrplan_dampf" : "fahrplan_diesel");
}

void TrainScheduleDialog::onFailed(const DataObject& failure) {
    removePreloader();
    offerNextStops();
    // A parked train is a passing obstacle, so confirming the message starts editing again. Any
    // other failure gets a message only if no popup is showing already.
    if (failure.value["number"].toInt() == TrainSchedule::TRAIN_IS_PARKING)
        Popup::showPopup("IDS_WAIT_FOR_PARKING", {.okCB = {this, &TrainScheduleDialog::startEditing}});
    else if (!Popup::current())
        Popup::showPopup("IDS_SCHEDULE_NOT_SENT");
}

void TrainScheduleDialog::onTrainUpdated() {
    showTrainNotice(SMSData::NOTIFICATION_SCHEDULE);
    dispose();
}

// Closing

void TrainScheduleDialog::dispose() {
    // A second call must not restore the view or wake the parent again.
    if (isClosing())
        return;
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // While the game itself shuts down, some managers may be gone already. Only the map's link to
    // this dialog is then cut, and neither HUD nor parent is touched.
    const bool isGameRunning = hud && core()->region2D() && core()->waggonManager() && core()->trainManager();
    if (isGameRunning)
        restoreMapAndHud();
    else if (const Ref<Region2D> map = core()->region2D())
        map->enableCityClick(false);
    AbstractScheduleTab::dispose();
    if (!isGameRunning)
        return;
    // Comes after the base has been disposed of, so the parent refreshes when the editor no longer
    // holds its model and list.
    returnToParent();
    hud->updateScreens();
}

void TrainScheduleDialog::restoreMapAndHud() {
    const Ref<Region2D> map = core()->region2D();
    map->enableCityClick(false);
    map->enableDetailScreens(true);
    // Lifts a filter that citySelect may have left forced.
    if (map->minimapIsForced())
        map->forceMinimapFilter(false);
    restoreView();
    scheduleLayer()->clearSelectors();
    scheduleLayer()->clearStations();
    showMapMarkers(true, true);
    core()->waggonManager()->reloadWaggonData();

    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    hud->showToolbar(true);
    hud->showStatusBar(true);
    hud->showTabBar(true);
    showMapOverlays(true);
}

void TrainScheduleDialog::returnToParent() {
    const Ref<Screen> parent = mParentScreen.lock();
    // The parent is held weakly and may have closed in the meantime; there is then nothing to
    // show.
    if (!parent || parent->isClosing())
        return;
    if (const auto tab = parent.as<TabTrainSchedule>()) {
        tab->showBackgroundScreens();
        tab->updateScreen(TabTrainSchedule::updateNow());
    } else {
        parent->setVisible(true);
        if (auto* listener = dynamic_cast<IMoneyDataScreen*>(parent.get()))
            listener->updateUI({.type = CoreEvents::GLOBAL_TRAIN_UPDATE});
    }
    // Takes back what uncoverMap did: in portrait the parent shows without the map.
    if (isPortrait())
        MainZarventhal::getInstance()->showMap(false);
}
