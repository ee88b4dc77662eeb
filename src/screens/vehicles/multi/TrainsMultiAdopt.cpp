/*
 * Prices the waggons that a selection lacks for a schedule, buys them, and then reschedules the
 * trains one at a time. A run goes from adopt() through the purchase to adoptNext(), whose answer
 * reloads that train and leads back to adoptNext() until the list is done. mIsRunning is set for
 * the whole run: it blocks a second start and keeps money updates from repricing. A refusal or a
 * failed request clears it and leaves the overlay open.
 */
#include "screens/vehicles/multi/TrainsMultiAdopt.h"

#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainSchedule.h"
#include "manager/train/WaggonManager.h"
#include "region/Region2D.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/utils/SitterRightsHelper.h"
#include "screens/vehicles/VehicleList.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <limits>

namespace {

int waggonPrice(int good) {
    return core()->propertyManager()->getProperty("const_factories", good)["waggonPrice"].toInt();
}

// The passenger figure is the largest 32-bit number, returned in 64 bits so that the adopters' own
// waggons can be added without overflow.
std::int64_t freeWaggons(int good) {
    // Passenger cars are never short.
    if (good == ResourceIDs::PASSENGERS)
        return std::numeric_limits<std::int32_t>::max();
    return core()->waggonManager()->getFreeWaggonAmount(good);
}

// Keeps one entry per scheduled load and does not merge equal goods, since missingWaggons() weighs
// each load by itself.
std::vector<SelectionRules::Waggons> loadsOf(const Train& train) {
    std::vector<SelectionRules::Waggons> loads;
    for (const Train::ScheduledLoad& load : train.getWaggonsBySchedule())
        loads.push_back({load.resourceID, load.value});
    return loads;
}

} // namespace

// The source alone decides the mode. With one, the rows stay empty and adoptNext() reads the
// source's schedule instead.
TrainsMultiAdopt::TrainsMultiAdopt(const Ref<Screen>& screenContainer, const Ref<Train>& source, ScheduleRows rows)
    : AbstractTrainsMulti(screenContainer, source ? VehicleListProperties::MULTI_SCHEDULE
                                                  : VehicleListProperties::MULTI_PASSENGER_ADOPT),
      mSource(source), mRows(source ? ScheduleRows{} : std::move(rows)) {
    loadXML(sharedLayout("TrainScheduleMulti"));
}

TrainsMultiAdopt::~TrainsMultiAdopt() = default;

void TrainsMultiAdopt::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    SitterRightsHelper::prepareForSitterMode(confirmButton(), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::CHANGE_ROADMAPS);
    if (!mSource)
        require("mTextTitle")->setText("IDS_MULTI_RUN_CONNECTION");
    updateHintBox(false);
    updateButtons(core()->profileManager()->getMoney());
}

void TrainsMultiAdopt::updateVehicleList() {
    setVehicleList(make<VehicleList>(this, trainList(), VehicleListOptions{.mode = mode(), .adoptFromTrain = mSource}));
}

void TrainsMultiAdopt::onSelectionChanged() {
    updateButtons(core()->profileManager()->getMoney());
    AbstractTrainsMulti::onSelectionChanged();
}

void TrainsMultiAdopt::updateUI(const GameModel& model) {
    // Repricing during a run would clear the needed waggons and could enable the confirm button
    // again.
    if (model.type == GameModel::UPDATE_PROFILE_DATA && isOpen() && !mIsRunning)
        updateButtons(moneyOf(model));
}

void TrainsMultiAdopt::updateButtons(int money) {
    if (mSource)
        return updateSourceButtons(money);
    // Without a source nothing is priced, so any selection will do.
    confirmButton()->setEnable(!selectedTrains().empty());
    updateHintBox(listedTrains().empty(), "IDS_ERROR_NO_PASSENGERS_TRAINS");
}

void TrainsMultiAdopt::updateSourceButtons(int money) {
    const Ref<FXButton> confirm = confirmButton();
    confirm->setText("IDS_ADOPT");
    updateHintBox(false);
    // Cleared before the early return, so that an empty selection leaves no old order or price
    // behind.
    mWaggonsNeeded.clear();
    mPrice = 0;
    if (selectedTrains().empty())
        return confirm->setEnable(false);

    std::vector<SelectionRules::Adopter> adopters;
    for (const Ref<Train>& train : selectedTrains()) {
        // A train counts if it is at most one era behind the source. For a source of era 3, era 2
        // counts, while era 1 adds neither capacity nor waggons of its own.
        if (train->getEra() >= mSource->getEra() - 1)
            adopters.push_back({train->trainUpgrade()->maxNumWaggons(), loadsOf(*train)});
    }
    const std::vector<SelectionRules::Waggons> loads = loadsOf(*mSource);
    std::map<int, std::int64_t> free;
    for (const SelectionRules::Waggons& load : loads)
        free[load.good] = freeWaggons(load.good);
    mWaggonsNeeded = SelectionRules::missingWaggons(loads, adopters, free);
    // 4 missing waggons at 500 and 2 at 300 come to 2600. The product is taken in 64 bits.
    for (const SelectionRules::Waggons& missing : mWaggonsNeeded)
        mPrice += std::int64_t{waggonPrice(missing.good)} * missing.amount;

    confirm->setEnable(true);
    // A price equal to the money can still be paid. Too little money disables the button again,
    // while a payable price only changes its text.
    if (mPrice > money) {
        updateHintBox(true, "IDS_ERROR_CODE_28");
        confirm->setEnable(false);
    } else if (!mWaggonsNeeded.empty()) {
        updateHintBox(true, "IDS_HINT_SCHEDULE_WAGGONS", {Locale::currency(double(mPrice))});
        confirm->setText(Locale::translate("IDS_BUY_VALUE", {Locale::currency(double(mPrice))}));
    }
}

