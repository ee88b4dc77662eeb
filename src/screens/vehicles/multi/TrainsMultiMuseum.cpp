/*
 * Moves trains between service and museum, with the mode deciding the direction, the texts and
 * which side's free slots count. Each change of the selection refreshes the hint, the confirm
 * button and the slot display. Confirming settles the city first, then either sends the move to
 * the train manager or, when slots are short, opens the swap overlay and leaves the rest to it. A
 * plain move ends with an update of all trains, a swap with the closing of this overlay.
 */
#include "screens/vehicles/multi/TrainsMultiMuseum.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/MuseumSlots.h"
#include "screens/vehicles/multi/TrainMultiMuseumSwap.h"
#include "system/UI/fxUI/FXButton.h"

TrainsMultiMuseum::TrainsMultiMuseum(const Ref<Screen>& screenContainer, VehicleListProperties::Mode mode,
                                     std::string preselectedTrain)
    : AbstractTrainsMulti(screenContainer, mode, mode == VehicleListProperties::MUSEUM_LIST),
      mPreselectedTrain(std::move(preselectedTrain)), mCityItems(MuseumSlots::connectedCityItems()) {
    loadXML(sharedLayout("TrainMuseumMulti"));
}

TrainsMultiMuseum::~TrainsMultiMuseum() = default;

void TrainsMultiMuseum::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    confirmButton()->setText(isReactivation() ? "IDS_REACTIVATE" : "IDS_MOVE_TO_MUSEUM");
    require("mTextLabelSlots")->setText(isReactivation() ? "IDS_TRAIN_LIST_FREE_SLOTS" : "IDS_MUSEUM_FREE_SLOTS");
    // The preselected id may match no train, in which case nothing is toggled. The explicit
    // onSelectionChanged() below sets up the button, hint and slots in that case too.
    if (const Ref<Train> train = core()->trainManager()->getTrain(mPreselectedTrain))
        vehicleList()->toggleTrain(train, true);
    onSelectionChanged();
}

void TrainsMultiMuseum::updateVehicleList() {
    const VehicleListOptions options{.mode = mode(),
                                     .allowSelection = !core()->gameOverlay()->isWoPMode(),
                                     .showMuseum = isReactivation(),
                                     .hideBonus = true};
    setVehicleList(make<VehicleList>(this, trainList(), options));
    vehicleList()->sortTrainList(VehicleListProperties::FILTER_TRAIN_AGE);
}

void TrainsMultiMuseum::updateScreen() {
    // The list is not rebuilt for an overlay that is already closing.
    if (!isClosing())
        updateVehicleList();
}

void TrainsMultiMuseum::onSelectionChanged() {
    const bool isEmpty = selectedTrains().empty();
    updateHintBox(isEmpty, isReactivation() ? "IDS_ERROR_MUSEUM_3" : "IDS_ERROR_MUSEUM_1");
    confirmButton()->setEnable(!isEmpty);
    showSlots();
    AbstractTrainsMulti::onSelectionChanged();
}

// Shows the slots that would be left on the receiving side after the move. With 5 free slots and a
// selection that takes 3, it shows 2; a selection that takes 7 gives -2, and moveTo then opens the
// swap.
void TrainsMultiMuseum::showSlots() {
    const int selected = getCurrentSelectedSlotsCount();
    MuseumSlots::showFreeSlots(*require("mTextSlots"), MuseumSlots::freeSlots(!isReactivation()) - selected);
    require("mTextTitle")
        ->setText(selected == 0 ? translate(isReactivation() ? "IDS_REACTIVATE" : "IDS_TO_MUSEUM")
                                : translate("IDS_VALUE_SELECTED", {selected}));
}

void TrainsMultiMuseum::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        confirm();
    AbstractTrainsMulti::onButtonClick(button);
}

// Moving

void TrainsMultiMuseum::confirm() {
    // While a swap is open it already holds this selection, so a second confirm must not start
    // another move.
    if (selectedTrains().empty() || mSwap)
        return;
    // Trains leaving the museum need a city: none stops with a popup, several open the picker,
    // which continues in onCityPicked, and a single one is used without asking. The way into the
    // museum never asks, and passes NIL_GUID if there is no connected city.
    if (isReactivation() && mCityItems.empty())
        return Popup::showPopup("IDS_MUSEUM_NO_CITY");
    if (isReactivation() && mCityItems.size() > 1)
        return openCityPicker(mCityItems);
    moveTo(mCityItems.empty() ? NIL_GUID : mCityItems.front()["ID"].toString());
}

void TrainsMultiMuseum::moveTo(const std::string& location) {
    // Slots are compared, not trains. A selection that fills the free slots exactly still moves
    // directly.
    if (getCurrentSelectedSlotsCount() > MuseumSlots::freeSlots(!isReactivation()))
        return openSwap(location);
    std::vector<std::string> moving;
    for (const Ref<Train>& train : selectedTrains())
        moving.push_back(train->getID());
    addPreloader();
    const std::vector<std::string> none;
    // The first list goes into the museum and the second comes out of it, so one of them is always
    // empty here.
    core()->trainManager()->moveToFromMuseum(location, isReactivation() ? none : moving,
                                             isReactivation() ? moving : none, {this, &TrainsMultiMuseum::onMoved},
                                             {this, &TrainsMultiMuseum::onFail});
}

void TrainsMultiMuseum::onMoved() {
    core()->trainManager()->updateAll({this, &TrainsMultiMuseum::onUpdateSuccess});
}

void TrainsMultiMuseum::openSwap(const std::string& location) {
    std::vector<std::string> chosen;
    for (const Ref<Train>& train : selectedTrains())
        chosen.push_back(train->getID());
    // The swap lists the side that this overlay does not show, as its trains have to make room.
    const auto otherSide = isReactivation() ? VehicleListProperties::DEFAULT : VehicleListProperties::MUSEUM_LIST;
    mSwap = make<TrainMultiMuseumSwap>(screenContainer(), std::move(chosen), location, otherSide);
    registerEventListener(mSwap, SCREEN_DISPOSED, {this, &TrainsMultiMuseum::onSwapDisposed});
    screenContainer()->addChild(mSwap);
}

/// The swap has moved the trains, or the player has given up: either way this overlay is done.
void TrainsMultiMuseum::onSwapDisposed() {
    // Clearing mSwap before dispose() matters: dispose() would otherwise find the swap, which has
    // already closed, and kill it again.
    releaseEventListeners(std::exchange(mSwap, nullptr));
    removePreloader();
    dispose();
}

// The city where reactivated trains start

void TrainsMultiMuseum::dispose() {
    if (isClosing())
        return;
    // The listener is released before the kill, so that closing the swap from here cannot lead
    // back through onSwapDisposed into dispose().
    if (const Ref<TrainMultiMuseumSwap> swap = std::exchange(mSwap, nullptr)) {
        releaseEventListeners(swap);
        kill(swap);
    }
    AbstractTrainsMulti::dispose();
}
