#include "screens/vehicles/VehiclesTabMuseum.h"

#include "region/trains/Train.h"
#include "screens/train/TrainDetails.h"
#include "screens/vehicles/TrainListContainer.h"
#include "screens/vehicles/VehicleList.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

VehiclesTabMuseum::VehiclesTabMuseum(const Ref<Screen>& vehicles, std::string screenFile)
    : AbstractTab(vehicles, std::move(screenFile)) {}

VehiclesTabMuseum::~VehiclesTabMuseum() = default;

void VehiclesTabMuseum::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // TODO(fleet): the plus account's "mToolBar", and the rows' "mBtSwitch" with the swap for a full fleet.
    const VehicleListOptions options{.mode = VehicleListProperties::MUSEUM_LIST, .showMuseum = true};
    mVehicleList = make<VehicleList>(this, require<FXListBox>("mLbTrains"), options);
    updateSortButton();
}

void VehiclesTabMuseum::showTab(bool show) {
    AbstractTab::showTab(show);
    if (show)
        updateScreen();
}

void VehiclesTabMuseum::updateScreen(const GameModel& model) {
    if (!mVehicleList)
        return;
    const Ref<TrainDetails> details = subScreen().as<TrainDetails>();
    if (model.type == GameModel::UPDATE_PROFILE_DATA) {
        if (details)
            details->updateUI(model);
        return;
    }
    mVehicleList->fillSortedListbox();
    updateSortButton();
    if (details)
        details->updateButtons();
}

void VehiclesTabMuseum::updateSortButton() {
    require("mBtFilter")->setEnable(!mVehicleList->trains().empty());
}

void VehiclesTabMuseum::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter"))
        mVehicleList->openFilterScreen(*getScreenContainer());
    AbstractTab::onButtonClick(button);
}

void VehiclesTabMuseum::onListBoxChange(FXListBox& list) {
    if (const auto row = list.getSelectedRow().as<TrainListContainer>()) {
        const Ref<Screen> vehicles = getScreenContainer();
        addSubScreen(make<TrainDetails>(TrainDetails::STATE_TRAIN_DETAILS, row->getTrain()->getID(), vehicles, true),
                     vehicles);
    }
    list.clearSelection();
}

void VehiclesTabMuseum::dispose() {
    mVehicleList = kill(mVehicleList);
    AbstractTab::dispose();
}
