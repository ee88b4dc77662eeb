#include "screens/train/schedule/TrainScheduleDialog.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/RouteProposal.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/TrainSchedule.h"
#include "manager/train/WaggonManager.h"
#include "platform/window/Stage.h"
#include "region/Region2D.h"
#include "region/ZoomRules.h"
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
#include "screens/overlay/SMSData.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/train/schedule/BuyWaggonSchedule.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "screens/train/tabs/TabTrainSchedule.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

namespace {

/// The portrait editor's engine picture counts as one.
constexpr int MAX_LIST_ENTRIES = 10;
/// The room round the place of a stop, in design pixels: for an offer above it, and for its name below.
constexpr Rect PLACE_ROOM{-56, -150, 112, 190};
/// The offers that the view tries to keep clear of the controls, nearest first.
constexpr std::size_t OFFERS_KEPT_CLEAR = 8;

/// How far a marker keeps from the controls, in design pixels.
constexpr double MARKER_GAP = 8;
/// In stage pixels, what the camera's whole map pixels may shift a name by.
constexpr double ROUNDING = 1;
/// A delay that ends on the next frame.
constexpr int NEXT_FRAME_MS = 1;
/// Scales closer than this are one.
constexpr double SAME_SCALE = 1e-9;

/// Where a marker lies round the point that it marks, with its gap, in design pixels.
Rect markerExtent(const FXElement& marker) {
    return Rect{-marker.pivotX(), -marker.pivotY(), marker.width(), marker.height()}.inflated(MARKER_GAP, MARKER_GAP);
}

framing::Box boxAt(Point at, const Rect& extent, double uiScale, bool inside = true) {
    return {{at.x + extent.x * uiScale, at.y + extent.y * uiScale, extent.width * uiScale, extent.height * uiScale},
            inside};
}

void sortByDistance(std::vector<framing::Box>& boxes, Point from) {
    std::ranges::stable_sort(boxes, {}, [from](const framing::Box& box) { return distance(box.rect.center(), from); });
}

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
    if (const auto tab = parentScreen.as<TabTrainSchedule>())
        tab->showBackgroundScreens(false);
    else if (parentScreen)
        parentScreen->setVisible(false);
    return dialog;
}

TrainScheduleDialog::TrainScheduleDialog(std::string trainId, Mode mode, const Ref<Screen>& parentScreen)
    : AbstractScheduleTab(nullptr, orientedLayout("TrainDetailsTabScheduleDialog"), "", std::move(trainId)),
      mMode(mode), mParentScreen(parentScreen) {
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
    if (!isClosing())
        MainZarventhal::getInstance()->showMap(true);
}

/// A city tells which goods it takes only in its details.
void TrainScheduleDialog::requestCityDetails() {
    for (const Ref<City>& city : core()->objectManager()->getConnectedCities()) {
        if (!city->data())
            city->updateData({this, &TrainScheduleDialog::offerNextStops});
    }
}

void TrainScheduleDialog::addListLead() {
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
        if (isPortrait())
            mLb->setScrollX(std::min(0.0, mLb->rawWidth() - mLb->getOffsetX() - last->width() / 2));
    }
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
    const int stations = endsWithBoarding ? 1 : goods;

    std::string_view obstacle;
    if (stations == 2)
        obstacle = "";
    else if (held > 0)
        obstacle = "IDS_MESSAGE_TEXT_NO_UNLOAD";
    else if (mSchedule->getCleanLoad(goods - 1) == 0)
        obstacle = "IDS_MESSAGE_TEXT_NO_TRANSPORTS";
    else if (stations == 1)
        obstacle = "IDS_MESSAGE_TEXT_NO_UNLOAD";
    require("mBtOK")->setEnable(obstacle.empty());

    const bool isFull = last && mLb->getNumRows() >= MAX_LIST_ENTRIES - 1 &&
                        (last->stations() > 1 || lastGoodBalance(*last->entry()) < 0);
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
    scheduleLayer()->clearSelectors();
    if (mTrain->isPassengerTrain())
        return offerCities();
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
    for (const auto& [good, transfer] : mSchedule->lastStation()->getResources()) {
        if (transfer.load > 0 && mo->isNeededResource(good))
            addSelector(mo, good, -transfer.load);
    }
}

