/*
 * Fills the page of active trains and turns its taps into sub screens, overlays or server calls.
 * Once the screen has loaded, a `VehicleList` holds the rows, and updateScreen refreshes it
 * together with the overlay or details that stand open. Servicing the fleet is a chain: the costs
 * are asked, the dialog takes the gold, the repair is called and its answer is written into the
 * trains. The showroom runs on its own events, hiding the vehicles screen once loaded and showing
 * it again once disposed.
 */
#include "screens/vehicles/VehiclesTabTrains.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/buy/TrainBuy.h"
#include "screens/utils/SitterRightsHelper.h"
#include "screens/vehicles/TrainListContainer.h"
#include "screens/vehicles/TrainsMultiUpgrades.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/TrainsMultiBoost.h"
#include "screens/vehicles/multi/TrainsMultiMaintenance.h"
#include "screens/vehicles/multi/TrainsMultiMechanic.h"
#include "screens/vehicles/multi/TrainsMultiMuseum.h"
#include "screens/vehicles/multi/TrainsMultiPark.h"
#include "screens/vehicles/multi/TrainsMultiSell.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>

VehiclesTabTrains::VehiclesTabTrains(const Ref<Screen>& vehicles, std::string screenFile)
    : AbstractFleetTab(vehicles, std::move(screenFile)) {}

VehiclesTabTrains::~VehiclesTabTrains() = default;

