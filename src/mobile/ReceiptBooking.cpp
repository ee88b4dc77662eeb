/*
 * Sends a store purchase with its app data to the receipt service and turns the status that comes
 * back into a BookingOutcome. start() first claims the purchase in a set shared by all bookings,
 * and end() or dispose() gives the claim back. An answer goes through classify(), which decides
 * whether the purchase is consumed and reported; a failed call skips both. Either way end() hands
 * the outcome to the owner's callback.
 */
#include "mobile/ReceiptBooking.h"

#include "base/Json.h"
#include "base/Log.h"
#include "manager/analytics/Analytics.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "mobile/ConversionCtrl.h"
#include "mobile/DeviceUniqueId.h"
#include "mobile/InAppBillingCtrl.h"
#include "mobile/YimCtrl.h"
#include "system/lang/Locale.h"
#include "system/lumerd/Lumerd.h"
#include "system/lumerd/LumerdGameWorld.h"
#include "utils/Utils.h"

#include <algorithm>
#include <set>

namespace {

constexpr int STATUS_BOOKED = 0;
/// The receipt itself is refused: unreadable, falsely signed, no package, another price, refunded or booked for
/// another avatar. Such a purchase can never be booked.
constexpr int REFUSED_RECEIPT[] = {21002, 21003, 21004, 21005, 21007, 21008};
/// The service could not book the purchase now; it stays owned, to be booked again.
constexpr int NOT_BOOKED[] = {500, 21000, 21006};

// Text without a space is returned whole, since substr then runs to the end: "500 Gold" gives
// "500", and so does "500".
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

/// The purchases whose booking is under way. The start's booking of what the store holds and the buy tab's restore can
/// both be handed the same purchase; booked twice, it would be confirmed, consumed and reported twice.
std::set<std::string>& purchasesBeingBooked() {
    static std::set<std::string> purchases;
    return purchases;
}

// The purchase token stands in when there is no order id. If both are empty the key is empty too,
// and start() books without claiming anything.
std::string purchaseKey(const Value& purchase) {
    const std::string orderId = purchase["orderId"].toString();
    return orderId.empty() ? purchase["purchaseToken"].toString() : orderId;
}

} // namespace

ReceiptBooking::ReceiptBooking(Value package, Value purchase, const Callback<const BookingOutcome&>& onDone)
    : mPackage(std::move(package)), mPurchase(std::move(purchase)), mOnDone(onDone) {}

// "a//b/c//d" gives "b/c", and "a//b" gives "b". Text without "//" comes back unchanged.
std::string ReceiptBooking::gameWorldOf(std::string_view url) {
    const size_t start = url.find("//");
    if (start == std::string_view::npos)
        return std::string(url);
    const std::string_view rest = url.substr(start + 2);
    return std::string(rest.substr(0, rest.find("//")));
}

double ReceiptBooking::storePrice(const Value& storeRecord) {
    const double price = storeRecord["price"].toDouble();
    // On Android the record's price is in millionths of the currency unit, so 4990000 becomes
    // 4.99. Elsewhere it is in whole units already.
    return Utils::isAndroid() ? price / GOOGLE_MICROS : price;
}

// The avatar id fills both "avatarId" and "userId". The price is expected in currency units, as
// storePrice() returns it.
Value ReceiptBooking::appData(const std::string& worldUrl, const std::string& avatarId, double price,
                              const std::string& currency, const std::string& deviceId) {
    return Value::record({{"gameId", YIM_GAME_ID},
                          {"gameWorld", gameWorldOf(worldUrl)},
                          {"avatarId", avatarId},
                          {"shopId", YimCtrl::getShopID()},
                          {"userId", avatarId},
                          {"price", price},
                          {"currency", currency},
                          {"deviceId", deviceId}});
}

// 0 gives BOOKED, 21003 REFUSED and 500 FAILED, while 21001 is in neither list and gives NOTHING.
// The kind decides what happens to the purchase: onAnswer() consumes it for the first two, so a
// status added to the refused list gives the purchase up for good.
BookingOutcome::Kind ReceiptBooking::classify(const Value& answer) {
    // Tested before the number is read, because 0 means booked and a missing status must not pass
    // for it.
    if (!answer.has("status"))
        return BookingOutcome::Kind::NOTHING;
    const int status = answer["status"].toInt();
    if (status == STATUS_BOOKED)
        return BookingOutcome::Kind::BOOKED;
    if (std::ranges::count(REFUSED_RECEIPT, status))
        return BookingOutcome::Kind::REFUSED;
    if (std::ranges::count(NOT_BOOKED, status))
        return BookingOutcome::Kind::FAILED;
    return BookingOutcome::Kind::NOTHING;
}

