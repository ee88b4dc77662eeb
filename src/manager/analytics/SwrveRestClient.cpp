/*
 * Turns analytics calls into field records and posts each one to an address built from the
 * settings and the stored identity. The public methods only choose an endpoint name and its
 * fields; they all end in post, which adds the user and the key, picks the body encoding and
 * handles the answer. Call initialize first, because post reads the identity it stores. The
 * serializer hook is shared by the whole program and writes event payloads and JSON bodies.
 */
#include "manager/analytics/SwrveRestClient.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "manager/core/ContextProfileUtil.h"
#include "platform/io/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/window/Stage.h"
#include "system/lang/LocalisationManager.h"
#include "utils/Utils.h"

namespace {

constexpr int DESKTOP_DPI = 96;

std::string serialize(const Value& value) {
    // The hook is an empty function until one is configured, and again after teardown. Calling it
    // then would throw, so toJson steps in.
    const auto& writer = SwrveSerializerConfig::getSerializer();
    return writer ? writer(value) : toJson(value);
}

// Escapes names and values separately, so a "&" or "=" inside a value cannot be taken for a
// separator. Values are flattened with toString, and a record without fields gives an empty body.
std::string formEncoded(const Value& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields.members())
        pairs.push_back(urlEncode(name) + "=" + urlEncode(value.toString()));
    return join(pairs, "&");
}

// The version is the last word of the system description and the language is the part of the
// locale before the first dash: "Windows 10" gives "10", and "de-DE" gives "de".
Value platformProperties() {
    const std::string system = ContextProfileUtil::systemDescription();
    const auto stage = Stage::getInstance();
    return Value::record({
        {"swrve.os", Utils::isIOS()       ? "iOS"
                     : Utils::isAndroid() ? "Android"
                                          : "Unknown"},
        {"swrve.os_version", split(system, " ").back()},
        {"swrve.device_name", system},
        {"swrve.language", split(LocalisationManager::getInstance()->getLocale(), "-").front()},
        {"swrve.device_width", stage->stageWidth()},
        {"swrve.device_height", stage->stageHeight()},
        {"swrve.device_dpi", DESKTOP_DPI},
        {"swrve.app_store", "Unknown"},
        {"swrve.sdk_version", Settings::current().analyticsClientName},
        {"swrve.utc_offset_seconds", 3600},
        {"swrve.timezone_name", "Europe/Berlin"},
    });
}

} // namespace

void SwrveSerializerConfig::configureJsonImplementation(Serializer writer, Deserializer reader) {
    if (writer)
        sSerializer = std::move(writer);
    if (reader)
        sDeserializer = std::move(reader);
    // The hooks are static and may hold captured objects, so they are emptied at teardown instead
    // of living until static destruction. Configuring twice registers this twice, which changes
    // nothing.
    atTeardown([] {
        sSerializer = nullptr;
        sDeserializer = nullptr;
    });
}

// The views are formatted into the base class's own text, so they need not outlive the call. The
// transport's message is not part of what() and is reached only through originalErrorEvent().
SwrveExtensionError::SwrveExtensionError(std::string_view message, int id, std::string originalErrorEvent,
                                         std::string_view url, std::string_view response)
    : std::runtime_error(
          fmt::format("SwrveExtensionError:\nmessage:{}\nerrorId:{}\noriginal request:{}\nloader response :{}", message,
                      id, url, response)),
      mOriginalErrorEvent(std::move(originalErrorEvent)) {}

void SwrveRestClient::initialize(const AnalyticsIdentity& identity) {
    mIdentity = identity;
    post("session_start", Value::record());
    updateUser(platformProperties());
}

void SwrveRestClient::trackEvent(std::string_view name, const Value& payload) {
    Value fields = Value::record({{"name", name}});
    // The payload travels as one field of serialized text, because the form body is flat. With no
    // payload, or one that serializes to nothing, the field is left out.
    if (const std::string text = payload.isNone() ? "" : serialize(payload); !text.empty())
        fields.set("swrve_payload", text);
    post("event", fields);
}

void SwrveRestClient::updateUser(const Value& properties) {
    // post writes the user and the key into the record it gets; the copy keeps them out of the
    // caller's properties.
    post("user", properties.clone());
}

void SwrveRestClient::purchase(std::string_view item, int cost, int quantity, std::string_view currency) {
    post("purchase", Value::record({{"item", item}, {"cost", cost}, {"quantity", quantity}, {"currency", currency}}));
}

void SwrveRestClient::currencyGiven(std::string_view currency, double amount) {
    post("currency_given", Value::record({{"given_currency", currency}, {"given_amount", amount}}));
}

void SwrveRestClient::iap(const StorePurchaseReport& report) {
    // The only report sent as JSON, which keeps the structure of the rewards where a form would
    // flatten them to text.
    post("iap",
         Value::record({{"product_id", report.productId},
                        {"cost", report.cost},
                        {"local_currency", report.localCurrency},
                        {"rewards", report.rewards},
                        {"quantity", report.quantity},
                        {"app_store", report.appStore.empty() ? "unknown_store" : report.appStore},
                        {"receipt", report.receipt},
                        {"receiptSignature", report.receiptSignature}}),
         Encoding::JSON);
}

void SwrveRestClient::endSession() {
    post("session_end", Value::record());
}

void SwrveRestClient::post(std::string_view endpoint, Value fields, Encoding encoding) {
    const Settings& settings = Settings::current();
    if (settings.analyticsUrl.empty())
        return;
    // The first setting stands directly before the app id: with prefix P, app id 7 and host H, an
    // event goes to P7.H/1/event.
    const std::string url =
        fmt::format("{}{}.{}/1/{}", settings.analyticsUrl, mIdentity.appId, settings.analyticsHost, endpoint);
    fields.set("user", mIdentity.userId);
    if (mErrorsEnabled)
        logDebug("{} {}", url, toJson(fields.set("api_key", "***")));
    // Has to follow the log line, which leaves "***" in this same record while errors are on; the
    // other way round the mask would be sent.
    fields.set("api_key", mIdentity.apiKey);

    // Runs after post has returned, hence the copied url. The error flag is read when the answer
    // arrives, not when the report was sent. A failure is logged in either case and thrown only
    // with the flag on.
    const auto onDone = [this, url](const HttpResponse& response) {
        if (response.ok())
            return;
        logDebug("Analytics report failed: {}", response.errorText);
        if (mErrorsEnabled)
            throw SwrveExtensionError("IO error event while sending data to swrve", 0, response.errorText, url,
                                      response.body);
    };
    const bool isJson = encoding == Encoding::JSON;
    HttpClient::instance()->send(
        {.method = HttpRequest::Method::POST,
         .url = url,
         .headers = {{"Content-Type", isJson ? "application/json" : "application/x-www-form-urlencoded"}},
         .body = isJson ? serialize(fields) : formEncoded(fields),
         .sendAtMostOnce = true},
        {this, onDone});
}
