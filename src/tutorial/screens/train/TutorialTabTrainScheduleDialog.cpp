/*
 * Builds a train's route from taps on map markers. Each tap becomes a stop appended to a private
 * copy of the route, and updateScreen then redraws the rows, derives the last amount and good from
 * the copy's last stop, and sets out new markers to match. Loading and unloading alternate this
 * way: after a load only places that need that good are marked, otherwise connected factories are.
 * A load that lacks free waggons goes through the purchase window first, and its stop is added
 * only once they are bought. Confirming hands the copy to the train, and disposing undoes what
 * opening changed on the map and the HUD.
 */
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"

#include "enums/vestrel/ObjectTypes.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "region/objects/StaticObject.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/schedule/TrainScheduleListContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/train/TutorialTabTrainSchedule.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialBuyWaggon.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <algorithm>

namespace {

constexpr const char* SELECTOR = "tGroupStationUnselected";
constexpr const char* SCHEDULE_SOUND = "fahrplan_dampf";

// Null when no tutorial core exists, which can be the case while the editor is being taken down,
// so callers check it before use.
Ref<RegionTutorial> tutorialMap() {
    const Ref<TutorialCore> core = TutorialCore::existing();
    return core ? core->regionTutorial() : nullptr;
}

// A place that is no StaticObject counts as unconnected, so placeSelectors passes over it.
bool isConnected(const Ref<MapObject>& place) {
    const Ref<StaticObject> building = place.as<StaticObject>();
    return building && building->isConnected();
}

} // namespace

// The sign of the amount picks the side: 4 gives load 4 and unload 0, -4 gives load 0 and unload
// 4. The signed amount and the good are also kept on the stop, because updateScreen reads them
// back from the last stop to decide what comes next. A null place leaves an empty target position.
TutorialStop TutorialTabTrainScheduleDialog::stopAt(const Ref<MapObject>& place, int good, int amount) {
    TutorialStop stop;
    stop.targetPosition = place ? place->getID() : std::string();
    stop.resources[good] = {.load = std::max(amount, 0), .unload = std::max(-amount, 0)};
    stop.mapObject = place;
    stop.amount = amount;
    stop.lastID = good;
    return stop;
}

// Looks for the good's key alone, so a stop counts whether it loads or unloads the grain and
// whatever the amount.
bool TutorialTabTrainScheduleDialog::containsGrain(const TutorialSchedule& schedule) {
    return std::ranges::any_of(schedule,
                               [](const TutorialStop& stop) { return stop.resources.contains(ResourceIDs::CEREAL); });
}

// The base gets no screen container. The details screen is held weakly in mScreenContainer
// instead, so that the editor can show it again without keeping it alive.
TutorialTabTrainScheduleDialog::TutorialTabTrainScheduleDialog(const Ref<TutorialTabTrainSchedule>& scheduleTab,
                                                               const Ref<Screen>& screenContainer, std::string trainID)
    : AbstractTutorialTabTrainSchedule(nullptr, orientedLayout("TrainDetailsTabScheduleDialog"), std::move(trainID)),
      mScheduleTab(scheduleTab), mScreenContainer(screenContainer) {
    // A copy: the train keeps running its stops until the new ones are confirmed.
    if (mTrain)
        mSchedule = mTrain->tutorialProperties()->schedule();
    // Loaded only after the stops are copied, since onLoadComplete chooses the title and draws the
    // rows from mSchedule.
    loadXML(getScreenFile());
}

void TutorialTabTrainScheduleDialog::onLoadComplete() {
    AbstractTutorialTabTrainSchedule::onLoadComplete();
    // The lessons know the portrait's clear button by the landscape's name: so its lock and the arrow find it too.
    if (const Ref<FXElement> clear = searchElementByName("mBtDelete"))
        clear->setName("mBtClear");
    require("mNavigationBar.mLabel")->setText(mSchedule.empty() ? "IDS_NEW_SCHEDULE" : "IDS_CHANGE_SCHEDULE");
    // updateScreen at the end of this method removes these markers and places them anew.
    placeSelectors();
    if (const Ref<RegionTutorial> view = tutorialMap())
        view->setScheduleMode(true);
    if (const Ref<GameOverlayTutorial> overlay = TutorialTrainDetails::tutorialHud())
        overlay->setTrainScheduleDialog(this);
    // The lessons lead out of the editor by its confirmation alone.
    require("mBtClose")->setEnable(false);
    // Looked up with a search instead of require, because not every layout need have this button.
    if (const Ref<FXElement> cancel = searchElementByName("mBtCancel"))
        cancel->setEnable(false);
    updateScreen();
}

