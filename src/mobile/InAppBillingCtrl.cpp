/*
 * Takes a purchase from the store's setup to its end. init registers the listeners, callSetup
 * prepares the store and loads the products, and makePurchase remembers the request while the
 * result comes back as an event. The purchase held in mPurchase is the one finishPurchase reports
 * to the store, and mPendingRequest tells consumePurchase which product is meant when it gets no
 * id. Restored purchases pass through the same two fields.
 */
#include "mobile/InAppBillingCtrl.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "mobile/OwnedPurchaseBooking.h"
#include "mobile/PaymentSheet.h"
#include "platform/services/BillingService.h"
#include "system/lang/LocalisationManager.h"

Ref<InAppBillingCtrl> InAppBillingCtrl::getInstance() {
    return Singleton<InAppBillingCtrl>::instance();
}

Ref<BillingService> InAppBillingCtrl::billingService() const {
    return BillingService::instance();
}

void InAppBillingCtrl::init(const std::string& billingKey, const std::string& serviceType) {
    mBillingKey = billingKey;
    mServiceType = serviceType;
    const Ref<BillingService> store = billingService();
    // The key and the service type are taken over on each call, but the listeners are registered
    // only once, since a second set could handle each purchase twice.
    if (!store->isSupported() || mIsStarted)
        return;
    mIsStarted = true;
    using Store = BillingService;
    registerEventListener(store, Store::SETUP_SUCCEEDED, {this, &InAppBillingCtrl::onSetupSucceeded});
    registerEventListener(store, Store::PRODUCTS_LOADED, {this, &InAppBillingCtrl::onProductsLoaded});
    registerEventListener(store, Store::PURCHASE_SUCCEEDED, {this, &InAppBillingCtrl::onPurchaseSucceeded});
    registerEventListener(store, Store::PURCHASE_CANCELLED, {this, &InAppBillingCtrl::onPurchaseEnded});
    registerEventListener(store, Store::PURCHASE_FAILED, {this, &InAppBillingCtrl::onPurchaseEnded});
    registerEventListener(store, Store::PURCHASE_PURCHASING, {this, &InAppBillingCtrl::finishAfterOutcome});
    registerEventListener(store, Store::PURCHASE_RESTORED, {this, &InAppBillingCtrl::onPurchaseRestored});
    // The desktop's store has no sheet of its own.
    registerEventListener(store, Store::SHEET_SHOWN,
                          {this, [](Event& event) { PaymentSheet::open(event.getParam()); }});
    // These reports change nothing here and are only logged.
    for (const char* quiet :
         {Store::SETUP_FAILED, Store::PRODUCTS_FAILED, Store::PRODUCT_INVALID, Store::RESTORE_SUCCEEDED,
          Store::RESTORE_FAILED, Store::CONSUME_SUCCEEDED, Store::CONSUME_FAILED})
        registerEventListener(store, quiet, {this, [quiet] { logDebug("The store reports {}", quiet); }});
}

void InAppBillingCtrl::callSetup() {
    const Ref<BillingService> store = billingService();
    // The store names and prices its products in the player's language.
    store->language = LocalisationManager::getInstance()->getLocale();
    // The first call sets the store up, and the products load when that succeeds. Later calls load
    // them directly, which also fetches names and prices again after a change of language.
    if (store->isSupported() && !mIsSetUp)
        store->setup(mServiceType, mBillingKey);
    else
        store->loadProducts(mProductIds);
}

void InAppBillingCtrl::onSetupSucceeded() {
    billingService()->loadProducts(mProductIds);
    mIsSetUp = true;
}

void InAppBillingCtrl::onProductsLoaded(Event& event) {
    // The new list replaces the old one, so no product remains in an outdated language.
    mProducts = event.getParam().items();
}

void InAppBillingCtrl::onPurchaseSucceeded(Event& event) {
    mPurchase = event.getParam()["purchase"];
    finishAfterOutcome();
}

/// A restored purchase is booked like a new one.
void InAppBillingCtrl::onPurchaseRestored(Event& event) {
    mPurchase = event.getParam()["purchase"];
    // No makePurchase came before a restored purchase, so its request is rebuilt from the product
    // id with a quantity of 1.
    mPendingRequest = {mPurchase["productId"].toString(), 1};
    finishAfterOutcome();
}

void InAppBillingCtrl::onPurchaseEnded(Event& event) {
    // An ended purchase may still carry a delivered one, which is then finished; an event without
    // it skips this step.
    if (const Value& delivered = event.getParam()["purchase"]; !delivered.isAbsent())
        billingService()->finish(delivered);
    finishAfterOutcome();
}

void InAppBillingCtrl::finishAfterOutcome() {
    finishPurchase();
}

bool InAppBillingCtrl::makePurchase(const PurchaseRequest& request) {
    // The request is stored before the store is called, so it is in place however soon the outcome
    // arrives.
    mPendingRequest = request;
    return billingService()->purchase(request.productId, request.quantity);
}

void InAppBillingCtrl::consumePurchase(const std::string& productId) {
    // After makePurchase for "gold", an empty id consumes "gold" and "gems" consumes "gems". With
    // no id and no request, nothing is consumed.
    const std::string& product = productId.empty() ? mPendingRequest.productId : productId;
    if (!product.empty())
        billingService()->consume(product);
}

void InAppBillingCtrl::restorePurchases() {
    billingService()->restore();
}

void InAppBillingCtrl::finishPurchase() {
    billingService()->finish(mPurchase);
}

// Forgets both the request and the purchase. From then on consumePurchase needs an explicit id.
void InAppBillingCtrl::clear() {
    mPendingRequest = {};
    mPurchase = Value();
}

void InAppBillingCtrl::bookOwnedPurchases() {
    // Only one booking runs at a time. One that has been disposed of counts as over and is
    // replaced by the next call.
    if (!billingService()->isSupported() || (mOwnedBooking && !mOwnedBooking->isDisposed()))
        return;
    mOwnedBooking = make<OwnedPurchaseBooking>();
}

void InAppBillingCtrl::dispose() {
    // A booking still under way ends with this controller, and the member is emptied before kill
    // runs.
    kill(std::exchange(mOwnedBooking, nullptr));
    RootObject::dispose();
}
