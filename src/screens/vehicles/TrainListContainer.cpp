/*
 * Shows one train as a row of a vehicle list: name, condition, picture, a value that depends on
 * the list's mode, and badges for what the train is doing. Each UPDATE_EVENT of the train runs
 * updateData(), which fills the whole row anew. The badge methods also decide whether the pie
 * runs, and update() then moves it frame by frame from the train's leg or its remaining hold. When
 * a hold runs out, update() itself calls updateData(). The centre callback leaves the row and
 * works on the map and the active screen.
 */
#include "screens/vehicles/TrainListContainer.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainUtils.h"
#include "region/Region2D.h"
#include "region/trains/Train.h"
#include "region/trains/TrainClock.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/care/TrainContextMenu.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"

#include <cmath>

namespace {

constexpr const char* CHANGING_ICON = "Icons/IcoChanging-48";

} // namespace

TrainListContainer::TrainListContainer(const FXScreen& host, const Ref<Train>& train, VehicleListProperties::Mode mode)
    : TrainRowView(host, Value(train)), mTrain(train), mMode(mode) {
    mIndicatorProgress = require<FXProgressBar>("mBarLoading");
    mBoostIcon = require("mIcoBoost");
    mMechanicIcon = require("mIcoMechanic");
    // This has to come before updateData(), which may start the pie again.
    setPieRunning(false);
    registerEventListener(train, Train::UPDATE_EVENT, {this, &TrainListContainer::updateData});
    onCenter({this, &TrainListContainer::onTrainCenter});
    updateData();
}

TrainListContainer::~TrainListContainer() = default;

void TrainListContainer::updateData() {
    const int condition = mTrain->trainProperties()->reliability();
    const bool hasMechanic = mTrain->mechanic()->hasMechanic();
    // A mechanic's bar replaces the colour that the condition would give.
    showCondition(condition, hasMechanic ? std::string_view("SpriteUIMeterStandardMTX")
                                         : TrainUtils::getReliabilityColor(condition));
    showName(mTrain->trainProperties()->nameWithPosition());
    showPicture(mTrain->getIconName());
    mBoostIcon->setVisible(mTrain->boost()->hasSpeedBoost());
    mMechanicIcon->setVisible(hasMechanic);
    showValue();
    showBadges();
}

void TrainListContainer::showValue() {
    const TrainProperties& properties = *mTrain->trainProperties();
    switch (mMode) {
    case VehicleListProperties::MULTI_MAINTENANCE:
        // A train in full condition cannot be chosen for maintenance.
        require("mChkTrain")->setEnable(properties.reliability() < VehicleListProperties::FULL_CONDITION);
        mProfitLabel->setText("IDS_MULTI_LABEL_SERVICE");
        return mProfit->setText(Locale::currency(mTrain->calcServiceCosts()));
    case VehicleListProperties::MULTI_SELL:
        mProfitLabel->setText("IDS_MULTI_LABEL_SALE");
        return mProfit->setText(Locale::currency(properties.trainSellPrice()));
    case VehicleListProperties::MULTI_BOOST:
        mProfitLabel->setText("IDS_MULTI_LABEL_TIME_LEFT");
        return showCountDown(mTrain->boost()->remainingSpeedBoost());
    case VehicleListProperties::MULTI_MECHANIC:
        mProfitLabel->setText("IDS_MULTI_LABEL_TIME_LEFT");
        return showCountDown(mTrain->mechanic()->remainingMechanic());
    default:
        return mProfit->setText(Locale::currency(properties.revenueLastHour()));
    }
}

// Hides the value and its label when no time is left, which includes a negative number of seconds.
void TrainListContainer::showCountDown(double seconds) {
    mProfit->setVisible(seconds > 0);
    mProfitLabel->setVisible(seconds > 0);
    // updateData() comes here on each change of the train, so the old countdown has to end first;
    // otherwise two of them would write to the same label.
    mCountDown = kill(mCountDown);
    if (seconds > 0)
        mCountDown = make<CountDown>(seconds, mProfit);
}

// The badges

void TrainListContainer::showBadges() {
    // The badges are cleared first, because the branches below fill different slots and a leftover
    // would stay visible. Their order matters: being in the museum goes before the hold, and the
    // hold before normal running.
    hideBadges();
    if (mTrain->isInMuseum())
        return showSign(ALERT_CIRCLE, "Shapes/ShpHeadquarters");
    if (mTrain->getRemainingMuseumTime() > 0) {
        // Held after leaving the museum: the pie empties as the hold runs out.
        setPieRunning(true);
        return mTrain->isSleeping() ? showSign(ALERT_CIRCLE, SLEEPING_ICON) : showHeldBadges();
    }
    showRunningBadges();
}

