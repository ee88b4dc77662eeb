/*
 * Runs the museum page: it lists the trains in the museum, opens the screens that act on many of
 * them, and brings a single train back into service. Bringing one back goes from reactivate, by
 * way of the city picker if there is a choice, to moveOut and then onMovedOut. mSwitchTrainID
 * carries the train through these steps, since the later ones run from callbacks.
 */
#include "screens/vehicles/VehiclesTabMuseum.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/TrainDetails.h"
#include "screens/utils/SitterRightsHelper.h"
#include "screens/vehicles/TrainListContainer.h"
#include "screens/vehicles/TrainsMultiUpgrades.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/MuseumSlots.h"
#include "screens/vehicles/multi/TrainsMultiMaintenance.h"
#include "screens/vehicles/multi/TrainsMultiMuseum.h"
#include "screens/vehicles/multi/TrainsMultiSell.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

// The cities are gathered once here and serve each later reactivation.
VehiclesTabMuseum::VehiclesTabMuseum(const Ref<Screen>& vehicles, std::string screenFile)
    : AbstractFleetTab(vehicles, std::move(screenFile)), mCityItems(MuseumSlots::connectedCityItems()) {}

VehiclesTabMuseum::~VehiclesTabMuseum() = default;

void VehiclesTabMuseum::onLoadComplete() {
    AbstractFleetTab::onLoadComplete();
    const VehicleListOptions options{.mode = VehicleListProperties::MUSEUM_LIST, .showMuseum = true};
    mVehicleList = make<VehicleList>(this, require<FXListBox>("mLbTrains"), options);
    // The list has already been filled by now, so this listener missed that first event; the call
    // of updateSortButton at the end makes up for it.
    registerEventListener(mVehicleList, VehicleListProperties::SELECTION_CHANGED,
                          {this, &VehiclesTabMuseum::updateSortButton});
    showPremiumBar(core()->accountManager()->hasMtxAccount(PaymentAccountTypes::PLUS));
    // Museum trains do not run, so they take no mechanic, boost or parking.
    for (const char* name : {"mBtMechanic", "mBtBoost", "mBtPark"})
        require(name)->setEnable(false);
    SitterRightsHelper::prepareForSitterMode(require("mBtSell"), SitterRightsHelperData::ACTION_USER_NOT_ALLOWED,
                                             SitterRights::SELL_TRAINS_WAGGONS);
    updateSortButton();
}

// A profile update touches only the money and an account event only the premium bar. Any other
// type refills the list, which also empties its selection, and then refreshes the screens opened
// from here.
void VehiclesTabMuseum::updateScreen(const GameModel& model) {
    if (!mVehicleList || core()->gameOverlay()->isWoPMode())
        return;
    if (model.type == GameModel::UPDATE_PROFILE_DATA) {
        updateMoney(model);
    } else if (model.type == CoreEvents::EVENT_ACCOUNT_BOUGHT || model.type == CoreEvents::EVENT_ACCOUNT_EXPIRED) {
        showPremiumBar(model.object["hasPlusAccount"].toBool());
    } else {
        mVehicleList->fillSortedListbox();
        // A screen that has not finished loading is left out of the refresh.
        if (const auto overlay = shownTrainMulti().as<AbstractTrainsMulti>(); overlay && overlay->screenLoaded())
            overlay->updateScreen();
        if (const Ref<TrainDetails> details = subScreen().as<TrainDetails>())
            details->updateButtons();
    }
    updateSortButton();
}

// Needs mVehicleList. It also runs on each selection event, and as VehicleList stores a new sort
// choice before it refills, the icon read here is already the new one.
void VehiclesTabMuseum::updateSortButton() {
    const Ref<FXElement> sort = require("mBtFilter");
    sort->setEnable(!mVehicleList->trains().empty());
    sort->require("mIcon")->setImage(core()->profileManager()->trainListFilter().icon);
}

void VehiclesTabMuseum::onButtonClick(FXButton& button) {
    // A click that the sitter rules have dealt with goes no further, not even to the base class.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    const Ref<Screen> vehicles = getScreenContainer();
    if (button.hasName("mBtFilter"))
        mVehicleList->openFilterScreen(*vehicles);
    else if (button.hasName("mBtServicing"))
        openTrainMulti(make<TrainsMultiMaintenance>(vehicles, true));
    else if (button.hasName("mBtSell"))
        openTrainMulti(make<TrainsMultiSell>(vehicles, true));
    else if (button.hasName("mBtUpgrades"))
        openTrainMulti(make<TrainsMultiUpgrades>(true));
    else if (button.hasName("mBtMuseum"))
        openTrainMulti(make<TrainsMultiMuseum>(vehicles, VehicleListProperties::MUSEUM_LIST));
    else if (button.hasName("mBtSwitch"))
        reactivate(button.parent()->data().as<Train>()->getID());
    AbstractFleetTab::onButtonClick(button);
}

