#include "screens/vehicles/VehiclesTabTrains.h"

#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSData.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/buy/TrainBuy.h"
#include "screens/vehicles/TrainListContainer.h"
#include "screens/vehicles/VehicleList.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

VehiclesTabTrains::VehiclesTabTrains(const Ref<Screen>& vehicles, std::string screenFile)
    : AbstractTab(vehicles, std::move(screenFile)) {}

VehiclesTabTrains::~VehiclesTabTrains() = default;

void VehiclesTabTrains::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const bool isOwnFleet = !core()->gameOverlay()->isWoPMode();
    mVehicleList =
        make<VehicleList>(this, require<FXListBox>("mLbTrains"), VehicleListOptions{.allowSelection = isOwnFleet});
    if (!isOwnFleet)
        return;
    // TODO(fleet): the plus account's "mToolBar", whose buttons open the actions on a selection of trains.
    require("mBtServiceAllTrains.mValue")
        ->setText(std::to_string(MtxActionManager::getActionCosts(MtxActions::TRAIN_MAINTENANCE_ALL)));
    updateServiceButton();
}

void VehiclesTabTrains::showTab(bool show) {
    AbstractTab::showTab(show);
    if (show)
        updateScreen();
}

void VehiclesTabTrains::updateScreen(const GameModel& model) {
    if (!mVehicleList || core()->gameOverlay()->isWoPMode())
        return;
    const Ref<TrainDetails> details = subScreen().as<TrainDetails>();
    if (model.type == GameModel::UPDATE_PROFILE_DATA) {
        if (mBuyTrain && mBuyTrain->screenLoaded() && !mBuyTrain->isClosing())
            mBuyTrain->updateUI(model);
        if (details)
            details->updateUI(model);
        return;
    }
    mVehicleList->fillSortedListbox();
    updateServiceButton();
    if (details)
        details->updateButtons();
}

void VehiclesTabTrains::onButtonClick(FXButton& button) {
    if (button.hasName("BtBuyEngine"))
        openTrainBuy();
    else if (button.hasName("mBtFilter"))
        mVehicleList->openFilterScreen(*getScreenContainer());
    else if (button.hasName("mBtServiceAllTrains"))
        askToServiceAll();
    AbstractTab::onButtonClick(button);
}

void VehiclesTabTrains::onListBoxChange(FXListBox& list) {
    const Ref<FXElement> row = list.getSelectedRow();
    if (const auto trainRow = row.as<TrainListContainer>()) {
        const Ref<Screen> vehicles = getScreenContainer();
        const auto details =
            make<TrainDetails>(TrainDetails::STATE_TRAIN_DETAILS, trainRow->getTrain()->getID(), vehicles);
        addSubScreen(details, vehicles);
    } else if (row && row->hasName(VehicleList::FREE_SLOT_ROW)) {
        openTrainBuy();
    }
    list.clearSelection();
}

// Servicing the fleet

void VehiclesTabTrains::updateServiceButton() {
    const auto isWorn = [](const Ref<Train>& train) {
        return train->trainProperties()->reliability() < VehicleListProperties::FULL_CONDITION;
    };
    require("mBtServiceAllTrains")->setEnable(std::ranges::any_of(mVehicleList->trains(), isWorn));
}

void VehiclesTabTrains::askToServiceAll() {
    Value ids = Value::list();
    for (const Ref<Train>& train : core()->trainManager()->getTrains())
        ids.push(train->getID());
    serverCall("Train", "getRepairCosts", {ids}, {this, &VehiclesTabTrains::onRepairCosts});
}

void VehiclesTabTrains::onRepairCosts(const DataObject& answer) {
    MTXData data;
    for (const Ref<Train>& train : core()->trainManager()->getTrains())
        data.costs += answer.value[train->getID()].toInt();
    MTXDialog::showMTXPopup(MtxActions::TRAIN_MAINTENANCE_ALL, {this, &VehiclesTabTrains::serviceAll}, {}, data, false,
                            true);
}

void VehiclesTabTrains::serviceAll(int gold) {
    serverCall("Train", "repairAll", {},
               {this, [this, gold](const DataObject& answer) { onAllServiced(answer.value, gold); }});
}

void VehiclesTabTrains::onAllServiced(const Value& result, int gold) {
    core()->trackPurchase(TrackingEvents::GOLD_TRAIN_MAINTENANCE_ALL, gold);
    core()->profileManager()->update();
    for (const Value& record : result["TrainInfo"].items()) {
        if (const Ref<Train> train = core()->trainManager()->getTrain(record["Id"].toString()))
            train->setData(record);
    }
    core()->zarventhalSoundSystem()->playFX("repair");
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_TRAINS_SERVICED);
    updateScreen({CoreEvents::GLOBAL_TRAIN_UPDATE});
}

// The showroom

void VehiclesTabTrains::openTrainBuy() {
    if (mBuyTrain)
        return;
    mBuyTrain = make<TrainBuy>();
    registerEventListener(mBuyTrain, SCREEN_LOADED, {this, &VehiclesTabTrains::onTrainBuyLoaded});
    registerEventListener(mBuyTrain, SCREEN_DISPOSED, {this, &VehiclesTabTrains::onTrainBuyDisposed});
}

void VehiclesTabTrains::onTrainBuyLoaded() {
    getScreenContainer()->setVisible(false);
    FXUI::getInstance()->addChild(mBuyTrain);
}

void VehiclesTabTrains::onTrainBuyDisposed() {
    releaseEventListeners(std::exchange(mBuyTrain, nullptr));
    getScreenContainer()->setVisible(true);
}

void VehiclesTabTrains::dispose() {
    mVehicleList = kill(mVehicleList);
    if (const Ref<TrainBuy> showroom = std::exchange(mBuyTrain, nullptr)) {
        releaseEventListeners(showroom);
        kill(showroom);
    }
    AbstractTab::dispose();
}
