/*
 * Sells products through a web store and reports the outcome as events. A public method checks its
 * preconditions, posts a JSON request through `ask`, and names one handler for a readable answer
 * and one for failure; the handlers update the state and dispatch through the event loop. Set-up
 * has to come first, since its key enables the requests and verifies the purchases, and products
 * have to be loaded before they can be bought. Buying takes two requests, one for what is owned
 * already and one for the purchase, with the payment sheet between them.
 */
#include "platform/services/BillingService.h"

#include "base/Base64Encoder.h"
#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/HttpClient.h"

#include <sodium.h>

namespace {

/// The store account of this device, made on first use.
constexpr const char* ACCOUNT_ITEM = "storeAccount";

/// The store knows the game by its Basic credentials.
std::string storeAuthorization() {
    const Settings& settings = Settings::current();
    return "Basic " + base64Encode(settings.storeUser + ":" + settings.storePassword);
}

} // namespace

Ref<BillingService> BillingService::instance() {
    return Singleton<BillingService>::instance();
}

bool BillingService::isSupported() const {
    return !Settings::current().storeUrl.empty();
}

std::string BillingService::account() const {
    std::string account = SecureStore::getItem(ACCOUNT_ITEM);
    // Stored at once, so that later requests about owned purchases name the same account.
    if (account.empty()) {
        account = GUIDUtil::create();
        SecureStore::setItem(ACCOUNT_ITEM, account);
    }
    return account;
}

void BillingService::setup(const std::string& serviceType, const std::string& publicKey) {
    mServiceType = serviceType;
    const std::optional<std::string> key = base64Decode(publicKey);
    // The key arrives as Base64 and must decode to exactly the length that libsodium reads. On
    // failure mKey is left as it was, so isSetUp keeps its former answer.
    if (!isSupported() || !key || key->size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return reportLater(SETUP_FAILED);
    mKey = *key;
    reportLater(SETUP_SUCCEEDED);
}

void BillingService::loadProducts(const std::vector<std::string>& productIds) {
    if (!isSetUp())
        return reportLater(PRODUCTS_FAILED);
    Value ids = Value::list();
    for (const std::string& id : productIds)
        ids.push(id);
    ask("products", Value::record({{"ids", ids}, {"language", language}}), &BillingService::onProducts,
        &BillingService::onProductsFailed);
}

void BillingService::onProducts(const Value& answer) {
    for (const Value& id : answer["invalid"].items())
        reportLater(PRODUCT_INVALID, id);
    // Kept by id, because purchase() accepts only products found here and the sheet shows the
    // stored record. Later loads add to the map or replace entries with the same id.
    for (const Value& product : answer["products"].items())
        mProducts[product["productId"].toString()] = product;
    reportLater(PRODUCTS_LOADED, answer["products"]);
}

void BillingService::onProductsFailed() {
    reportLater(PRODUCTS_FAILED);
}

bool BillingService::purchase(const std::string& productId, int /*quantity*/) {
    const auto product = mProducts.find(productId);
    // A non-empty mPurchasing marks a purchase under way. It stays set while the sheet is open,
    // and each way to an outcome empties it with std::exchange, which also yields the id for the
    // report.
    if (!isSetUp() || !mPurchasing.empty() || product == mProducts.end())
        return false;
    mPurchasing = productId;
    reportLater(PURCHASE_PURCHASING, Value::record({{"productId", productId}}));
    // As on a phone, what the player owns already is refused before anything is asked.
    ask("owned", Value::record({{"account", account()}}), &BillingService::onOwnedBeforePurchase,
        &BillingService::onPurchaseFailed);
    return true;
}

void BillingService::onOwnedBeforePurchase(const Value& answer) {
    for (const Value& purchase : answer["purchases"].items()) {
        // An entry without a valid signature does not count as owned and so does not block the
        // purchase.
        if (purchase["productId"].toString() == mPurchasing && isGenuine(purchase)) {
            // Keeps the token, so that the product can be consumed after this refusal.
            remember(purchase);
            return reportLater(PURCHASE_FAILED, Value::record({{"productId", std::exchange(mPurchasing, {})},
                                                               {"errorCode", ERROR_ITEM_ALREADY_OWNED}}));
        }
    }
    mSheet = mProducts[mPurchasing];
    reportLater(SHEET_SHOWN, mSheet);
}

void BillingService::answerSheet(bool buy) {
    if (mSheet.isAbsent())
        return;
    // Closed before anything else happens, so a second answer to the same sheet finds it absent
    // and does nothing.
    mSheet = Value();
    if (!buy) {
        reportLater(PURCHASE_CANCELLED, Value::record({{"productId", std::exchange(mPurchasing, {})}}));
        return;
    }
    // A purchase whose answer is lost must not be made twice.
    ask("purchase", Value::record({{"account", account()}, {"productId", mPurchasing}, {"quantity", 1}}),
        &BillingService::onPurchase, &BillingService::onPurchaseFailed, true);
}

void BillingService::onPurchase(const Value& answer) {
    // Taken out first, so that whichever branch follows, the next purchase can start by the time
    // the event arrives.
    const std::string productId = std::exchange(mPurchasing, {});
    const Value& purchase = answer["purchase"];
    Value report = Value::record({{"productId", productId}});
    if (answer.has("error")) {
        report.set("errorCode", answer["error"].toString());
    } else if (!isGenuine(purchase)) {
        logWarning("The store's purchase of {} does not carry its signature", productId);
        report.set("errorCode", ERROR_SIGNATURE);
    } else {
        // Remembered before the report, so that a listener can consume the purchase straight from
        // the event.
        remember(purchase);
        report.set("purchase", purchase);
        return reportLater(PURCHASE_SUCCEEDED, report);
    }
    reportLater(PURCHASE_FAILED, report);
}

void BillingService::onPurchaseFailed() {
    reportLater(PURCHASE_FAILED,
                Value::record({{"productId", std::exchange(mPurchasing, {})}, {"errorCode", ERROR_SERVICE}}));
}

void BillingService::restore() {
    if (!isSetUp())
        return reportLater(RESTORE_FAILED);
    ask("owned", Value::record({{"account", account()}}), &BillingService::onOwned, &BillingService::onOwnedFailed);
}

void BillingService::onOwned(const Value& answer) {
    for (const Value& purchase : answer["purchases"].items()) {
        // Entries that fail the signature check are passed over without an event; the rest are
        // still restored.
        if (!isGenuine(purchase))
            continue;
        remember(purchase);
        reportLater(PURCHASE_RESTORED, Value::record({{"productId", purchase["productId"]}, {"purchase", purchase}}));
    }
    // Posted after the single purchases, and also when there were none.
    reportLater(RESTORE_SUCCEEDED);
}

void BillingService::onOwnedFailed() {
    reportLater(RESTORE_FAILED);
}

void BillingService::consume(const std::string& productId) {
    // Tokens live only in memory, and come from a purchase, a restore or a refusal as already
    // owned. Until one of these has happened, even an owned product fails here.
    const auto owned = mOwnedTokens.find(productId);
    if (!isSetUp() || owned == mOwnedTokens.end())
        return reportLater(CONSUME_FAILED, productId);
    mConsuming = productId;
    ask("consume", Value::record({{"account", account()}, {"token", owned->second}}), &BillingService::onConsumed,
        &BillingService::onConsumeFailed);
}

void BillingService::onConsumed(const Value& answer) {
    const std::string productId = std::exchange(mConsuming, {});
    if (answer.has("error"))
        return reportLater(CONSUME_FAILED, productId);
    // The token goes only once the store has agreed, so a failed consume can be tried again.
    mOwnedTokens.erase(productId);
    reportLater(CONSUME_SUCCEEDED, productId);
}

void BillingService::onConsumeFailed() {
    reportLater(CONSUME_FAILED, std::exchange(mConsuming, {}));
}

void BillingService::finish(const Value& purchase) {
    if (!purchase.isAbsent())
        ++mFinished;
}

bool BillingService::isGenuine(const Value& purchase) const {
    return isSignedBy(purchase, mKey);
}

bool BillingService::isSignedBy(const Value& purchase, std::string_view publicKey) {
    const std::string text = purchase["originalJson"].toString();
    const std::optional<std::string> signature = base64Decode(purchase["signature"].toString());
    // The verification takes no lengths for key and signature and reads a fixed number of bytes
    // from each, so both sizes must be exact before it is called. sodium_init may be called
    // repeatedly: it returns 1 when already initialised, and only a negative result is a failure.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || !signature || signature->size() != crypto_sign_BYTES ||
        sodium_init() < 0)
        return false;
    const std::optional<Value> signedFields = parseJson(text);
    // The members beside the signed text must say what it says.
    if (!signedFields || (*signedFields)["orderId"] != purchase["orderId"] ||
        (*signedFields)["productId"] != purchase["productId"] ||
        (*signedFields)["purchaseToken"] != purchase["purchaseToken"])
        return false;
    // The signature covers the exact bytes of the text, so the text is verified as received and
    // not written anew from the parsed fields.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                       reinterpret_cast<const unsigned char*>(publicKey.data())) == 0;
}

