/*
 * Passes the player's attributes and the game's events to the conversion service. init supplies
 * the account data and counts a session; after that, each tracking call first updates the
 * attributes and then appends its event to the service's list. Attributes belong to the service,
 * so they carry over from one event to the next.
 */
#include "mobile/ConversionCtrl.h"

#include "platform/services/MarketingServices.h"
#include "utils/Utils.h"

namespace {

constexpr int DEEP_LINK_TIMEOUT_MS = 750;

void setUserAttributes(const ConversionUser& user) {
    // The table gives texts and numbers one common type, so a single loop can filter them. An
    // invalid email becomes an empty text and drops out there.
    const std::pair<const char*, Value> given[] = {
        {"email", Utils::isEmailValid(user.email) ? user.email : ""},
        {"userName", user.userName},
        {"age", user.age},
        {"gender", user.gender},
        {"userId", user.userId},
        {"fbUserId", user.fbUserId},
        {"googleUserId", user.googleUserId},
        {"twitterUserId", user.twitterUserId},
    };
    Value& attributes = ConversionService::instance()->userAttributes;
    for (const auto& [name, value] : given) {
        // Empty texts and -1 mean unknown. An age of 30 is set and an age of -1 is skipped, while
        // a gender of 0 counts as known. A skipped field leaves the value from an earlier call in
        // place.
        if (value != "" && value != -1)
            attributes.set(name, value);
    }
    if (user.location)
        attributes.set("location", Value::listOf(*user.location));
}

} // namespace

Ref<ConversionCtrl> ConversionCtrl::getInstance() {
    return Singleton<ConversionCtrl>::instance();
}

void ConversionCtrl::init(const std::string& advertiserID, const std::string& conversionKey,
                          const std::string& packageName, bool /*isExistingUser*/) {
    const Ref<ConversionService> tracker = ConversionService::instance();
    tracker->advertiserId = advertiserID;
    tracker->conversionKey = conversionKey;
    tracker->packageName = packageName;
    tracker->deepLinkTimeoutMs = DEEP_LINK_TIMEOUT_MS;
    ++tracker->sessions;
}

void ConversionCtrl::trackEventName(const std::string& type, const ConversionUser& user) {
    setUserAttributes(user);
    ConversionService::instance()->events.push_back(Value::record({{"name", type}}));
}

void ConversionCtrl::trackEvent(const ConversionEvent& event, const ConversionUser& user) {
    // The attributes go first, so they are already up to date when the event joins the list.
    setUserAttributes(user);
    ConversionService::instance()->events.push_back(Value::record({{"name", event.name},
                                                                   {"revenue", event.revenue},
                                                                   {"currency", event.currency},
                                                                   {"advertiserRefId", event.advertiserRefId}}));
}
