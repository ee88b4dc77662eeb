#include "mobile/OwnedPurchaseBooking.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "mobile/Config.h"
#include "mobile/InAppBillingCtrl.h"
#include "mobile/ReceiptBooking.h"
#include "mobile/YimCtrl.h"
#include "platform/services/BillingService.h"
#include "screens/base/Popup.h"
#include "system/lumerd/Lumerd.h"
#include "system/lumerd/LumerdGameWorld.h"

OwnedPurchaseBooking::OwnedPurchaseBooking() {
    const Ref<YimCtrl> service = YimCtrl::getInstance();
    service->credentials(Config::credentials());
    service->live(true);
    service->gameID(ReceiptBooking::YIM_GAME_ID);
    service->getProducts({this, &OwnedPurchaseBooking::onPackages}, {this, [this] { dispose(); }});
}

void OwnedPurchaseBooking::onPackages(const Value& results) {
    for (const Value& package : results[0].items())
        mPackages.set(package["packageId"].toString(), package);
    const Ref<BillingService> store = BillingService::instance();
    registerEventListener(store, BillingService::PURCHASE_RESTORED, {this, &OwnedPurchaseBooking::onRestored});
    registerEventListener(store, BillingService::RESTORE_SUCCEEDED, {this, &OwnedPurchaseBooking::onRestoreEnded});
    registerEventListener(store, BillingService::RESTORE_FAILED, {this, &OwnedPurchaseBooking::onRestoreEnded});
    if (store->isSetUp()) {
        store->restore();
        return;
    }
    registerEventListener(store, BillingService::SETUP_SUCCEEDED, {this, &OwnedPurchaseBooking::onSetUp});
    registerEventListener(store, BillingService::SETUP_FAILED, {this, &OwnedPurchaseBooking::onRestoreEnded});
    InAppBillingCtrl::getInstance()->callSetup();
}

void OwnedPurchaseBooking::onSetUp() {
    BillingService::instance()->restore();
}

void OwnedPurchaseBooking::onRestored(Event& event) {
    const Value purchase = event.getParam()["purchase"];
    const Value package = mPackages[purchase["productId"].toString()];
    if (!package.isRecord())
        return;
    const Ref<LumerdGameWorld> world = Lumerd::getInstance()->getSelectedGameWorld();
    const std::string avatarId =
        world && !world->getAvatarID().empty() ? world->getAvatarID() : core()->profileManager()->getUserID();
    const auto booking = make<ReceiptBooking>(
        package, purchase, Callback<const BookingOutcome&>{this, [this](const BookingOutcome& outcome) {
                                                               if (outcome.kind == BookingOutcome::Kind::BOOKED)
                                                                   Popup::showPopupInfo(outcome.message);
                                                               endWhenDone();
                                                           }});
    mBookings.push_back(booking);
    booking->start(avatarId);
}

void OwnedPurchaseBooking::onRestoreEnded() {
    mRestoreEnded = true;
    endWhenDone();
}

void OwnedPurchaseBooking::endWhenDone() {
    const auto open =
        std::ranges::count_if(mBookings, [](const Ref<ReceiptBooking>& booking) { return !booking->isDone(); });
    if (mRestoreEnded && open == 0)
        dispose();
}

void OwnedPurchaseBooking::dispose() {
    killArray(mBookings);
    RootObject::dispose();
}
