#pragma once

#include "system/basic/RootObject.h"

class BillingService;

/// What a purchase asks the store for.
struct PurchaseRequest {
    std::string productId;
    int quantity = 1;
};

/// Controls the platform's store billing: its set-up, the products on sale and the purchase under way. It subscribes
/// to the store before any screen does, so what it keeps is up to date when a screen hears of an outcome.
class InAppBillingCtrl final : public RootObject {
public:
    /// The store's error code for a product that the player owns already.
    static constexpr const char* PURCHASE_FAILED_ITEM_ALREADY_OWNED = "7";

    static Ref<InAppBillingCtrl> getInstance();

    /// Once at launch, with the store's public key.
    void init(const std::string& billingKey, const std::string& serviceType);
    /// Sets the store up the first time, and afterwards asks it for the products at once.
    void callSetup();
    void productIDs(std::vector<std::string> ids) { mProductIds = std::move(ids); }
    /// The store's product records, as last loaded.
    const std::vector<Value>& products() const { return mProducts; }
    /// The store's record of the current purchase; absent while there is none.
    const Value& purchase() const { return mPurchase; }
    Ref<BillingService> billingService() const;

    /// Whether the store started the purchase.
    bool makePurchase(const PurchaseRequest& request);
    /// The pending request's product, or the one named.
    void consumePurchase(const std::string& productId = {});
    void restorePurchases();
    void finishPurchase();
    void clear();

    /// Books the purchases that the store still holds for the player, such as one whose booking answer was lost.
    void bookOwnedPurchases();

    void dispose() override;

private:
    void onSetupSucceeded();
    void onProductsLoaded(Event& event);
    void onPurchaseSucceeded(Event& event);
    void onPurchaseRestored(Event& event);
    void onPurchaseEnded(Event& event);
    void finishAfterOutcome();

    std::string mBillingKey;
    std::string mServiceType;
    bool mIsSetUp = false;
    bool mIsStarted = false;
    std::vector<std::string> mProductIds;
    std::vector<Value> mProducts;
    PurchaseRequest mPendingRequest;
    Value mPurchase;
    Ref<RootObject> mOwnedBooking;
};
