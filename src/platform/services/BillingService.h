#pragma once

#include "platform/loop/EventDispatcher.h"

#include <map>
#include <vector>

/// The platform's store: its products, purchases with signed receipts, restoring, consuming and finishing them. It
/// answers with events, on a later turn.
///
/// The desktop has no store app, so this asks the store at the settings' `storeUrl` and shows the payment itself: a
/// purchase dispatches `SHEET_SHOWN`, and the player's answer comes back through `answerSheet`. Without a store address
/// it is not supported. A product that the player owns already is refused before the sheet shows, with "7". A purchase
/// is delivered only when its signature matches the key given to `setup`.
///
/// A product is a record of "productId", "title", "price" (millionths of the currency), "priceText" and "currency". A
/// purchase is a record of "productId", "orderId", "purchaseToken", "price", "currency", "originalJson" (the signed
/// text) and "signature".
class BillingService final : public EventDispatcher {
public:
    static constexpr const char* SETUP_SUCCEEDED = "setupSucceeded";
    static constexpr const char* SETUP_FAILED = "setupFailed";
    /// The parameter is the list of products.
    static constexpr const char* PRODUCTS_LOADED = "productsLoaded";
    static constexpr const char* PRODUCTS_FAILED = "productsFailed";
    /// The parameter is the id that the store does not sell.
    static constexpr const char* PRODUCT_INVALID = "productInvalid";
    /// The parameter of these five is a record with the "productId", the "purchase" where there is one, and for a
    /// failure the store's "errorCode".
    static constexpr const char* PURCHASE_PURCHASING = "purchasePurchasing";
    static constexpr const char* PURCHASE_SUCCEEDED = "purchaseSucceeded";
    static constexpr const char* PURCHASE_RESTORED = "purchaseRestored";
    static constexpr const char* PURCHASE_CANCELLED = "purchaseCancelled";
    static constexpr const char* PURCHASE_FAILED = "purchaseFailed";
    static constexpr const char* RESTORE_SUCCEEDED = "restoreSucceeded";
    static constexpr const char* RESTORE_FAILED = "restoreFailed";
    /// The parameter is the product id.
    static constexpr const char* CONSUME_SUCCEEDED = "consumeSucceeded";
    static constexpr const char* CONSUME_FAILED = "consumeFailed";
    /// The desktop's payment sheet is to be shown; the parameter is the product.
    static constexpr const char* SHEET_SHOWN = "sheetShown";

    /// What a failure reports when the store's answer does not come or cannot be read, or its signature is false.
    static constexpr const char* ERROR_SERVICE = "6";
    static constexpr const char* ERROR_ITEM_ALREADY_OWNED = "7";
    static constexpr const char* ERROR_SIGNATURE = "signature";

    static Ref<BillingService> instance();

    /// Whether the purchase's signed text is signed with that Ed25519 key and says what its other members say.
    static bool isSignedBy(const Value& purchase, std::string_view publicKey);

    /// Whether there is a store to buy in.
    bool isSupported() const;
    bool isSetUp() const { return !mKey.empty(); }
    void setup(const std::string& serviceType, const std::string& publicKey);
    void loadProducts(const std::vector<std::string>& productIds);
    /// False when no purchase can start now: without set-up, or while one is under way.
    bool purchase(const std::string& productId, int quantity = 1);
    /// The payment sheet's Buy (true) or Cancel.
    void answerSheet(bool buy);
    /// Absent while no sheet is open.
    const Value& sheet() const { return mSheet; }
    /// Consumes the owned purchase of the product, so that it can be bought again.
    void consume(const std::string& productId);
    /// Delivers every owned purchase again, each as `PURCHASE_RESTORED`.
    void restore();
    /// Ends the store's handling of a purchase; a purchase stays owned until it is consumed.
    void finish(const Value& purchase);

    /// The language in which the store names its products and prices, such as "de-DE".
    std::string language = "en-GB";
    const std::string& serviceType() const { return mServiceType; }

private:
    void ask(const std::string& action, Value request, void (BillingService::*onAnswer)(const Value&),
             void (BillingService::*onFailure)(), bool atMostOnce = false);
    void onProducts(const Value& answer);
    void onProductsFailed();
    void onOwnedBeforePurchase(const Value& answer);
    void onPurchase(const Value& answer);
    void onPurchaseFailed();
    void onOwned(const Value& answer);
    void onOwnedFailed();
    void onConsumed(const Value& answer);
    void onConsumeFailed();
    bool isGenuine(const Value& purchase) const;
    void remember(const Value& purchase);
    void reportLater(const char* type, Value report = {});
    std::string account() const;

    std::string mServiceType;
    std::string mKey;
    std::map<std::string, Value> mProducts;
    /// Purchase tokens of owned purchases, by product.
    std::map<std::string, std::string> mOwnedTokens;
    Value mSheet;
    std::string mPurchasing;
    std::string mConsuming;
    int mFinished = 0;
};