void BillingService::remember(const Value& purchase) {
    // One token for each product: a later purchase of the same product replaces the earlier one.
    mOwnedTokens[purchase["productId"].toString()] = purchase["purchaseToken"].toString();
}

void BillingService::ask(const std::string& action, Value request, void (BillingService::*onAnswer)(const Value&),
                         void (BillingService::*onFailure)(), bool atMostOnce) {
    HttpRequest http{.method = HttpRequest::Method::POST,
                     .url = Settings::current().storeUrl + "/" + action,
                     .headers = {{"Content-Type", "application/json"}, {"Authorization", storeAuthorization()}},
                     .body = toJson(request),
                     .sendAtMostOnce = atMostOnce};
    // Exactly one handler runs for a response. A failed status, unreadable JSON and JSON that is
    // not a record all go to onFailure, while a record with an "error" member counts as an answer,
    // for the handler to look into.
    HttpClient::instance()->send(http, {this, [this, onAnswer, onFailure](const HttpResponse& response) {
                                            const std::optional<Value> answer =
                                                response.ok() ? parseJson(response.body) : std::nullopt;
                                            if (answer && answer->isRecord())
                                                (this->*onAnswer)(*answer);
                                            else
                                                (this->*onFailure)();
                                        }});
}

void BillingService::reportLater(const char* type, Value report) {
    // Listeners run on a later turn, when the calling method has finished changing the state. The
    // report is copied, but `type` is kept as a bare pointer, so it must outlive the turn, as the
    // class's string constants do.
    EventLoop::instance()->post({this, [this, type, report] { dispatchEvent(type, report); }});
}
