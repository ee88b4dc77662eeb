/*
 * Runs as a chain of callbacks: store set-up if needed, restore, package query, then one
 * ReceiptBooking for each owned purchase whose package is known. Restored purchases collect in
 * mOwned until the restore ends, and a failure at any stage before the bookings disposes the
 * object. Each booking reports back through endWhenDone(), which disposes the object after the
 * last one.
 */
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
    const Ref<BillingService> store = BillingService::instance();
    // The listeners are in place before restore() or callSetup() is called, so an answer given
    // during the call is not missed.
    registerEventListener(store, BillingService::PURCHASE_RESTORED, {this, &OwnedPurchaseBooking::onRestored});
    registerEventListener(store, BillingService::RESTORE_SUCCEEDED, {this, &OwnedPurchaseBooking::onRestoreEnded});
    registerEventListener(store, BillingService::RESTORE_FAILED, {this, &OwnedPurchaseBooking::dispose});
    if (store->isSetUp()) {
        store->restore();
        return;
    }
    registerEventListener(store, BillingService::SETUP_SUCCEEDED, {this, &OwnedPurchaseBooking::onSetUp});
    registerEventListener(store, BillingService::SETUP_FAILED, {this, &OwnedPurchaseBooking::dispose});
    InAppBillingCtrl::getInstance()->callSetup();
}

void OwnedPurchaseBooking::onSetUp() {
    BillingService::instance()->restore();
}

void OwnedPurchaseBooking::onRestored(Event& event) {
    mOwned.push_back(event.getParam()["purchase"]);
}

void OwnedPurchaseBooking::onRestoreEnded() {
    // A restore can also be started elsewhere, such as by the buy tab. Without this release its
    // purchases would be added here again and a second package query would start.
    releaseEventListeners(BillingService::instance());
    if (mOwned.empty())
        return dispose();
    const Ref<YimCtrl> service = YimCtrl::getInstance();
    service->credentials(Config::credentials());
    service->live(true);
    service->gameID(ReceiptBooking::YIM_GAME_ID);
    service->getProducts({this, &OwnedPurchaseBooking::onPackages}, {this, [this] { dispose(); }});
}

void OwnedPurchaseBooking::onPackages(const Value& results) {
    Value packages = Value::record();
    for (const Value& package : results[0].items())
        packages.set(package["packageId"].toString(), package);
    const Ref<LumerdGameWorld> world = Lumerd::getInstance()->getSelectedGameWorld();
    // Without a selected world, or with one that has no avatar id yet, the profile's user id
    // stands in.
    const std::string avatarId =
        world && !world->getAvatarID().empty() ? world->getAvatarID() : core()->profileManager()->getUserID();
    const Callback<const BookingOutcome&> onBooked{this, [this](const BookingOutcome& outcome) {
                                                       if (outcome.kind == BookingOutcome::Kind::BOOKED)
                                                           Popup::showPopupInfo(outcome.message);
                                                       endWhenDone();
                                                   }};
    for (const Value& purchase : mOwned) {
        const Value package = packages[purchase["productId"].toString()];
        // A purchase without a matching package is not booked and not consumed, so the store goes
        // on holding it.
        if (!package.isRecord())
            continue;
        mBookings.push_back(make<ReceiptBooking>(package, purchase, onBooked));
        mBookings.back()->start(avatarId);
    }
    // Set only after the loop, because start() can end a booking at once when the purchase is
    // already being booked. endWhenDone() would then find none open and dispose this object,
    // clearing mBookings while the loop still fills it.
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
    // The bookings go before the base, as their callback points back to this object.
    killArray(mBookings);
    RootObject::dispose();
}
