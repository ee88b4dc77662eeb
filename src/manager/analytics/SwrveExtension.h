/*
 * Passes every reporting call straight to a REST client that it makes for itself, adding no checks
 * or state. Analytics sees it only as an ISwrveExtension, and initializeInstance has to come first
 * to give the client its identity.
 */
#pragma once

#include "base/Teardown.h"
#include "manager/analytics/SwrveRestClient.h"

/// The one analytics back end: it reports over the service's REST interface.
class SwrveExtension final : public ISwrveExtension {
public:
    static Ref<SwrveExtension> getInstance() { return Singleton<SwrveExtension>::instance(); }

    void initializeInstance(const AnalyticsIdentity& identity) override { mClient->initialize(identity); }
    void trackEvent(std::string_view name, const Value& payload) override { mClient->trackEvent(name, payload); }
    void updateUser(const Value& properties) override { mClient->updateUser(properties); }
    void endSession() override { mClient->endSession(); }
    void purchase(std::string_view item, int cost, int quantity, std::string_view currency) override {
        mClient->purchase(item, cost, quantity, currency);
    }
    void currencyGiven(std::string_view currency, double amount) override { mClient->currencyGiven(currency, amount); }
    void iap(const StorePurchaseReport& report) override { mClient->iap(report); }
    void enableErrors(bool enabled) override { mClient->enableErrors(enabled); }

    // The client is disposed before the base class, while this object is still whole.
    void dispose() override {
        mClient->dispose();
        ISwrveExtension::dispose();
    }

private:
    // Made together with the object, so the forwarding methods need no null test.
    Ref<SwrveRestClient> mClient = make<SwrveRestClient>();
};
