/*
 * Sets the contract between the analytics front and a back end, with the plain records that pass
 * between them.
 */
#pragma once

#include "base/Value.h"

/// Who reports to the analytics service, and about whom.
struct AnalyticsIdentity {
    int appId = 0;
    std::string apiKey;
    // Comes from the tracker's startSession, so it is the analytics id and not the player's.
    std::string userId;
    std::string appVersion;
};

/// A purchase in the store.
struct StorePurchaseReport {
    std::string productId;
    double cost = 0;
    unsigned quantity = 1;
    std::string localCurrency;
    Value rewards;
    std::string appStore;
    std::string receipt;
    std::string receiptSignature;
    std::string transactionId;
};

/// An analytics back end.
class ISwrveExtension : public Object {
public:
    // Runs at every session start, so an implementation must accept repeated calls.
    virtual void initializeInstance(const AnalyticsIdentity& identity) = 0;
    virtual void trackEvent(std::string_view name, const Value& payload) = 0;
    virtual void updateUser(const Value& properties) = 0;
    virtual void endSession() = 0;
    // Takes a whole-number cost, whereas the report given to iap has a fractional one.
    virtual void purchase(std::string_view item, int cost, int quantity, std::string_view currency) = 0;
    virtual void currencyGiven(std::string_view currency, double amount) = 0;
    virtual void iap(const StorePurchaseReport& report) = 0;
    virtual void enableErrors(bool enabled) = 0;
};
