/*
 * Works out prices and labels for the paid actions on a train and opens the dialogs that ask the
 * player to confirm them. Gold offers all pass through offerForGold and the MTX dialog, whereas a
 * sale uses an ordinary popup. Nothing is bought or sold here: the caller's callback runs on
 * confirmation and does the rest.
 */
#include "screens/train/care/TrainOffers.h"

#include "manager/core/Core.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "system/lang/Locale.h"

namespace TrainOffers {
namespace {

// The empty third argument sits between the confirmation callback and the data. The boost value
// stays 0 except for offerBoost.
void offerForGold(int action, int price, const Callback<int>& onConfirmed, int boost = 0) {
    MTXData data;
    data.mtx = price;
    data.boost = boost;
    MTXDialog::showMTXPopup(action, onConfirmed, {}, data);
}

} // namespace

// One coupon is enough to bring the price to 0; how many the player holds makes no difference. The
// same holds for mechanicPrice.
int boostPrice() {
    const bool hasCoupon = core()->profileManager()->getCouponBoost() > 0;
    return hasCoupon ? 0 : MtxActionManager::getActionCosts(MtxActions::TRAIN_BOOST);
}

int mechanicPrice() {
    const bool hasCoupon = core()->profileManager()->getCouponMechanic() > 0;
    return hasCoupon ? 0 : MtxActionManager::getActionCosts(MtxActions::TRAIN_MECHANIC);
}

const char* boostLabel(const Train& train) {
    return train.boost()->hasSpeedBoost() ? "IDS_EXTEND_BOOST" : "IDS_ACTIVATE_BOOST";
}

const char* mechanicLabel(const Train& train) {
    return train.mechanic()->hasMechanic() ? "IDS_EXTEND_MECHANIC" : "IDS_HIRE_MECHANIC";
}

// All three conditions are needed: a train that reports waiting is still refused if it is parked
// or in the museum.
bool canBeDispatched(const Train& train) {
    return train.isWaiting() && !train.isParked() && !train.isInMuseum();
}

void offerBoost(const Train& train, const Callback<int>& onConfirmed) {
    // The train's present speed boost goes along, so the dialog has it at hand.
    offerForGold(MtxActions::TRAIN_BOOST, boostPrice(), onConfirmed, train.boost()->speedBoost());
}

void offerMechanic(const Callback<int>& onConfirmed) {
    offerForGold(MtxActions::TRAIN_MECHANIC, mechanicPrice(), onConfirmed);
}

void offerDispatch(int price, const Callback<int>& onConfirmed) {
    offerForGold(MtxActions::TRAIN_CANCEL_WAIT, price, onConfirmed);
}

void offerSale(const Train& train, const Callback<>& onConfirmed) {
    // The price is formatted first because it becomes part of the question itself.
    const std::string price = Locale::currency(train.trainProperties()->trainSellPrice());
    Popup::showPopup(Locale::translate("IDS_SELL_TRAIN_DIRECT", {price}),
                     {.okCB = onConfirmed,
                      .screenFile = Popup::CONFIRMATION,
                      .okLabel = Locale::translate("IDS_SELL"),
                      .cancelLabel = Locale::translate("IDS_CANCEL"),
                      .showRedButton = true});
}

} // namespace TrainOffers
