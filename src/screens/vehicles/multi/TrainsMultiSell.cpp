/*
 * Sells the selected trains for money, up to the limit on what the player may hold. Price updates
 * compare the current money plus the proceeds with that limit, and the auto button picks trains
 * under the same limit. A sale passes from askToSell through the confirmation popup to sell and
 * its server call; onSold then takes the trains out of the list and the manager, and a full update
 * follows before TRAINS_CHANGED is sent.
 */
#include "screens/vehicles/multi/TrainsMultiSell.h"

#include "enums/vestrel/EffectTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/SelectionRules.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

namespace {

// Read afresh on each call, since the limit comes from an effect and not from a constant.
std::int64_t moneyCap() {
    return core()->effectManager()->getEffect(EffectTypes::MAX_MONEY);
}

} // namespace

TrainsMultiSell::TrainsMultiSell(const Ref<Screen>& screenContainer, bool showMuseum)
    : AbstractTrainsMultiMoney(screenContainer, VehicleListProperties::MULTI_SELL, showMuseum) {
    loadXML(sharedLayout("TrainSellMulti"));
}

TrainsMultiSell::~TrainsMultiSell() = default;

void TrainsMultiSell::updateVehicleList() {
    setVehicleList(make<VehicleList>(
        this, trainList(), VehicleListOptions{.mode = mode(), .showMuseum = showsMuseum(), .hideBonus = true}));
}

// The limit itself may be reached but not passed: with a limit of 1000 and 900 in money, a sale
// for 100 is allowed, while one for 101 turns the button off and shows the hint. A selection that
// is worth nothing cannot be confirmed either.
void TrainsMultiSell::updatePrice(int money) {
    updateHintBox(false);
    const Ref<FXButton> confirm = confirmButton();
    std::int64_t total = 0;
    for (const Ref<Train>& train : selectedTrains())
        total += train->trainProperties()->trainSellPrice();
    if (selectedTrains().empty()) {
        confirm->setEnable(false);
    } else if (money + total > moneyCap()) {
        confirm->setEnable(false);
        updateHintBox(true, "IDS_HINT_MULTI_SALE_ACCOUNT_LIMIT");
    } else {
        confirm->setEnable(total > 0);
    }
    confirm->require("mValue")->setText(Locale::currency(double(total)));
}

void TrainsMultiSell::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        askToSell();
    else if (button.hasName("mBtAuto"))
        selectAutomatically();
    AbstractTrainsMultiMoney::onButtonClick(button);
}

void TrainsMultiSell::selectAutomatically() {
    std::vector<double> prices;
    for (const Ref<Train>& train : listedTrains())
        prices.push_back(train->trainProperties()->trainSellPrice());
    std::vector<Ref<Train>> chosen;
    // Starts from the money already held, so only the room left below the limit is filled. The
    // results are positions in prices, which therefore has to match listedTrains() entry for
    // entry.
    for (const std::size_t index : SelectionRules::pickWithin(prices, core()->profileManager()->getMoney(), moneyCap()))
        chosen.push_back(listedTrains()[index]);
    selectTrains(chosen);
}

void TrainsMultiSell::askToSell() {
    if (selectedTrains().empty())
        return;
    Popup::showPopup("IDS_CONFIRMATION_SELL_TRAINS", {.okCB = {this, &TrainsMultiSell::sell},
                                                      .screenFile = Popup::CONFIRMATION,
                                                      .okLabel = "IDS_SELL",
                                                      .cancelLabel = "IDS_CANCEL",
                                                      .showRedButton = true});
}

void TrainsMultiSell::sell() {
    // The popup stood between the click and this call, so the selection is checked again.
    if (selectedTrains().empty())
        return;
    addPreloader();
    // The ids are copied into the callback, so that onSold removes exactly the trains that were
    // sent, whatever is selected by then.
    const Value ids = selectedTrainIds();
    serverCall("Train", "sellTrains", {ids}, {this, [this, ids] { onSold(ids); }}, {this, &TrainsMultiSell::onFail});
}

void TrainsMultiSell::onSold(const Value& soldIds) {
    // The rows and the selection must not outlive their trains.
    vehicleList()->deSelectAll();
    const Ref<TrainManager> trains = core()->trainManager();
    for (const Value& id : soldIds.items())
        trains->removeTrainById(id.toString());
    // Rebuilt once the trains are gone from the manager and before the update is requested, so the
    // sold ones are not listed while it runs.
    updateVehicleList();
    trains->updateAll({this, &TrainsMultiSell::onUpdateSuccess});
}

// Listeners hear of the change before the base class finishes its own handling.
void TrainsMultiSell::onUpdateSuccess() {
    dispatchEvent(VehicleListProperties::TRAINS_CHANGED);
    AbstractTrainsMultiMoney::onUpdateSuccess();
}
