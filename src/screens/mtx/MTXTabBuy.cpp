/*
 * Sells gold through a chain of callbacks. It first finds the player's avatar id, then fetches the
 * packages from the receipt service, passes their ids to the store and lists those for which the
 * store returns a product. Choosing a row starts a store purchase, whose success or restoration
 * leads to a ReceiptBooking for the avatar. A blocker lies over the interface while an answer is
 * awaited, and the outcome handlers take it down again. The packages, products and avatar id
 * gathered while loading are reused when buying and booking.
 */
#include "screens/mtx/MTXTabBuy.h"

#include "base/Text.h"
#include "mobile/Config.h"
#include "mobile/InAppBillingCtrl.h"
#include "mobile/ReceiptBooking.h"
#include "mobile/YimCtrl.h"
#include "platform/services/BillingService.h"
#include "screens/base/Popup.h"
#include "screens/base/Preloader.h"
#include "screens/mtx/ContainerMTXProduct.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "system/lumerd/Lumerd.h"
#include "system/lumerd/LumerdGameWorld.h"

#include <algorithm>

MTXTabBuy::MTXTabBuy(const Ref<Screen>& container) : AbstractTab(container, sharedLayout("MTXTabBuy")) {
    mBlocker = make<Preloader>();
}

// Ids compare as text, not as numbers, so "p10" comes before "p2". Packages with equal ids keep
// the order in which the service sent them.
ValueList MTXTabBuy::sortedPackages(const Value& packages) {
    ValueList sorted = packages.items();
    std::ranges::stable_sort(
        sorted, [](const Value& a, const Value& b) { return a["packageId"].toString() < b["packageId"].toString(); });
    return sorted;
}

// The packages set the order of the rows, and a package without a store product gets none.
// Packages A, B, C and products C, A give the pairs (A, A) and (C, C).
std::vector<std::pair<Value, Value>> MTXTabBuy::joinPackages(const ValueList& packages,
                                                             const std::vector<Value>& products) {
    std::vector<std::pair<Value, Value>> rows;
    for (const Value& package : packages)
        for (const Value& product : products)
            if (product["productId"].toString() == package["packageId"].toString())
                rows.emplace_back(package, product);
    return rows;
}

void MTXTabBuy::onInitialShow() {
    AbstractTab::onInitialShow();
}

void MTXTabBuy::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mList = require<FXListBox>("mLbShop");
    mList->setAllowSelection(true);
    // Lets the row that is already selected be chosen again, so that a purchase that failed or was
    // cancelled can be repeated.
    mList->setAllowSameSelection(true);
    const Ref<YimCtrl> service = YimCtrl::getInstance();
    // Set up before findAvatar(), which can go straight on to getProducts() when the avatar id is
    // known.
    service->credentials(Config::credentials());
    service->live(true);
    service->gameID(ReceiptBooking::YIM_GAME_ID);
    // The store listeners are in place before the chain of requests starts, so an early answer
    // isn't missed. dispose() releases them.
    registerEventListener(InAppBillingCtrl::getInstance()->billingService(), BillingService::PRODUCTS_LOADED,
                          {this, &MTXTabBuy::onProductsLoaded});
    for (const char* failure : {BillingService::SETUP_FAILED, BillingService::PRODUCTS_FAILED})
        registerEventListener(InAppBillingCtrl::getInstance()->billingService(), failure,
                              {this, &MTXTabBuy::onStoreUnavailable});
    // The blocker goes up before the first request: if the request failed at once, its handler
    // would otherwise find nothing to remove and the blocker would appear afterwards.
    showBlocker();
    findAvatar();
}

void MTXTabBuy::showBlocker() {
    // It hangs on the interface's root rather than on this page, so it doesn't vanish with the
    // page and dispose() has to remove it.
    FXUI::getInstance()->addChild(mBlocker);
    mBlocker->playAnimation();
}

void MTXTabBuy::removeBlocker() {
    // The checks make repeated calls harmless, which the handlers rely on: several of them may
    // remove a blocker that is already gone.
    if (mBlocker && mBlocker->parent()) {
        mBlocker->stopAnimation();
        mBlocker->removeFromParent();
    }
}

// The selected world's avatar id is used when it has one. Otherwise the list of worlds is
// requested and onGameWorlds() carries on from there.
void MTXTabBuy::findAvatar() {
    const Ref<LumerdGameWorld> world = Lumerd::getInstance()->getSelectedGameWorld();
    if (world && !world->getAvatarID().empty()) {
        mAvatarId = world->getAvatarID();
        return requestPackages();
    }
    Lumerd::getInstance()->getAvailableGameworlds({this, &MTXTabBuy::onGameWorlds}, {this, &MTXTabBuy::onLobbyFailure});
}