void TrainsMultiAdopt::onButtonClick(FXButton& button) {
    // The sitter check sees the click first; if it handles it, neither the run nor the base's
    // buttons react.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtConfirm"))
        adopt();
    AbstractTrainsMulti::onButtonClick(button);
}

// The run

void TrainsMultiAdopt::adopt() {
    if (mIsRunning)
        return;
    // What is needed is counted afresh: a run that failed may have bought some of it already.
    updateButtons(core()->profileManager()->getMoney());
    // updateButtons() has just set the button by the current money, so its state tells whether the
    // run can be paid for.
    if (selectedTrains().empty() || !confirmButton()->enabled())
        return;
    mTrainsToAdopt.clear();
    // A copy, so that later changes of the selection do not touch the run. The source already has
    // the schedule and is left out.
    std::ranges::copy_if(selectedTrains(), std::back_inserter(mTrainsToAdopt),
                         [this](const Ref<Train>& train) { return train != mSource; });
    if (mTrainsToAdopt.empty())
        return;
    mAdoptedCount = 0;
    mIsRunning = true;
    addPreloader();

    // A single passenger train among those to adopt is enough to skip the purchase.
    const bool carriesPassengers = std::ranges::any_of(mTrainsToAdopt, &Train::isPassengerTrain);
    if (carriesPassengers || mWaggonsNeeded.empty())
        return adoptNext();
    std::vector<WaggonManager::Order> orders;
    for (const SelectionRules::Waggons& missing : mWaggonsNeeded)
        orders.push_back({missing.good, int(missing.amount)});
    // The first train is rescheduled only once the purchase has succeeded.
    core()->waggonManager()->buyWaggons(orders, {this, &TrainsMultiAdopt::adoptNext},
                                        {this, &TrainsMultiAdopt::onRunFailed});
}

void TrainsMultiAdopt::adoptNext() {
    // The count of finished trains is also the index of the next one. adopt() rules out an empty
    // list, and onScheduleAdopted() checks the end.
    const Ref<Train> train = mTrainsToAdopt[mAdoptedCount];
    const int waggons = train->trainUpgrade()->maxNumWaggons();
    kill(mSchedule);
    mSchedule = make<TrainSchedule>(train->getID());
    // Emptied first, so that the entries added below make up the whole schedule.
    mSchedule->clear();
    const Ref<Region2D> map = core()->region2D();
    for (const ScheduleRow& row : mSource ? mSource->trainProperties()->schedule() : mRows) {
        if (row.resources.empty())
            continue;
        const Ref<MapObject> place = map->getMapObject(row.targetPosition);
        // A stop whose place is not found on the map is dropped, and the others still apply.
        if (!place)
            continue;
        for (const auto& [good, transfer] : row.resources) {
            // Only the sign of the source's amounts matters; the quantity is this train's full
            // waggon count. Where the source loads 5, a train with 12 waggons gets 12, and -12
            // where it unloads.
            if (transfer.load > 0)
                mSchedule->addEntry(place, good, waggons);
            if (transfer.unload > 0)
                mSchedule->addEntry(place, good, -waggons);
        }
    }
    mSchedule->apply({this, &TrainsMultiAdopt::onSuccess}, {this, &TrainsMultiAdopt::onRunFailed}, train);
}

void TrainsMultiAdopt::onSuccess(int answer, const Ref<Train>& train) {
    // The request went through but the schedule was refused. The run stops here: trains already
    // done keep their new schedule, and the rest are not tried.
    if (!ScheduleAnswer::isAccepted(answer)) {
        mIsRunning = false;
        removePreloader();
        Popup::showPopup(ScheduleAnswer::refusalText(answer));
        updateVehicleList();
        return;
    }
    if (mSource)
        core()->zarventhalSoundSystem()->playFX(mSource->getEra() == 0 ? "fahrplan_dampf" : "fahrplan_diesel");
    // The next train waits until this one's data is reloaded.
    train->updateData({this, &TrainsMultiAdopt::onScheduleAdopted});
}

void TrainsMultiAdopt::onScheduleAdopted() {
    // With 3 trains, counts 1 and 2 start the next one, and 3 ends the run and closes the overlay.
    if (++mAdoptedCount < mTrainsToAdopt.size())
        return adoptNext();
    mIsRunning = false;
    onUpdateSuccess();
}

void TrainsMultiAdopt::onRunFailed() {
    // Released before onFail(), so that the player can confirm again from the overlay, which stays
    // open.
    mIsRunning = false;
    onFail();
}

void TrainsMultiAdopt::dispose() {
    // Ends the schedule still in hand and lets go of the trains before the base closes.
    mSchedule = kill(mSchedule);
    mSource = nullptr;
    mTrainsToAdopt.clear();
    AbstractTrainsMulti::dispose();
}