// The last row of the list need not be a stop: upright, a route without stops still has the row
// for the train. The cast is what keeps such a row from being returned as a station.
Ref<FXElement> TutorialTabTrainScheduleDialog::lastStation() const {
    if (!mLb || mLb->getNumRows() == 0)
        return nullptr;
    return mLb->getRow(mLb->getNumRows() - 1).as<TrainScheduleListContainer>();
}

// Redraws everything from mSchedule, so a change to the route needs only to alter that list and
// call this. The order matters: mLastLoaded and mLastResId have to be derived before
// placeSelectors, showEstimate and the lock of "mBtOK", which all depend on them.
void TutorialTabTrainScheduleDialog::updateScreen(const GameModel&) {
    if (!screenLoaded())
        return;
    updateCurrentStep();
    updateHint(false);
    mLb->clearData();
    if (mSchedule.empty() && !isPortrait()) {
        TrainScheduleListContainer::addFreeSlots(*this, *mLb);
        updateHint(true, "IDS_SELECT_FACTORY");
    } else if (isPortrait()) {
        // The route starts at the train, as in the game's editor.
        mLb->add(createElement("tUIContainerStation00"));
    }
    // Rows count their stops from 1, while the list counts from 0.
    for (std::size_t index = 0; index < mSchedule.size(); ++index) {
        const Ref<TrainScheduleListContainer> row = makeRow(mSchedule[index], int(index) + 1, true);
        mLb->add(row);
        if (index + 1 == mSchedule.size() && mCurrentStep >= TutorialStepIds::LAST_STOP_MARKED)
            row->setLastStation(true);
    }
    // Upright the stops run sideways, and this brings the newest one into view. With a raw width
    // of 600, an offset of 700 and a last row 100 wide, the scroll is 600 - 700 - 50 = -150. A
    // short route gives a positive result, which the minimum turns into 0, so the list stays at
    // its start.
    if (isPortrait() && !mSchedule.empty())
        mLb->setScrollX(std::min(0.0, mLb->rawWidth() - mLb->getOffsetX() - mLb->getRows().back()->width() / 2));
    // An empty route gives 0, which placeSelectors treats like a finished unloading: the next stop
    // has to be a load. Deriving both values here also drops what onSelectorTapped set for a tap
    // that led to no stop.
    mLastLoaded = mSchedule.empty() ? 0 : mSchedule.back().amount;
    mLastResId = mSchedule.empty() ? 0 : mSchedule.back().lastID;
    if (mLastLoaded > 0)
        updateHint(true, "IDS_MESSAGE_TEXT_NO_UNLOAD");
    // The old markers carry the good and the amount of the previous turn, so they have to go
    // before new ones are placed.
    removeSelectors();
    placeSelectors();
    showEstimate();
    // A route can be confirmed only when it ends with an unloading stop. An empty one has 0 here
    // and stays locked too.
    require("mBtOK")->setEnable(mLastLoaded < 0);
    if (const Ref<FXElement> clear = searchElementByName("mBtClear"))
        clear->setEnable(mCurrentStep > TutorialStepIds::SCHEDULE_EXPLAINED);
}

/// What a round trip of the list takes and earns, once the list can go.
void TutorialTabTrainScheduleDialog::showEstimate() {
    // While the route is empty or ends with a load, a default Estimate is shown in place of a
    // calculation.
    const TutorialTrain::Estimate estimate =
        mLastLoaded < 0 && mTrain ? mTrain->estimateOf(mSchedule) : TutorialTrain::Estimate();
    require("mTextOverallTime")->setText(Locale::countdown(estimate.seconds));
    require("mTextWaitingTime")->setText(Locale::countdown(0));
    require("mTextProfit")->setText(Locale::currency(estimate.profitPerHour));
}

// The markers on the map

void TutorialTabTrainScheduleDialog::placeSelectors() {
    const Ref<RegionTutorial> view = tutorialMap();
    if (!view || !mTrain)
        return;
    updateCurrentStep();
    const int capacity = mTrain->mCanPull;
    // Remembered so that the count of offered places below covers only the markers that this call
    // adds.
    const std::size_t before = mSelectors.size();
    for (const auto& [id, place] : view->mapObjects()) {
        if (!isConnected(place))
            continue;
        if (mLastLoaded <= 0) {
            // A factory's type serves as the number of the good that is loaded there.
            if (place->getObjectType() == ObjectTypes::FACTORY)
                addSelector(place, place->getType(), capacity, true);
        } else if (place->isNeededResource(mLastResId)) {
            // While the boards are planned, the city takes nothing else.
            const bool locked = mCurrentStep == TutorialStepIds::BOARDS_ONLY &&
                                place->getObjectType() == ObjectTypes::CITY && mLastResId == ResourceIDs::WOOD;
            // A locked city still gets its marker, but a disabled one, which onSelectorTapped
            // ignores.
            addSelector(place, mLastResId, -capacity, !locked);
        }
    }
    // Where the lessons offer a single place, it may lie outside the map's view.
    std::vector<Ref<FXElement>> offered;
    std::copy_if(mSelectors.begin() + std::ptrdiff_t(before), mSelectors.end(), std::back_inserter(offered),
                 [](const Ref<FXElement>& selector) { return selector->clickable(); });
    // With several places to choose from, or none, the map stays where the player left it.
    if (offered.size() != 1)
        return;
    const Ref<MapObject> place = offered.front()->data()["mo"].as<MapObject>();
    // Upright, into what the editor's bars and the conductor with his words leave of the view.
    if (const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud(); hud && place && isPortrait())
        hud->bringPlaceIntoView(*place);
    else
        view->centerOnObject(place);
}

