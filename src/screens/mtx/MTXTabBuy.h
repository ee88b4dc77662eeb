#pragma once

#include "screens/base/AbstractTab.h"

class FXListBox;
class Preloader;
class ReceiptBooking;
struct BookingOutcome;

/// The shop's page that sells gold: the receipt service's packages at the store's prices. A tap on a row buys the
/// package in the store, and the receipt is booked at the receipt service, which credits the gold.
class MTXTabBuy final : public AbstractTab {
public:
    explicit MTXTabBuy(const Ref<Screen>& container);

    /// The packages that the store sells too, in the text order of their ids, each with its store product.
    static std::vector<std::pair<Value, Value>> joinPackages(const ValueList& packages,
                                                             const std::vector<Value>& products);
    /// The packages in the text order of their `packageId`.
    static ValueList sortedPackages(const Value& packages);

    void dispose() override;

private:
    void onInitialShow() override;
    void onLoadComplete() override;
    void onListBoxChange(FXListBox& list) override;
    void showBlocker();
    void removeBlocker();
    void findAvatar();
    void onGameWorlds(const Value& results);
    void onLobbyFailure(int code, const std::string& text);
    void requestPackages();
    void onPackages(const Value& results);
    void onProductsLoaded();
    void buy(const Value& package);
    void onPurchaseSucceeded(Event& event);
    void onPurchaseCancelled();
    void onPurchaseFailed(Event& event);
    void onStoreUnavailable();
    void onPurchaseRestored(Event& event);
    void book(const Value& purchase);
    void onBooked(const BookingOutcome& outcome);
    void onServiceFailure(int code, const std::string& text);
    void showAlreadyOwned();
    bool isBooking() const;

    Ref<FXListBox> mList;
    Value mSelectedPackage;
    std::string mSignature;
    ValueList mPackages;
    std::vector<Value> mProducts;
    Ref<Preloader> mBlocker;
    /// Several at once when the store restores more than one purchase.
    std::vector<Ref<ReceiptBooking>> mBookings;
    std::string mAvatarId;
};
