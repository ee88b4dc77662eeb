/*
 * Works out how many slots a museum move still lacks, lets the player fill the gap with trains
 * going the other way, and sends both groups in one request. The mode decides the direction, the
 * texts and the order of the two id lists. The selection drives the hint, the button and the slot
 * display through missingSlots(). After the move the fleet is reloaded first, and only then does
 * the overlay close.
 */
#include "screens/vehicles/multi/TrainMultiMuseumSwap.h"

#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/MuseumSlots.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>

TrainMultiMuseumSwap::TrainMultiMuseumSwap(const Ref<Screen>& screenContainer, std::vector<std::string> firstTrains,
                                           std::string location, VehicleListProperties::Mode mode)
    : AbstractTrainsMulti(screenContainer, mode, mode == VehicleListProperties::MUSEUM_LIST),
      mFirstTrains(std::move(firstTrains)), mLocation(std::move(location)),
      mFreeSlots(MuseumSlots::freeSlots(listsMuseum())), mCityItems(MuseumSlots::connectedCityItems()) {
    for (const std::string& id : mFirstTrains) {
        // An id without a train adds no slots.
        if (const Ref<Train> train = core()->trainManager()->getTrain(id))
            mFirstSlots += train->getSlots();
    }
    loadXML(sharedLayout("TrainMuseumMulti2"));
}

TrainMultiMuseumSwap::~TrainMultiMuseumSwap() = default;

void TrainMultiMuseumSwap::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    require("mTextLabelSlots")->setText(listsMuseum() ? "IDS_MUSEUM_FREE_SLOTS" : "IDS_TRAIN_LIST_FREE_SLOTS");
    confirmButton()->setText(listsMuseum() ? "IDS_REACTIVATE" : "IDS_MOVE_TO_MUSEUM");
    // Sets the hint, button and slot count for the empty selection, before the player has tapped
    // anything.
    onSelectionChanged();
    // With nobody to exchange, the first choice goes as it is, to the city chosen for it.
    if (listedTrains().empty())
        moveTo(mLocation);
}

// Replaces the base's list to pass its own options. The sort sets the order from which
// autoSelect() first takes its trains.
void TrainMultiMuseumSwap::updateVehicleList() {
    const VehicleListOptions options{.mode = mode(), .showMuseum = listsMuseum(), .hideBonus = true};
    setVehicleList(make<VehicleList>(this, trainList(), options));
    vehicleList()->sortTrainList(VehicleListProperties::FILTER_TRAIN_AGE);
}

int TrainMultiMuseumSwap::missingSlots() const {
    // If the first choice takes 6 slots, 2 were free and the selection frees 3, then 1 is missing.
    // Zero or less means that the swap fits.
    return mFirstSlots - mFreeSlots - getCurrentSelectedSlotsCount();
}

void TrainMultiMuseumSwap::onSelectionChanged() {
    const int missing = missingSlots();
    updateHintBox(missing > 0, listsMuseum() ? "IDS_ERROR_MUSEUM_4" : "IDS_ERROR_MUSEUM_2", {missing});
    confirmButton()->setEnable(missing <= 0);
    showSlots();
    AbstractTrainsMulti::onSelectionChanged();
}

/// What the side that lacks room will have free after the swap.
void TrainMultiMuseumSwap::showSlots() {
    const int selected = getCurrentSelectedSlotsCount();
    // The same sum with the sign turned, from the current free slots: 2 free, less 6, plus 3
    // selected shows -1 in red.
    MuseumSlots::showFreeSlots(*require("mTextSlots"), MuseumSlots::freeSlots(listsMuseum()) - mFirstSlots + selected);
    require("mTextTitle")
        ->setText(selected == 0 ? translate(listsMuseum() ? "IDS_TO_MUSEUM" : "IDS_REACTIVATE")
                                : translate("IDS_VALUE_SELECTED", {selected}));
}

void TrainMultiMuseumSwap::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        confirm();
    else if (button.hasName("mBtAuto"))
        autoSelect();
    AbstractTrainsMulti::onButtonClick(button);
}

void TrainMultiMuseumSwap::autoSelect() {
    const std::vector<Ref<Train>>& listed = listedTrains();
    // Takes as many trains as the first choice has, counted in trains and not in slots. The
    // smaller count keeps the range inside the list.
    const std::size_t count = std::min(listed.size(), mFirstTrains.size());
    selectTrains({listed.begin(), listed.begin() + std::ptrdiff_t(count)});
}

// Moving

void TrainMultiMuseumSwap::confirm() {
    // Tested here as well as on the button, so that no request leaves with slots missing.
    if (missingSlots() > 0)
        return;
    // Museum trains come out here, so they need a city; trains in service that come out go to the first choice's.
    if (listsMuseum() && mCityItems.size() > 1)
        return openCityPicker(mCityItems);
    // With several cities the picker takes over and onCityPicked() makes the move. A single city
    // is used without asking, and with none the location given at the start serves.
    moveTo(listsMuseum() && !mCityItems.empty() ? mCityItems.front()["ID"].toString() : mLocation);
}

void TrainMultiMuseumSwap::moveTo(const std::string& location) {
    std::vector<std::string> picked;
    for (const Ref<Train>& train : selectedTrains()) {
        // Keeps only trains still on the listed side; one that has changed sides since it was
        // selected is left out.
        if (train->isInMuseum() == listsMuseum())
            picked.push_back(train->getID());
    }
    addPreloader();
    // Success goes through a reload of all trains, so onUpdateSuccess() runs with the fleet up to
    // date.
    const auto onMoved = [this] { core()->trainManager()->updateAll({this, &TrainMultiMuseumSwap::onUpdateSuccess}); };
    // The first id list goes into the museum and the second comes out, so the two groups trade
    // places with the mode.
    core()->trainManager()->moveToFromMuseum(location, listsMuseum() ? mFirstTrains : picked,
                                             listsMuseum() ? picked : mFirstTrains, {this, onMoved},
                                             {this, &TrainMultiMuseumSwap::onFail});
}

void TrainMultiMuseumSwap::dispose() {
    // A repeated call while the overlay closes does nothing.
    if (isClosing())
        return;
    AbstractTrainsMulti::dispose();
}