// Without an icon layer, or when the layer returns no marker, nothing is recorded, so mSelectors
// holds only markers that exist on the map.
void TutorialTabTrainScheduleDialog::addSelector(const Ref<MapObject>& place, int good, int amount, bool enabled) {
    const Ref<RegionTutorial> view = tutorialMap();
    const Ref<TutorialMapIconLayer> layer = view ? view->iconLayer() : nullptr;
    if (!layer)
        return;
    const Ref<FXElement> selector = layer->addSelector(createElement(SELECTOR), place, good, amount);
    if (!selector)
        return;
    if (!enabled)
        selector->setEnable(false);
    mSelectors.push_back(selector);
    // The marker is captured weakly, so that its own listener does not keep it alive after
    // removeSelectors.
    registerEventListener(selector, TutorialProperties::BUTTON_CLICKED,
                          {this, [this, tapped = Weak<FXElement>(selector)] {
                               if (const Ref<FXElement> shown = tapped.lock())
                                   onSelectorTapped(shown);
                           }});
}

void TutorialTabTrainScheduleDialog::removeSelectors() {
    // The member is emptied before the listeners are released, so a second call finds nothing left
    // to release.
    for (const Ref<FXElement>& selector : std::exchange(mSelectors, {}))
        releaseEventListeners(selector);
    const Ref<RegionTutorial> view = tutorialMap();
    if (const Ref<TutorialMapIconLayer> layer = view && !view->isDisposed() ? view->iconLayer() : nullptr)
        layer->clearSelectors();
}

// The marker carries the whole stop in its data: the place, the good and the signed amount that
// addSelector was given.
void TutorialTabTrainScheduleDialog::onSelectorTapped(const Ref<FXElement>& selector) {
    if (!mTrain || !selector->enabled())
        return;
    updateCurrentStep();
    const Value data = selector->data();
    const Ref<MapObject> place = data["mo"].as<MapObject>();
    const int good = data["resource"].toInt();
    const int amount = data["amount"].toInt();
    mLastLoaded = amount;
    mLastResId = good;
    const Ref<TutorialCore> core = TutorialCore::existing();
    const std::map<int, int> freeWaggons = core->tutorialAccount()->freeWaggons(mTrainID);
    const auto found = freeWaggons.find(good);
    const int free = found == freeWaggons.end() ? 0 : found->second;
    // Only a load needs waggons. If the train pulls 4 and 1 waggon for the good is free, the other
    // 3 are offered and no stop is added yet; an unloading stop goes straight into the list.
    if (amount > 0 && free < mTrain->mCanPull)
        return offerWaggons(place, good, amount, free);
    mSchedule.push_back(stopAt(place, good, amount));
    if (mCurrentStep == TutorialStepIds::WAGGON_CONFIRM)
        TutorialTrainDetails::reportTap("mBtConfirm");
    updateScreen();
}

void TutorialTabTrainScheduleDialog::offerWaggons(const Ref<MapObject>& place, int good, int amount, int free) {
    const Ref<GameOverlayTutorial> hud = TutorialTrainDetails::tutorialHud();
    // Without the HUD no purchase is offered, and updateScreen sets the last amount and good back
    // to those of the last real stop.
    if (!hud)
        return updateScreen();
    // Held weakly, as the place may be gone from the map by the time the player has decided.
    const Weak<MapObject> stopPlace = place;
    const Callback<int> onBought{
        this, [this, stopPlace, good, amount](int bought) { onWaggonsBought(stopPlace.lock(), good, amount, bought); }};
    // Without a purchase the stops stay as they were.
    const int pull = mTrain->mCanPull;
    // Over the editor, which lies above the HUD, and below the conductor.
    FXUI::getInstance()->addChild(
        make<TutorialBuyWaggon>(good, pull - free, free, pull, onBought, Callback<>(), mTrainID));
    TutorialTrainDetails::raiseHint();
    if (mCurrentStep == TutorialStepIds::WAGGON_CONFIRM || mCurrentStep == TutorialStepIds::SECOND_WAGGON_CONFIRM)
        delayCall(TutorialTrainDetails::CONFIRMATION_ARROW_DELAY_MS,
                  {this, [] { TutorialTrainDetails::pointAtConfirmation(); }});
    // No stop has been added, so this brings back the markers from before the tap, behind the
    // purchase window.
    updateScreen();
}