// Chooses between a train that is still on its way into a new schedule and one that runs its loop.
// The last row of the lead-in, and in it the last good, decide.
void TrainListContainer::showRunningBadges() {
    const ScheduleRows& leadIn = mTrain->scheduleToCircle();
    if (!leadIn.empty() && !leadIn.back().resources.empty()) {
        const auto& [good, transfer] = *leadIn.back().resources.rbegin();
        // Still emptying its waggons before the new loop: a running pie goes on with the way to the next stop.
        if (good != 0 && transfer.unload != 0) {
            // Both returns in this branch leave the pie as it was: one that is running goes on,
            // one that is stopped is not started.
            if (mTrain->isSleeping())
                return showSign(ALERT_CIRCLE, SLEEPING_ICON);
            showSign(PLAIN_CIRCLE, CHANGING_ICON);
            return showGood(SECOND_BADGE, good, transfer.unload);
        }
    }
    // Without goods left to unload from the lead-in there is nothing for the pie to show.
    setPieRunning(false);
    if (mTrain->isSleeping())
        return showSign(ALERT_CIRCLE, SLEEPING_ICON);
    const GoodAmounts& loads = mTrain->trainProperties()->scheduleSum();
    // One good fills the first badge alone. Of three goods the first and the last entry are shown
    // and the middle one is not. The sum must have at least one entry.
    showGood(FIRST_BADGE, loads.begin()->first, loads.begin()->second);
    if (loads.size() > 1)
        showGood(SECOND_BADGE, loads.rbegin()->first, loads.rbegin()->second);
}

// Shows the last entry of the schedule's sum beside the changing sign. That entry must exist, as
// it is read without a test.
void TrainListContainer::showHeldBadges() {
    const auto& [good, waggons] = *mTrain->trainProperties()->scheduleSum().rbegin();
    showSign(PLAIN_CIRCLE, CHANGING_ICON);
    showGood(SECOND_BADGE, good, waggons);
}

void TrainListContainer::showGood(BadgeSlot slot, int good, int waggons) {
    // The text is waggons used over the most the train can pull: 3 of 8 reads "3/8". The class
    // name is needed in the call, because this method hides the base's method of the same name.
    TrainRowView::showGood(slot, good,
                           std::to_string(waggons) + "/" + std::to_string(mTrain->trainUpgrade()->maxNumWaggons()));
}

// Keeps the flag that update() tests and the visibility of the bar in step, so change them just
// through here while the row is alive.
void TrainListContainer::setPieRunning(bool isRunning) {
    mUpdateIndicatorProgress = isRunning;
    mIndicatorProgress->setVisible(isRunning);
}

void TrainListContainer::update(double delta) {
    FXElement::update(delta);
    // A row that cannot be seen, as under a train's own screen, picks its pie up again in the frame it shows: the
    // list is laid out whole then.
    if (!mUpdateIndicatorProgress || !getAbsoluteVisibility())
        return;
    // A lead-in has precedence over a hold: as long as it has rows, the pie follows the current
    // leg.
    if (!mTrain->scheduleToCircle().empty()) {
        const TrainNavigation& leg = *mTrain->trainNavigation();
        const double end = leg.arrivalTime() + std::abs(leg.startTime());
        mIndicatorProgress->setMax(end);
        // Progress is the maximum less the seconds to arrival, so the pie is full on arrival. With
        // an arrival at 100, a start of -20 and the time at 60, the maximum is 120 and the
        // progress 80.
        mIndicatorProgress->setProgress(end - (leg.arrivalTime() - nowSeconds()));
        return;
    }
    const double held = mTrain->getRemainingMuseumTime();
    // The hold is over, so the whole row is filled anew. For a train outside the museum this also
    // stops the pie, because the lead-in is empty at this point.
    if (held <= 0)
        return updateData();
    mIndicatorProgress->setMax(Train::CONST_MUSEUM_TIME);
    mIndicatorProgress->setProgress(held);
}

void TrainListContainer::onTrainCenter() {
    // The train is looked up again by its ID, and nothing happens if the manager no longer has it.
    const Ref<Train> train = core()->trainManager()->getTrain(mTrain->getID());
    if (!train)
        return;
    const TrainNavigation& leg = *train->trainNavigation();
    // Both the next stop and the next visible location must be set for the map to centre on the
    // train itself; otherwise it centres on the last stop.
    const bool isOnLeg = leg.nextStop() != NIL_GUID && leg.nextVisibleLocation() != NIL_GUID;
    const Ref<Region2D> map = core()->region2D();
    map->centerOnObject(isOnLeg ? Ref<MapObject>(train) : map->getMapObject(leg.lastStop()), false, true, false);

    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // The context menu needs an active screen to hang on; without one the map is still centred.
    if (const Ref<Screen> screen = hud->activeScreen().as<Screen>(); screen && !hud->isWoPMode())
        screen->addSubScreen(make<TrainContextMenu>(train->getID()), screen, false);
}

void TrainListContainer::dispose() {
    // The countdown writes to the row's value label, so it ends before the base class disposes of
    // the row.
    mCountDown = kill(mCountDown);
    // With the flag down, update() returns before it reaches the bar and the train, which are null
    // from here on.
    mUpdateIndicatorProgress = false;
    mIndicatorProgress = nullptr;
    mBoostIcon = mMechanicIcon = nullptr;
    mTrain = nullptr;
    TrainRowView::dispose();
}
