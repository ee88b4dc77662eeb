/*
 * Prices a selection in gold and sells it in two steps. The total is the selected trains less the
 * coupons, times the price of the purchase's action. It is worked out on load, when the selection
 * changes, and once more when the player confirms. The gold dialog then calls back into the
 * purchase, which sends the selected ids to the server and passes the answer to the subclass with
 * the gold and count of that moment.
 */
#include "screens/vehicles/multi/AbstractTrainsMultiGold.h"

#include "manager/core/Core.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "region/trains/Train.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/train/EngineView.h"
#include "screens/vehicles/multi/SelectionRules.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

AbstractTrainsMultiGold::AbstractTrainsMultiGold(const Ref<Screen>& screenContainer, VehicleListProperties::Mode mode,
                                                 bool showMuseum, Purchase purchase)
    : AbstractTrainsMulti(screenContainer, mode, showMuseum), mPurchase(purchase) {}

AbstractTrainsMultiGold::~AbstractTrainsMultiGold() = default;

void AbstractTrainsMultiGold::onLoadComplete() {
    AbstractTrainsMulti::onLoadComplete();
    mCoupon = confirmButton()->require("mCoupon");
    updatePrice();
}

void AbstractTrainsMultiGold::onSelectionChanged() {
    // The coupon element doubles as the sign that the layout is loaded. A selection change before
    // onLoadComplete() or after dispose() skips the pricing, which needs the confirm button's
    // children.
    if (mCoupon)
        updatePrice();
    AbstractTrainsMulti::onSelectionChanged();
}

int AbstractTrainsMultiGold::pricePerTrain() const {
    return MtxActionManager::getActionCosts(mPurchase.action);
}

std::int64_t AbstractTrainsMultiGold::total() const {
    return SelectionRules::goldTotal(int(selectedTrains().size()), coupons(), pricePerTrain());
}

void AbstractTrainsMultiGold::updatePrice() {
    const int couponCount = coupons();
    const std::int64_t gold = total();
    const Ref<FXButton> confirm = confirmButton();
    // Coupons are only used up by a purchase, which closes the overlay.
    if (couponCount > 0)
        EngineView::showCoupons(*confirm, couponCount);
    updateHintBox(false);
    // Coupons may bring the total to 0, so gold alone cannot decide: 3 trains with 3 coupons cost
    // 0 and can still be confirmed.
    confirm->setEnable(!selectedTrains().empty() && (gold > 0 || couponCount > 0));
    confirm->require("mValue")->setText(Locale::number(double(gold)));
    // Runs after setEnable(), so that the end of the game has the last word on the button.
    checkEndgameOver();
}

void AbstractTrainsMultiGold::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        askToBuy();
    else if (button.hasName("mBtAuto"))
        selectAutomatically();
    AbstractTrainsMulti::onButtonClick(button);
}

void AbstractTrainsMultiGold::selectAutomatically() {
    // Each train counts at full price, without coupons. As the sum must stay strictly below the
    // player's gold, 50 gold at 10 per train picks four trains, not five.
    const std::vector<double> prices(listedTrains().size(), pricePerTrain());
    std::vector<Ref<Train>> chosen;
    for (const std::size_t index : SelectionRules::pickWithin(prices, 0, core()->profileManager()->getMTX()))
        chosen.push_back(listedTrains()[index]);
    selectTrains(chosen);
}

void AbstractTrainsMultiGold::askToBuy() {
    if (selectedTrains().empty())
        return;
    MTXData data{.mtx = int(total()), .count = int(selectedTrains().size())};
    describe(data);
    MTXDialog::showMTXPopup(mPurchase.action, {this, &AbstractTrainsMultiGold::buy}, {}, data, data.mtx == 0);
}

void AbstractTrainsMultiGold::buy(int gold) {
    // The dialog answers later, so the selection is tested again here.
    if (selectedTrains().empty())
        return;
    addPreloader();
    // Taken before the call, because the selection may differ by the time the answer arrives.
    const int count = int(selectedTrains().size());
    serverCall("Train", mPurchase.function, {selectedTrainIds()},
               {this, [this, gold, count](const DataObject& answer) { onBought(answer, gold, count); }},
               {this, &AbstractTrainsMultiGold::onFail});
}

void AbstractTrainsMultiGold::onUpdateSuccess() {
    // Sent before the base closes the overlay.
    dispatchEvent(VehicleListProperties::TRAINS_CHANGED);
    AbstractTrainsMulti::onUpdateSuccess();
}

void AbstractTrainsMultiGold::dispose() {
    mCoupon = nullptr;
    AbstractTrainsMulti::dispose();
}