void VehiclesTabTrains::onLoadComplete() {
    AbstractFleetTab::onLoadComplete();
    // While another player is watched, the list is all that is set up here: selection is off, and
    // the bar, the sitter rights and the service button are not touched.
    const bool isOwnFleet = !core()->gameOverlay()->isWoPMode();
    mVehicleList =
        make<VehicleList>(this, require<FXListBox>("mLbTrains"), VehicleListOptions{.allowSelection = isOwnFleet});
    if (!isOwnFleet)
        return;
    showPremiumBar(core()->accountManager()->hasMtxAccount(PaymentAccountTypes::PLUS));
    SitterRightsHelper::prepareForSitterMode(require("mBtSell"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::SELL_TRAINS_WAGGONS);
    SitterRightsHelper::prepareForSitterMode(require("mBtPark"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::CHANGE_ROADMAPS);
    require("mBtServiceAllTrains.mValue")
        ->setText(Locale::number(MtxActionManager::getActionCosts(MtxActions::TRAIN_MAINTENANCE_ALL)));
    updateServiceButton();
}

void VehiclesTabTrains::updateScreen(const GameModel& model) {
    // Updates that arrive before onLoadComplete has made the list are dropped.
    if (!mVehicleList || core()->gameOverlay()->isWoPMode())
        return;
    // Profile data touches only the money and an open showroom; the rows are not filled again for
    // it. A showroom still loading or already closing is passed over.
    if (model.type == GameModel::UPDATE_PROFILE_DATA) {
        if (mBuyTrain && mBuyTrain->screenLoaded() && !mBuyTrain->isClosing())
            mBuyTrain->updateUI(model);
        return updateMoney(model);
    }
    if (model.type == CoreEvents::EVENT_ACCOUNT_BOUGHT || model.type == CoreEvents::EVENT_ACCOUNT_EXPIRED)
        return showPremiumBar(model.object["hasPlusAccount"].toBool());
    // Any other model, the default one included, refills the rows. This comes before
    // updateServiceButton, which judges wear by the trains that the list holds.
    mVehicleList->fillSortedListbox();
    const Ref<AbstractTrainsMulti> overlay = shownTrainMulti().as<AbstractTrainsMulti>();
    if (model.type == CoreEvents::GLOBAL_TRAIN_UPDATE && overlay && overlay->screenLoaded())
        overlay->updateScreen();
    updateServiceButton();
    if (const Ref<TrainDetails> details = subScreen().as<TrainDetails>())
        details->updateButtons();
}

void VehiclesTabTrains::onButtonClick(FXButton& button) {
    // A click that the sitter helper takes goes no further: neither the actions below nor the base
    // class see it.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    const Ref<Screen> vehicles = getScreenContainer();
    if (button.hasName("BtBuyEngine"))
        openTrainBuy();
    else if (button.hasName("mBtServicing"))
        openTrainMulti(make<TrainsMultiMaintenance>(vehicles));
    else if (button.hasName("mBtSell"))
        openTrainMulti(make<TrainsMultiSell>(vehicles));
    else if (button.hasName("mBtMechanic"))
        openTrainMulti(make<TrainsMultiMechanic>(vehicles));
    else if (button.hasName("mBtBoost"))
        openTrainMulti(make<TrainsMultiBoost>(vehicles));
    else if (button.hasName("mBtPark"))
        openTrainMulti(make<TrainsMultiPark>(vehicles));
    else if (button.hasName("mBtUpgrades"))
        openTrainMulti(make<TrainsMultiUpgrades>(false));
    else if (button.hasName("mBtMuseum"))
        openTrainMulti(make<TrainsMultiMuseum>(vehicles));
    else if (button.hasName("mBtFilter"))
        mVehicleList->openFilterScreen(*getScreenContainer());
    else if (button.hasName("mBtServiceAllTrains"))
        askToServiceAll();
    AbstractFleetTab::onButtonClick(button);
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
    // One worn train is enough. With an empty list any_of yields false, so the button is disabled.
    require("mBtServiceAllTrains")->setEnable(std::ranges::any_of(mVehicleList->trains(), isWorn));
}

// Asks for the cost of each train by its id; the dialog opens only with the answer, in
// onRepairCosts.
void VehiclesTabTrains::askToServiceAll() {
    Value ids = Value::list();
    // The servers refuse the whole question for one id they no longer know.
    for (const Ref<Train>& train : core()->trainManager()->getTrains()) {
        if (!train->isBeingSold())
            ids.push(train->getID());
    }
    serverCall("Train", "getRepairCosts", {ids}, {this, &VehiclesTabTrains::onRepairCosts});
}

// The answer is read by train id and summed over the fleet: entries of 300 and 450 put 750 into
// the dialog. Its confirmation leads on to serviceAll.
void VehiclesTabTrains::onRepairCosts(const DataObject& answer) {
    MTXData data;
    for (const Ref<Train>& train : core()->trainManager()->getTrains())
        data.costs += answer.value[train->getID()].toInt();
    MTXDialog::showMTXPopup(MtxActions::TRAIN_MAINTENANCE_ALL, {this, &VehiclesTabTrains::serviceAll}, {}, data, false,
                            true);
}

// The gold travels in the closure, since onAllServiced reports it only once the repair has been
// answered.
void VehiclesTabTrains::serviceAll(int gold) {
    serverCall("Train", "repairAll", {},
               {this, [this, gold](const DataObject& answer) { onAllServiced(answer.value, gold); }});
}

void VehiclesTabTrains::onAllServiced(const Value& result, int gold) {
    core()->trackPurchase(TrackingEvents::GOLD_TRAIN_MAINTENANCE_ALL, gold);
    core()->profileManager()->update();
    // Each record goes into the train it names, and one whose id the train manager does not find
    // is skipped. This precedes updateScreen below, so that the rows and the service button read
    // the new condition.
    for (const Value& record : result["TrainInfo"].items()) {
        if (const Ref<Train> train = core()->trainManager()->getTrain(record["Id"].toString()))
            train->setData(record);
    }
    core()->zarventhalSoundSystem()->playFX("repair");
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
    // With this type an open overlay of train actions is refreshed too, which a default model
    // would not do.
    updateScreen({CoreEvents::GLOBAL_TRAIN_UPDATE});
}

// The showroom

void VehiclesTabTrains::openTrainBuy() {
    // mBuyTrain is set from the first tap until the showroom is disposed, so further taps while it
    // loads open no second one.
    if (mBuyTrain)
        return;
    mBuyTrain = make<TrainBuy>();
    registerEventListener(mBuyTrain, SCREEN_LOADED, {this, &VehiclesTabTrains::onTrainBuyLoaded});
    registerEventListener(mBuyTrain, SCREEN_DISPOSED, {this, &VehiclesTabTrains::onTrainBuyDisposed});
}

// The vehicles screen stays visible while the showroom loads and gives way only here.
void VehiclesTabTrains::onTrainBuyLoaded() {
    getScreenContainer()->setVisible(false);
    FXUI::getInstance()->addChild(mBuyTrain);
}

void VehiclesTabTrains::onTrainBuyDisposed() {
    // Emptying the member is what lets openTrainBuy make a showroom again.
    releaseEventListeners(std::exchange(mBuyTrain, nullptr));
    getScreenContainer()->setVisible(true);
}

void VehiclesTabTrains::dispose() {
    mVehicleList = kill(mVehicleList);
    // The listeners go before the kill, so that SCREEN_DISPOSED does not reach onTrainBuyDisposed,
    // which would show the vehicles screen again.
    if (const Ref<TrainBuy> showroom = std::exchange(mBuyTrain, nullptr)) {
        releaseEventListeners(showroom);
        kill(showroom);
    }
    AbstractFleetTab::dispose();
}