// The free-slot row is no TrainListContainer, so a tap on it opens nothing. The selection is
// cleared either way, as rows here serve only as buttons.
void VehiclesTabMuseum::onListBoxChange(FXListBox& list) {
    if (const auto row = list.getSelectedRow().as<TrainListContainer>()) {
        const Ref<Screen> vehicles = getScreenContainer();
        addSubScreen(make<TrainDetails>(TrainDetails::STATE_TRAIN_DETAILS, row->getTrain()->getID(), vehicles, true),
                     vehicles);
    }
    list.clearSelection();
}

// Bringing one train back

void VehiclesTabMuseum::reactivate(const std::string& trainID) {
    // Looked up first, so an unknown ID leaves mSwitchTrainID as it was.
    const Ref<Train> train = core()->trainManager()->getTrain(trainID);
    if (!train)
        return;
    // Set before the paths part, because moveOut and onMovedOut read it later. A train that takes
    // 2 slots goes to the swap screen when 1 is free, and on to the choice of a city when 2 are.
    mSwitchTrainID = trainID;
    // Without room in service, other trains make way in the swap.
    if (core()->profileManager()->getTrains() < train->getSlots())
        return openTrainMulti(
            make<TrainsMultiMuseum>(getScreenContainer(), VehicleListProperties::MUSEUM_LIST, trainID));
    if (mCityItems.empty())
        return Popup::showPopup("IDS_MUSEUM_NO_CITY");
    // With a single city there is nothing to ask, and the train moves there at once.
    if (mCityItems.size() > 1)
        return openCityPicker();
    moveOut(mCityItems.front()["ID"].toString());
}

void VehiclesTabMuseum::openCityPicker() {
    // Closes a picker that is still open, so there is never more than one.
    closeCityPicker();
    mCityPicker = make<FilterScreen>();
    mCityPicker->setItems(mCityItems);
    registerEventListener(mCityPicker, FilterScreen::ITEM_IS_CHOSEN, {this, &VehiclesTabMuseum::onCityChosen});
    // Clears the member too when the picker goes away without a choice.
    registerEventListener(mCityPicker, SCREEN_DISPOSED, {this, &VehiclesTabMuseum::closeCityPicker});
    getScreenContainer()->addChild(mCityPicker);
}

void VehiclesTabMuseum::onCityChosen(Event& event) {
    moveOut(event.getParam()["ID"].toString());
}

void VehiclesTabMuseum::closeCityPicker() {
    // The member is emptied and the listeners released before the kill, as SCREEN_DISPOSED would
    // otherwise call this method again from within.
    if (const Ref<FilterScreen> picker = std::exchange(mCityPicker, nullptr)) {
        releaseEventListeners(picker);
        kill(picker);
    }
}

void VehiclesTabMuseum::moveOut(const std::string& location) {
    closeCityPicker();
    addPreloader();
    // The first list is empty because no train goes in; the second names the one that comes out.
    // The preloader is removed at once on failure, but after success it stays until the train has
    // been read back.
    core()->trainManager()->moveToFromMuseum(location, {}, {mSwitchTrainID}, {this, &VehiclesTabMuseum::onMovedOut},
                                             {this, [this] { removePreloader(); }});
}

void VehiclesTabMuseum::onMovedOut() {
    // The update is announced only after the train's new data has arrived, so that listeners do
    // not redraw from the old state.
    const auto onReadBack = [this] {
        core()->dispatchEvent(CoreEvents::GLOBAL_TRAIN_UPDATE);
        removePreloader();
    };
    if (const Ref<Train> train = core()->trainManager()->getTrain(mSwitchTrainID))
        train->updateData({this, onReadBack});
}

// The picker and the list go first, while the page's own elements still exist.
void VehiclesTabMuseum::dispose() {
    closeCityPicker();
    mVehicleList = kill(mVehicleList);
    AbstractFleetTab::dispose();
}