/// The stop comes with its waggons, which the account pays for at the good's price.
void TutorialTabTrainScheduleDialog::onWaggonsBought(const Ref<MapObject>& place, int good, int amount, int bought) {
    const Ref<TutorialCore> core = TutorialCore::existing();
    // The answer comes later, when the editor may be closed or the place gone; then neither money
    // nor waggons change.
    if (isDisposed() || !place || !core || bought <= 0)
        return;
    const int price = core->propertyManager()->getProperty("const_factories", good)["waggonPrice"].toInt();
    // The profile takes changes, not totals: 3 waggons at a price of 200 are sent as -600 money
    // and +3 under the good's number.
    core->tutorialAccount()->updateProfile(
        Value::record({{"money", -price * bought}, {"waggon", Value::record({{std::to_string(good), bought}})}}));
    mSchedule.push_back(stopAt(place, good, amount));
    updateScreen();
}

// Buttons

void TutorialTabTrainScheduleDialog::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOK")) {
        if (mSchedule.empty())
            return;
        // Returns because confirm passes the click on to the base class itself; falling through
        // would pass it on twice.
        return confirm();
    }
    // Taking away an unloading stop leaves the load before it at the end, so the markers ask again
    // where that load should go and "mBtOK" locks.
    if (button.hasName("mBtDeleteStation")) {
        if (!mSchedule.empty())
            mSchedule.pop_back();
        updateScreen();
    } else if (button.hasName("mBtClear")) {
        mSchedule.clear();
        updateScreen();
    } else if (button.hasName("mBtClose")) {
        AbstractTutorialTabTrainSchedule::onButtonClick(button);
        return dispose();
    }
    AbstractTutorialTabTrainSchedule::onButtonClick(button);
}

// The train has to hold the new stops before the schedule page is updated, because the page reads
// them from the train. The editor disposes of itself last, since the steps before still use its
// list and its button.
void TutorialTabTrainScheduleDialog::confirm() {
    showDetails();
    if (mTrain) {
        mTrain->tutorialProperties()->setSchedule(mSchedule);
        mTrain->applySchedule();
    }
    removeSelectors();
    if (const Ref<TutorialTabTrainSchedule> tab = mScheduleTab.lock())
        tab->updateScreen();
    // The lesson that this confirmation answers moves on with the tap, so it is read before.
    updateCurrentStep();
    const bool isGrainLesson = mCurrentStep == TutorialStepIds::GRAIN_HINT;
    const Ref<FXButton> ok = require<FXButton>("mBtOK");
    AbstractTutorialTabTrainSchedule::onButtonClick(*ok);
    const Ref<GameOverlayTutorial> overlay = TutorialTrainDetails::tutorialHud();
    if (isGrainLesson && overlay && overlay->tutorialHint())
        overlay->tutorialHint()->setBubbleHint(containsGrain(mSchedule) ? "IDS_TUTORIAL_136b" : "IDS_TUTORIAL_136c");
    if (const Ref<TutorialCore> core = TutorialCore::existing()) {
        if (core->tutorialSMSWidget())
            core->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_SCHEDULE);
        core->tutorialZarventhalSoundSystem()->playFX(SCHEDULE_SOUND);
    }
    dispose();
}

void TutorialTabTrainScheduleDialog::showDetails() {
    if (const Ref<Screen> details = mScreenContainer.lock(); details && !details->isDisposed())
        details->setVisible(true);
}

// May be called more than once, as both the buttons and the owner of the element can end the
// editor; the guard makes later calls do nothing.
void TutorialTabTrainScheduleDialog::dispose() {
    if (isDisposed())
        return;
    // However the editor ends, the details that it hid come back.
    showDetails();
    if (const Ref<RegionTutorial> view = tutorialMap(); view && !view->isDisposed())
        view->setScheduleMode(false);
    // The HUD is cleared only if it still names this editor, so that one opened since is not
    // forgotten.
    if (const Ref<GameOverlayTutorial> overlay = TutorialTrainDetails::tutorialHud();
        overlay && overlay->trainScheduleDialog() == this)
        overlay->setTrainScheduleDialog(nullptr);
    removeSelectors();
    AbstractTutorialTabTrainSchedule::dispose();
}
