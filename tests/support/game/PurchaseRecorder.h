#pragma once

#include "manager/analytics/Analytics.h"

#include <string>
#include <vector>

/// Keeps the gold purchases that the game reports to analytics, as "ITEM COST". `Analytics::initialize` takes it.
class PurchaseRecorder final : public ISwrveExtension {
public:
    void initializeInstance(const AnalyticsIdentity&) override {}
    void trackEvent(std::string_view, const Value&) override {}
    void updateUser(const Value&) override {}
    void endSession() override {}
    void purchase(std::string_view item, int cost, int, std::string_view) override {
        purchases.push_back(std::string(item) + " " + std::to_string(cost));
    }
    void currencyGiven(std::string_view, double) override {}
    void iap(const StorePurchaseReport&) override {}
    void enableErrors(bool) override {}

    std::vector<std::string> purchases;
};