void MTXTabBuy::onGameWorlds(const Value& results) {
    const Ref<LumerdGameWorld> selected = Lumerd::getInstance()->getSelectedGameWorld();
    if (!selected)
        return;
    for (const Value& world : results[0].items()) {
        // Worlds are matched by their url. The id found is stored on the selected world, where a
        // later findAvatar() can read it without asking for the list.
        if (world["url"].toString() == selected->getUrl()) {
            selected->setAvatarID(world["avatarId"].toString());
            break;
        }
    }
    mAvatarId = selected->getAvatarID();
    if (!mAvatarId.empty())
        requestPackages();
}

void MTXTabBuy::onLobbyFailure(int code, const std::string& text) {
    // Code 42, for instance, looks for the text "IDS_ERROR_CODE_42"; if the locale has none, the
    // text that came with the error is shown.
    const std::string id = "IDS_ERROR_CODE_" + std::to_string(code);
    // Held weakly, so that the open popup doesn't keep the shop alive. Confirming it closes the
    // whole shop, since nothing can be booked without an avatar.
    const Weak<Screen> shop = getScreenContainer();
    const auto closeShop = [shop] {
        // The shop may have gone meanwhile, with the whole interface.
        if (const Ref<Screen> screen = shop.lock())
            kill(screen);
    };
    removeBlocker();
    Popup::showPopupInfo(Locale::exists(id) ? id : text, {.okCB = {getScreenContainer(), closeShop}});
}

void MTXTabBuy::requestPackages() {
    YimCtrl::getInstance()->getProducts({this, &MTXTabBuy::onPackages}, {this, &MTXTabBuy::onServiceFailure});
}

void MTXTabBuy::onPackages(const Value& results) {
    // Kept for later: onProductsLoaded() joins these packages with the store's products, and
    // book() looks up a purchase among them.
    mPackages = sortedPackages(results[0]);
    std::vector<std::string> ids;
    for (const Value& package : mPackages)
        ids.push_back(package["packageId"].toString());
    const Ref<InAppBillingCtrl> billing = InAppBillingCtrl::getInstance();
    // The store needs the ids before setup starts, because the products it loads are matched
    // against these packages.
    billing->productIDs(ids);
    if (!ids.empty())
        billing->callSetup();
}

void MTXTabBuy::onProductsLoaded() {
    mProducts = InAppBillingCtrl::getInstance()->products();
    // Cleared first, so that a second PRODUCTS_LOADED replaces the rows instead of doubling them.
    mList->clearData();
    for (const auto& [package, product] : joinPackages(mPackages, mProducts))
        mList->addRow(make<ContainerMTXProduct>(*this, package, product));
    removeBlocker();
    if (const Ref<FXElement> scroll = searchElementByName("mScrollableArea"))
        scroll->invalidate();
}

void MTXTabBuy::onListBoxChange(FXListBox& list) {
    // A change that leaves no product row selected yields null here and buys nothing.
    if (const auto row = list.getSelectedRow().as<ContainerMTXProduct>())
        buy(row->package());
}

void MTXTabBuy::buy(const Value& package) {
    showBlocker();
    // Remembered so that showAlreadyOwned() can name the product if the store refuses it as
    // already owned.
    mSelectedPackage = package;
    const Ref<InAppBillingCtrl> billing = InAppBillingCtrl::getInstance();
    const Ref<BillingService> store = billing->billingService();
    registerEventListener(store, BillingService::PURCHASE_SUCCEEDED, {this, &MTXTabBuy::onPurchaseSucceeded});
    registerEventListener(store, BillingService::PURCHASE_FAILED, {this, &MTXTabBuy::onPurchaseFailed});
    registerEventListener(store, BillingService::PURCHASE_CANCELLED, {this, &MTXTabBuy::onPurchaseCancelled});
    // Restoring is offered after a purchase attempt has failed as already owned, so this listener
    // is in place by then.
    registerEventListener(store, BillingService::PURCHASE_RESTORED, {this, &MTXTabBuy::onPurchaseRestored});
    // A purchase under way keeps the store from starting another.
    if (!billing->makePurchase({package["packageId"].toString(), 1}))
        removeBlocker();
}

void MTXTabBuy::onPurchaseSucceeded(Event& /*event*/) {
    book(InAppBillingCtrl::getInstance()->purchase());
}

void MTXTabBuy::onPurchaseCancelled() {
    removeBlocker();
    // Drops the controller's record of the purchase. The player cancelled it, so no message
    // appears.
    InAppBillingCtrl::getInstance()->clear();
}

void MTXTabBuy::onPurchaseFailed(Event& event) {
    const std::string code = event.getParam()["errorCode"].toString();
    // This case comes first because it isn't a plain failure: it offers to restore the purchase
    // instead of reporting an error.
    if (code == InAppBillingCtrl::PURCHASE_FAILED_ITEM_ALREADY_OWNED)
        return showAlreadyOwned();
    // The store took nothing: the shop stays open, and the same row buys again.
    removeBlocker();
    InAppBillingCtrl::getInstance()->clear();
    Popup::showPopupInfo(code == BillingService::ERROR_SERVICE ? "IDS_SHOP_STORE_UNREACHABLE"
                                                               : "IDS_SHOP_PURCHASE_FAILED");
}