void TrainScheduleDialog::addSelector(const Ref<MapObject>& mo, int resource, int amount) {
    if (mLb->getNumRows() >= MAX_LIST_ENTRIES - 1 && (lastStopRow()->stations() > 1 || !mo->isNeededResource(resource)))
        return;
    if (const int filter = core()->region2D()->getMinimapFilterResource(); filter == 0 || filter == resource)
        scheduleLayer()->addSelector(createElement("tGroupStationUnselected"), mo, resource, amount);
}

framing::MapWindow TrainScheduleDialog::mapWindow(bool withQuestBubble) const {
    const Ref<Stage> stage = Stage::getInstance();
    framing::MapWindow window;
    window.stage = {0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
    if (isPortrait()) {
        const double top = require("mNavigationBar")->getAbsoluteBounds().bottom();
        const double bottom = require("mActionBar")->getAbsoluteBounds().y;
        window.free = {0, top, window.stage.width, bottom - top};
    } else {
        const Rect panel = getAbsoluteBounds();
        window.free = {panel.right(), panel.y, window.stage.width - panel.right(), window.stage.height - panel.y};
    }
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (const Ref<FXElement>& buttons = hud->mapButtons()) {
        for (const Ref<FXElement>& button : buttons->getChildren()) {
            if (button->getAbsoluteVisibility())
                window.controls.push_back(button->getAbsoluteBounds());
        }
    }
    if (const Ref<FXElement> timers = hud->getEventList().as<FXElement>(); timers && timers->getAbsoluteVisibility())
        window.controls.push_back(framing::shownBounds(*timers));
    // The quest button and its open bubble, and the bar with which a sitter leaves the account.
    for (const char* name : {"mBtTutorial", "mBtTutorialBubble", "mEndSitterMode"}) {
        if (!withQuestBubble && std::string_view(name) == "mBtTutorialBubble")
            continue;
        if (const Ref<FXElement> control = hud->searchElementByName(name); control && control->getAbsoluteVisibility())
            window.controls.push_back(control->getAbsoluteBounds());
    }
    return window;
}

Point TrainScheduleDialog::stagePointAtRest(Point mapPoint, double scale) const {
    const Ref<Region2D> map = core()->region2D();
    return map->stagePointAtRest(map->getPos()) + (mapPoint - map->getPos()) * scale;
}

std::vector<framing::Box> TrainScheduleDialog::stopBoxes(double scale) const {
    const double ui = FXUI::getInstance()->getAbsoluteScaleX();
    std::vector<framing::Box> boxes;
    std::set<std::string> places;
    for (const Ref<TrainScheduleListContainer>& row : stopRows()) {
        const Ref<MapObject>& place = row->entry()->getMapObject();
        if (!place || !places.insert(place->getID()).second)
            continue;
        framing::Box room = boxAt(stagePointAtRest(place->getPosition(), scale), PLACE_ROOM, ui);
        // A long name reaches beyond the room under the place, and so may the emblem above a factory. Each keeps the
        // markers' gap, so that it does not touch the edge of the editor.
        const auto include = [&](const Rect& onMap) {
            const Point corner = stagePointAtRest({onMap.x, onMap.y}, scale);
            const Rect shown{corner.x, corner.y, onMap.width * scale, onMap.height * scale};
            const double gap = MARKER_GAP * ui + ROUNDING;
            room.rect = room.rect.united(shown.inflated(gap, gap));
        };
        if (const std::optional<Rect> name = place->nameBounds())
            include(*name);
        if (const Ref<Factory> factory = place.as<Factory>()) {
            if (const std::optional<Rect> emblem = factory->emblemBounds())
                include(*emblem);
        }
        boxes.push_back(room);
    }
    for (const Ref<FXElement>& marker : scheduleLayer()->getChildren()) {
        if (!marker->data().unbox<ScheduleSelection>())
            boxes.push_back(boxAt(stagePointAtRest({marker->x(), marker->y()}, scale), markerExtent(*marker), ui));
    }
    return boxes;
}

std::vector<framing::Box> TrainScheduleDialog::offerBoxes(double scale) const {
    const double ui = FXUI::getInstance()->getAbsoluteScaleX();
    std::vector<framing::Box> boxes;
    for (const Ref<FXElement>& marker : scheduleLayer()->getChildren()) {
        if (marker->data().unbox<ScheduleSelection>())
            boxes.push_back(boxAt(stagePointAtRest({marker->x(), marker->y()}, scale), markerExtent(*marker), ui));
    }
    return boxes;
}

/// While the schedule needs another stop, the advice points to the offers, so the one nearest to the middle of the
/// view must show.
std::optional<framing::Box> TrainScheduleDialog::offerToShow(const framing::MapWindow& window, double scale) const {
    if (require("mBtOK")->enabled())
        return std::nullopt;
    std::vector<framing::Box> offers = offerBoxes(scale);
    sortByDistance(offers, window.free.center());
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

/// The stops, nearest to the middle of the view first, after the offer to show.
std::vector<framing::Box> TrainScheduleDialog::mustShow(const framing::MapWindow& window, double scale) const {
    std::vector<framing::Box> boxes = stopBoxes(scale);
    sortByDistance(boxes, window.free.center());
    if (const std::optional<framing::Box> offer = offerToShow(window, scale))
        boxes.insert(boxes.begin(), *offer);
    return boxes;
}

/// Zooms to the scale and moves the view so that what must show lies clear of the editor, the map's buttons and the
/// HUD's timers, and that the offers nearby do not lie under those controls, as far as each is possible. The view
/// moves no further than that from the train, or from where the offer to show lies in the middle.
void TrainScheduleDialog::moveView(const framing::MapWindow& window, double scale) {
    const ViewPlan plan = planView(window, scale);
    const Ref<Region2D> map = core()->region2D();
    if (scale != map->scaleAimedAt())
        map->setZoom(scale);
    if (plan.move != Point{})
        map->setPos(map->getPos() - plan.move / scale);
    mViewLeft = {map->getPos(), scale};
}

TrainScheduleDialog::ViewPlan TrainScheduleDialog::planView(const framing::MapWindow& window, double scale) const {
    std::vector<framing::Box> boxes = mustShow(window, scale);
    const std::size_t mustShowCount = boxes.size();
    const std::optional<framing::Box> offer = offerToShow(window, scale);
    const Point aim = offer ? window.free.center() - offer->rect.center() : Point{};

    const std::vector<framing::Box> offers = offerBoxes(scale);
    std::vector<std::size_t> nearby;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        if (offers[index].rect.intersects(window.stage))
            nearby.push_back(index);
    }
    std::ranges::stable_sort(
        nearby, {}, [&](std::size_t index) { return distance(offers[index].rect.center(), window.free.center()); });
    if (nearby.size() > OFFERS_KEPT_CLEAR)
        nearby.resize(OFFERS_KEPT_CLEAR);
    for (const std::size_t index : nearby)
        boxes.push_back({offers[index].rect, false});

    ViewPlan plan{framing::bestMove(window, boxes, aim)};
    const auto isClear = [&](const framing::Box& box) { return framing::isClear(window, box, plan.move); };
    plan.showsRoute = std::all_of(boxes.begin(), boxes.begin() + std::ptrdiff_t(mustShowCount), isClear);
    for (std::size_t kept = 0; kept < nearby.size(); ++kept) {
        if (!isClear(boxes[mustShowCount + kept]))
            plan.coveredOffers.push_back(nearby[kept]);
    }
    return plan;
}

/// The next scale out, or the farthest at which the map keeps the details on which the offers lie, where that is
/// nearer: a step that would lose them is cut short.
std::optional<double> TrainScheduleDialog::widerScale(double scale) {
    const double wider = std::max(zoom::stepOut(scale), zoom::OVERVIEW_SCALE);
    return wider < scale && zoom::detailFactor(wider) >= 1 ? std::optional(wider) : std::nullopt;
}

/// A route that does not fit is shown zoomed out by as many steps as it needs, as long as the map keeps the details on
/// which the offers lie. One that does not fit even so keeps the scale, as the stop markers round one place would
/// only crowd each other.
void TrainScheduleDialog::frameRoute() {
    framing::MapWindow window = mapWindow();
    const double current = core()->region2D()->scaleAimedAt();
    const auto fittingScale = [&] {
        for (std::optional<double> scale = current; scale; scale = widerScale(*scale)) {
            if (framing::clearingMove(window, mustShow(window, *scale)))
                return scale;
        }
        return std::optional<double>();
    };
    std::optional<double> fitting = fittingScale();
    // A quest bubble left open across the portrait map may leave a tall route no room: the route comes first, and the
    // bubble closes with a tap.
    if (!fitting) {
        window = mapWindow(false);
        fitting = fittingScale();
    }
    double scale = fitting.value_or(current);
    // An offer nearby that the route leaves under a control is worth one step out, where that clears it and the route
    // and covers no offer that was in view. Offers that only come into view so may lie under a control like any.
    if (const ViewPlan plan = planView(window, scale); !plan.coveredOffers.empty()) {
        if (const std::optional<double> wider = widerScale(scale)) {
            const ViewPlan widerPlan = planView(window, *wider);
            const std::vector<framing::Box> offers = offerBoxes(*wider);
            const auto isCleared = [&](std::size_t index) {
                return framing::isClear(window, {offers[index].rect, false}, widerPlan.move);
            };
            const std::vector<framing::Box> offersBefore = offerBoxes(scale);
            const auto wasInView = [&](std::size_t index) {
                const Rect& rect = offersBefore[index].rect;
                return Rect{rect.x + plan.move.x, rect.y + plan.move.y, rect.width, rect.height}.intersects(
                    window.free);
            };
            if (widerPlan.showsRoute && std::ranges::all_of(plan.coveredOffers, isCleared) &&
                std::ranges::none_of(widerPlan.coveredOffers, wasInView))
                scale = *wider;
        }
    }
    moveView(window, scale);
}

/// The player did not ask for the zoom and the place at which the editor showed the route, so closing gives back the
/// view from before the editor opened, unless they have zoomed or moved it since the editor last did. The place and the
/// zoom go together: the place from before at the zoom chosen in the editor would show neither view.
void TrainScheduleDialog::restoreView() {
    const Ref<Region2D> map = core()->region2D();
    const bool isLeftAsItWas =
        map->getPos() == mViewLeft.place && std::abs(map->scaleAimedAt() - mViewLeft.scale) < SAME_SCALE;
    if (mViewBefore && isLeftAsItWas) {
        // In portrait the parent screen covers the map at once, which would hold an animation until the map shows
        // again.
        const bool isCovered = isPortrait();
        if (std::abs(map->scaleAimedAt() - mViewBefore->scale) >= SAME_SCALE) {
            if (isCovered) {
                map->setZoom(AbstractRegion::NO_ZOOM);
                map->setScale(mViewBefore->scale);
            } else {
                map->setZoom(mViewBefore->scale);
            }
        }
        map->setPos(mViewBefore->place, isCovered);
        if (const Ref<MapObject> followed = mViewBefore->followed.lock(); followed && !followed->isDisposed())
            map->setCamTarget(followed);
    }
    mViewBefore.reset();
}

/// After the stops have changed, a route that can go shows whole, as the player may have followed the offers away
/// from its first stops; while the schedule needs another stop, an offer must show.
void TrainScheduleDialog::showChangedRoute() {
    if (require("mBtOK")->enabled())
        return frameRoute();
    const framing::MapWindow window = mapWindow();
    // A tap may come while the view still zooms out to fit the route.
    const double scale = core()->region2D()->scaleAimedAt();
    const std::vector<framing::Box> offers = offerBoxes(scale);
    const auto isClear = [&window](const framing::Box& offer) { return framing::isClear(window, offer); };
    if (!offers.empty() && std::ranges::none_of(offers, isClear))
        moveView(window, scale);
}

void TrainScheduleDialog::citySelect(const Ref<MapObject>& object) {
    const Ref<Region2D> map = core()->region2D();
    if (object.as<City>()) {
        map->forceMinimapFilter(!map->minimapIsForced());
        if (!map->minimapIsForced())
            offerNextStops();
        return;
    }
    const Ref<Factory> factory = object.as<Factory>();
    const bool looksForFactory = !mTrain->isPassengerTrain() && mSchedule->getOverallLoad() == 0;
    if (factory && looksForFactory && (!isOnOwnTracks(*factory) || factory->isVillage()))
        Popup::showPopup("IDS_MESSAGE_TEXT_NOT_CONNECTED");
}

// Changing the stops

void TrainScheduleDialog::onSelectorTapped(Event& event) {
    const auto* tapped = event.getParam().unbox<ScheduleSelection>();
    if (!tapped)
        return;
    const ScheduleSelection pick = *tapped;
    if (!pick.mo.as<Factory>() || pick.amount <= 0)
        return addObject(pick.mo, pick.resource, pick.amount);

    const auto available = [this, good = pick.resource] {
        return core()->waggonManager()->getFreeWaggonAmount(good) + waggonsInUse(*mTrain, good);
    };
    const auto loadAvailable = [this, pick, available] {
        if (available() > 0)
            addObject(pick.mo, pick.resource, std::min(available(), pick.amount));
    };
    if (available() >= pick.amount)
        return loadAvailable();
    const Callback<> goOn{this, loadAvailable};
    FXUI::getInstance()->addChild(
        make<BuyWaggonSchedule>(pick.resource, pick.amount - available(), goOn, goOn, mTrainID, this));
}

void TrainScheduleDialog::addObject(const Ref<MapObject>& mo, int resource, int amount) {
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
    scheduleLayer()->clearSelectors();
}

void TrainScheduleDialog::onAnswer(int code, const Ref<Train>& train) {
    if (!ScheduleAnswer::isAccepted(code)) {
        removePreloader();
        offerNextStops();
        return Popup::showPopup("Unknown error " + std::to_string(code));
    }
    registerEventListener(train, Train::EVENT_UPDATE_FAILED, {this, &TrainScheduleDialog::onTrainUpdated});
    train->updateData({this, &TrainScheduleDialog::onTrainUpdated});
    core()->zarventhalSoundSystem()->playFX(train->getEra() == 0 ? "fahrplan_dampf" : "fahrplan_diesel");
}

void TrainScheduleDialog::onFailed(const DataObject& failure) {
    removePreloader();
    offerNextStops();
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
    if (isClosing())
        return;
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    const bool isGameRunning = hud && core()->region2D() && core()->waggonManager() && core()->trainManager();
    if (isGameRunning)
        restoreMapAndHud();
    else if (const Ref<Region2D> map = core()->region2D())
        map->enableCityClick(false);
    AbstractScheduleTab::dispose();
    if (!isGameRunning)
        return;
    returnToParent();
    hud->updateScreens();
}

void TrainScheduleDialog::restoreMapAndHud() {
    const Ref<Region2D> map = core()->region2D();
    map->enableCityClick(false);
    map->enableDetailScreens(true);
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
    if (isPortrait())
        MainZarventhal::getInstance()->showMap(false);
}
