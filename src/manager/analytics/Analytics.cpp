/*
 * Forwards analytics calls to the one extension that initialize stores; until then the private
 * accessor throws for all of them. An event can also be built in steps: it holds its own reference
 * to the extension, gathers payload entries and is handed over once.
 */
#include "manager/analytics/Analytics.h"

#include "base/Teardown.h"

#include <stdexcept>

AnalyticsEvent::AnalyticsEvent(std::string_view name, Value payload, const Ref<ISwrveExtension>& extension)
    : mName(name), mPayload(std::move(payload)), mExtension(extension) {
    // Tested at construction, so send can use the extension without a check.
    if (!extension)
        throw std::invalid_argument("extension cannot be null!");
}

AnalyticsEvent& AnalyticsEvent::add(std::string_view key, const Value& value) {
    if (mSent)
        throw std::logic_error("cannot add payload data to event that has already been handed to the extension");
    mPayload.set(key, value);
    return *this;
}

void AnalyticsEvent::send() {
    if (mSent)
        throw std::logic_error("cannot send event that has already been handed to the extension");
    mExtension->trackEvent(mName, mPayload);
    // Set after the call, so if trackEvent throws, the event still counts as unsent and can be
    // tried again.
    mSent = true;
}

void Analytics::initialize(const Ref<ISwrveExtension>& extension, const AnalyticsIdentity& identity) {
    if (!extension)
        throw std::invalid_argument("an extension instance is needed");
    sExtension = extension;
    // Once teardown has cleared the reference, calls throw just as they do before initialize.
    atTeardown([] { sExtension = nullptr; });
    extension->initializeInstance(identity);
}

Ref<ISwrveExtension> Analytics::extension() {
    if (!sExtension)
        throw std::logic_error("Swrve extension not initialized!");
    return sExtension;
}

void Analytics::send(std::string_view name, const Value& payload) {
    extension()->trackEvent(name, payload);
}

AnalyticsEvent Analytics::event(std::string_view name) {
    // Without an extension this throws at once, before any payload is gathered, rather than at
    // send.
    return {name, {}, extension()};
}

void Analytics::updateUser(const Value& properties) {
    extension()->updateUser(properties);
}

void Analytics::purchase(std::string_view item, int cost, int quantity, std::string_view currency) {
    extension()->purchase(item, cost, quantity, currency);
}

void Analytics::currencyGiven(std::string_view currency, double amount) {
    extension()->currencyGiven(currency, amount);
}

void Analytics::iap(const StorePurchaseReport& report) {
    extension()->iap(report);
}

void Analytics::endSession() {
    extension()->endSession();
}

void Analytics::setErrorsEnabled(bool enabled) {
    extension()->enableErrors(enabled);
}