void ReceiptBooking::start(const std::string& avatarId) {
    // The booking under way tells the player; this one ends as an answer that means nothing would.
    if (const std::string key = purchaseKey(mPurchase); !key.empty() && !purchasesBeingBooked().insert(key).second)
        return end(BookingOutcome::Kind::NOTHING, {});
    // Set only past the check above. A booking turned away there must not release the key, which
    // belongs to the booking still under way.
    mHoldsPurchase = true;
    const Ref<LumerdGameWorld> world = Lumerd::getInstance()->getSelectedGameWorld();
    const Ref<YimCtrl> service = YimCtrl::getInstance();
    // YimCtrl is shared and keeps just one set of app data, so it is set directly before the
    // setReceipt() call that sends it. Anything put between the two could send another purchase's
    // data with this receipt.
    service->yimAppData(
        toJson(appData(world ? world->getUrl() : "", avatarId, storePrice(mPurchase), mPurchase["currency"].toString(),
                       DeviceUniqueId::getInstance()->deviceUniqueId())));
    // The receipt goes out as the store's original text, because the signature covers exactly that
    // text; parsed and written anew it might no longer match.
    service->setReceipt(mPurchase["originalJson"].toString(), mPurchase["signature"].toString(),
                        {this, &ReceiptBooking::onAnswer}, {this, &ReceiptBooking::onFailure});
}

void ReceiptBooking::onAnswer(const Value& results) {
    const Value answer = results[0];
    const BookingOutcome::Kind kind = classify(answer);
    const std::string productId = mPurchase["productId"].toString();
    // FAILED and NOTHING leave the purchase in the store, where a later restore finds it again.
    // The product is named because without a name the pending request's product would be consumed.
    if (kind == BookingOutcome::Kind::BOOKED || kind == BookingOutcome::Kind::REFUSED)
        InAppBillingCtrl::getInstance()->consumePurchase(productId);
    if (kind == BookingOutcome::Kind::BOOKED) {
        report(answer);
        const int credit = mPackage["credit"].toInt();
        // A package without a positive credit takes the amount from its text, so "500 Gold" is
        // confirmed as "500".
        const std::string amount = credit > 0 ? Locale::number(credit) : firstWord(mPackage["text"].toString());
        return end(kind, translate("IDS_YIM_VALIDATION_SUCCESS", {amount}));
    }
    end(kind, answer["exception"].toString());
}

std::string ReceiptBooking::explain(const BookingOutcome& outcome) {
    if (outcome.kind != BookingOutcome::Kind::FAILED)
        return outcome.message;
    // The purchase stays in the store, and the next start books it.
    return outcome.message + "\n" + translate("IDS_SHOP_BOOKED_LATER");
}

// The call itself failed, so it is unknown whether the service booked the purchase. It is not
// consumed, and a later try can settle it.
void ReceiptBooking::onFailure(int code, const std::string& text) {
    end(BookingOutcome::Kind::FAILED, Lumerd::faultMessage(code, text));
}

void ReceiptBooking::report(const Value& answer) {
    // The order id comes from the service's answer, not from the store's record, and both trackers
    // get the same one.
    const std::string transactionId = answer["returnReceipt"]["orderId"].toString();
    const std::string currency = mPurchase["currency"].toString();
    const double price = storePrice(mPurchase);
    const Ref<ConversionCtrl> conversion = ConversionCtrl::getInstance();
    conversion->setCurrencyCode(currency);
    conversion->trackEvent(
        {.name = "purchase", .revenue = price, .currency = currency, .advertiserRefId = transactionId},
        {.userId = core()->profileManager()->getUserID()});
    // An exception from analytics is only logged, so that onAnswer() still reaches end() and the
    // player gets the confirmation.
    try {
        Analytics::setErrorsEnabled(false);
        const Value gold = Value::record({{"type", "currency"}, {"amount", mPackage["credit"].toInt()}});
        Analytics::iap({.productId = mPackage["packageId"].toString(),
                        .cost = price,
                        .quantity = 1,
                        .localCurrency = currency,
                        .rewards = Value::record({{"Gold", gold}}),
                        .appStore = "google",
                        .receipt = mPurchase["originalJson"].toString(),
                        .receiptSignature = mPurchase["signature"].toString(),
                        .transactionId = transactionId});
    } catch (const std::exception& error) {
        logDebug("The purchase is not reported to analytics: {}", error.what());
    }
}

void ReceiptBooking::end(BookingOutcome::Kind kind, std::string message) {
    // The order matters: the owner's callback may ask isDone() to see whether all bookings are
    // finished, and may dispose this object. So the flag is set and the claim given back first,
    // and the callback is moved to a local that outlives a dispose() made while it runs.
    mDone = true;
    letGoOfPurchase();
    const Callback<const BookingOutcome&> onDone = std::exchange(mOnDone, {});
    onDone({kind, std::move(message)});
}

void ReceiptBooking::letGoOfPurchase() {
    // The flag makes a second call harmless: dispose() after end() cannot erase a claim that
    // another booking has made on the same purchase since.
    if (std::exchange(mHoldsPurchase, false))
        purchasesBeingBooked().erase(purchaseKey(mPurchase));
}

void ReceiptBooking::dispose() {
    // A booking disposed before its answer gives the purchase free, so that another can take it
    // up, and drops its callback.
    letGoOfPurchase();
    mOnDone = {};
    RootObject::dispose();
}
