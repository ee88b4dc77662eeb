/*
 * Lets the player pay for servicing several trains at once. Each price update sums the service
 * costs and from that sets the confirm button, the hint and the amount shown, while the auto
 * button fills the selection with what the player's money allows. Confirming sends the selected
 * ids in one server call, whose answer refreshes those trains and, if the repair went through,
 * closes the overlay.
 */
#include "screens/vehicles/multi/TrainsMultiMaintenance.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "region/trains/Train.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDiscounts.h"
#include "screens/vehicles/VehicleList.h"
#include "screens/vehicles/multi/SelectionRules.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

TrainsMultiMaintenance::TrainsMultiMaintenance(const Ref<Screen>& screenContainer, bool showMuseum)
    : AbstractTrainsMultiMoney(screenContainer, VehicleListProperties::MULTI_MAINTENANCE, showMuseum) {
    loadXML(sharedLayout("TrainServiceMulti"));
}

TrainsMultiMaintenance::~TrainsMultiMaintenance() = default;

void TrainsMultiMaintenance::onLoadComplete() {
    AbstractTrainsMultiMoney::onLoadComplete();
    vehicleList()->chooseFilter(WORST_FIRST);
}

// Without a selection the sum runs over the listed trains, just to tell whether there is anything
// to service: 0 brings the hint that all are perfect, and any other sum is reset and shown as 0
// with the button off. With a selection, costs of 300 against 250 in money turn the button off,
// while exactly 300 is enough.
void TrainsMultiMaintenance::updatePrice(int money) {
    const bool hasSelection = !selectedTrains().empty();
    double total = 0;
    for (const Ref<Train>& train : hasSelection ? selectedTrains() : listedTrains())
        total += train->calcServiceCosts();

    const Ref<FXButton> confirm = confirmButton();
    // The badge only tells of the discount, which the server grants: the total stays as listed.
    EngineView::showDiscount(*confirm, hasSelection ? TrainDiscounts::service() : std::nullopt);
    confirm->setEnable(true);
    updateHintBox(false);
    if (hasSelection && total > money) {
        confirm->setEnable(false);
        updateHintBox(true, "IDS_HINT_AUTO_SELECTION_MAINTENANCE_NO_MONEY");
    } else if (total == 0) {
        confirm->setEnable(false);
        updateHintBox(true, "IDS_HINT_AUTO_SELECTION_MAINTENANCE_ALL_PERFECT");
    } else if (!hasSelection) {
        total = 0;
        confirm->setEnable(false);
    }
    confirm->require("mValue")->setText(Locale::currency(total));
}

void TrainsMultiMaintenance::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        service();
    else if (button.hasName("mBtAuto"))
        selectAutomatically();
    AbstractTrainsMultiMoney::onButtonClick(button);
}

// The costs must keep the order of listedTrains(), because pickWithin returns positions in that
// vector and these are used to look the trains up again. Spending starts at 0 and is limited by
// the player's money.
void TrainsMultiMaintenance::selectAutomatically() {
    std::vector<double> costs;
    for (const Ref<Train>& train : listedTrains())
        costs.push_back(train->calcServiceCosts());
    std::vector<Ref<Train>> chosen;
    for (const std::size_t index : SelectionRules::pickWithin(costs, 0, core()->profileManager()->getMoney()))
        chosen.push_back(listedTrains()[index]);
    selectTrains(chosen);
}

void TrainsMultiMaintenance::service() {
    if (selectedTrains().empty())
        return;
    addPreloader();
    serverCall("Train", "repairPlusAcc", {selectedTrainIds()}, {this, &TrainsMultiMaintenance::onServiced},
               {this, &TrainsMultiMaintenance::onFail});
}

// The preloader goes before the result is checked, so that an answer without a repair leaves the
// overlay open and usable with its selection kept.
void TrainsMultiMaintenance::onServiced(const DataObject& answer) {
    for (const Ref<Train>& train : selectedTrains())
        train->updateData();
    removePreloader();
    if (!answer.value["TrainRepaired"].toBool())
        return;
    core()->zarventhalSoundSystem()->playFX("repair");
    dispose();
    core()->smsWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
}