/// Without the store there is nothing to list; closed and opened again, the shop asks it anew.
void MTXTabBuy::onStoreUnavailable() {
    removeBlocker();
    Popup::showPopupInfo("IDS_SHOP_STORE_UNREACHABLE");
}

/// A restored purchase is still unbooked, or its booking was never confirmed: it is booked like a new one.
void MTXTabBuy::onPurchaseRestored(Event& /*event*/) {
    // Shown again because showAlreadyOwned() took the blocker down to ask its question.
    showBlocker();
    book(InAppBillingCtrl::getInstance()->purchase());
}

// Turns a store purchase into a booking. The purchase's productId must equal a listed packageId
// and the avatar id must be known; otherwise the blocker goes and no booking starts.
void MTXTabBuy::book(const Value& purchase) {
    const std::string productId = purchase["productId"].toString();
    const auto package = std::ranges::find_if(
        mPackages, [&](const Value& candidate) { return candidate["packageId"].toString() == productId; });
    if (package == mPackages.end() || mAvatarId.empty())
        return removeBlocker();
    mSignature = purchase["signature"].toString();
    // Finished bookings are killed here, at the next purchase, and not in onBooked(), which a
    // booking calls while it is still running its own code.
    std::erase_if(mBookings, [](const Ref<ReceiptBooking>& booking) {
        if (!booking->isDone())
            return false;
        kill(booking);
        return true;
    });
    mBookings.push_back(
        make<ReceiptBooking>(*package, purchase, Callback<const BookingOutcome&>{this, &MTXTabBuy::onBooked}));
    // Started after it has joined mBookings, so that isBooking() counts it even if its answer
    // comes at once.
    mBookings.back()->start(mAvatarId);
}

bool MTXTabBuy::isBooking() const {
    return std::ranges::any_of(mBookings, [](const Ref<ReceiptBooking>& booking) { return !booking->isDone(); });
}

void MTXTabBuy::onBooked(const BookingOutcome& outcome) {
    // With two restored purchases, the first to finish leaves the blocker up for the second. This
    // needs a booking to count as done before it calls back; otherwise the last one would still
    // see itself as running.
    if (!isBooking())
        removeBlocker();
    const Ref<InAppBillingCtrl> billing = InAppBillingCtrl::getInstance();
    switch (outcome.kind) {
    case BookingOutcome::Kind::BOOKED:
        Popup::showPopupInfo(outcome.message, {.okLabel = "IDS_OK"});
        mSelectedPackage = Value();
        break;
    case BookingOutcome::Kind::REFUSED:
    case BookingOutcome::Kind::FAILED:
        Popup::showPopupInfo(ReceiptBooking::explain(outcome));
        break;
    // This outcome shows no message, but the purchase is still cleared below.
    case BookingOutcome::Kind::NOTHING:
        break;
    }
    billing->clear();
}

void MTXTabBuy::onServiceFailure(int code, const std::string& text) {
    removeBlocker();
    InAppBillingCtrl::getInstance()->clear();
    Popup::showPopupInfo(Lumerd::faultMessage(code, text));
}

void MTXTabBuy::showAlreadyOwned() {
    removeBlocker();
    // Stays empty if no loaded product matches the selected package; the question is then asked
    // without a name.
    std::string title;
    for (const Value& product : mProducts)
        if (product["productId"].toString() == mSelectedPackage["packageId"].toString())
            title = ContainerMTXProduct::shownTitle(product["title"].toString());
    const Ref<InAppBillingCtrl> billing = InAppBillingCtrl::getInstance();
    // Confirming asks the store to restore purchases, and each one it reports arrives in
    // onPurchaseRestored().
    Popup::showPopupInfo(translate("IDS_RESTORE_PURCHASE", {trim(title)}),
                         {.okCB = {billing, &InAppBillingCtrl::restorePurchases},
                          .screenFile = Popup::CONFIRMATION,
                          .okLabel = "IDS_OK",
                          .cancelLabel = "IDS_CANCEL"});
}

void MTXTabBuy::dispose() {
    removeBlocker();
    // The blocker lies on the interface's root, which disposes it first when the whole interface goes.
    mBlocker = kill(mBlocker);
    killArray(mBookings);
    // The listeners go before the controller is cleared, so that no store event reaches a page
    // that is being taken down.
    releaseEventListeners(InAppBillingCtrl::getInstance()->billingService());
    InAppBillingCtrl::getInstance()->clear();
    AbstractTab::dispose();
}
