#pragma once

#include "manager/analytics/ISwrveExtension.h"

#include <functional>
#include <stdexcept>

/// Lets the program replace the JSON implementation of the analytics client.
class SwrveSerializerConfig {
public:
    using Serializer = std::function<std::string(const Value&)>;
    using Deserializer = std::function<Value(std::string_view)>;

    SwrveSerializerConfig() = delete;

    /// An empty function leaves its hook as it is.
    static void configureJsonImplementation(Serializer writer, Deserializer reader = {});
    static const Serializer& getSerializer() { return sSerializer; }
    static const Deserializer& getDeserializer() { return sDeserializer; }

private:
    static inline Serializer sSerializer;
    static inline Deserializer sDeserializer;
};

/// A report that did not arrive. It is thrown into the event loop while error reporting is on.
class SwrveExtensionError : public std::runtime_error {
public:
    SwrveExtensionError(std::string_view message, int id, std::string originalErrorEvent, std::string_view url,
                        std::string_view response);

    /// What the transport said.
    const std::string& originalErrorEvent() const { return mOriginalErrorEvent; }

private:
    std::string mOriginalErrorEvent;
};

/// Sends each report as one HTTP POST, at once and only once. Without an address in the settings nothing is sent.
class SwrveRestClient final : public Object {
public:
    /// Starts a session, and describes the device.
    void initialize(const AnalyticsIdentity& identity);
    void trackEvent(std::string_view name, const Value& payload);
    void updateUser(const Value& properties);
    void purchase(std::string_view item, int cost, int quantity, std::string_view currency);
    void currencyGiven(std::string_view currency, double amount);
    void iap(const StorePurchaseReport& report);
    void endSession();
    void enableErrors(bool enabled) { mErrorsEnabled = enabled; }

private:
    enum class Encoding { FORM, JSON };

    /// Adds the user and the key to the fields.
    void post(std::string_view endpoint, Value fields, Encoding encoding = Encoding::FORM);

    AnalyticsIdentity mIdentity;
    bool mErrorsEnabled = false;
};
