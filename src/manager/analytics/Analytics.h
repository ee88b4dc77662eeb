#pragma once

#include "manager/analytics/ISwrveExtension.h"

/// Builds one named event, which is sent once: `Analytics::event(name).add("step", 3).send()`.
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string_view name, Value payload, const Ref<ISwrveExtension>& extension);

    /// Both throw once the event has been sent.
    AnalyticsEvent& add(std::string_view key, const Value& value);
    void send();

private:
    std::string mName;
    Value mPayload;
    Ref<ISwrveExtension> mExtension;
    bool mSent = false;
};

/// The front of the analytics client. Everything throws `std::logic_error` before `initialize`.
class Analytics {
public:
    Analytics() = delete;

    /// Starts a session; again at each entry into the game.
    static void initialize(const Ref<ISwrveExtension>& extension, const AnalyticsIdentity& identity);

    static void send(std::string_view name, const Value& payload = {});
    static AnalyticsEvent event(std::string_view name);
    static void updateUser(const Value& properties);
    static void purchase(std::string_view item, int cost, int quantity, std::string_view currency);
    static void currencyGiven(std::string_view currency, double amount);
    static void iap(const StorePurchaseReport& report);
    static void endSession();
    static void setErrorsEnabled(bool enabled);

private:
    static Ref<ISwrveExtension> extension();

    static inline Ref<ISwrveExtension> sExtension;
};
