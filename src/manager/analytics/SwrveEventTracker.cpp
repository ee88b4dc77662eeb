/*
 * Maps the tracker interface onto the static Analytics front, joining the details kept from
 * construction with the user id when a session starts.
 */
#include "manager/analytics/SwrveEventTracker.h"

#include "manager/analytics/Analytics.h"
#include "manager/analytics/SwrveExtension.h"

SwrveEventTracker::SwrveEventTracker(std::string_view appId, std::string apiKey, std::string appVersion)
    : mAppId(Value(appId).toInt()), mApiKey(std::move(apiKey)), mAppVersion(std::move(appVersion)) {}

void SwrveEventTracker::startSession(const std::string& userId) {
    // The values fill AnalyticsIdentity by position; three are strings, so a swapped pair would
    // still compile.
    Analytics::initialize(SwrveExtension::getInstance(), {mAppId, mApiKey, userId, mAppVersion});
}

void SwrveEventTracker::endSession() {
    Analytics::endSession();
}

void SwrveEventTracker::sendEvent(std::string_view name, const Value& params) {
    // Throws before a session has been started, even when there are no parameters.
    AnalyticsEvent event = Analytics::event(name);
    if (params.isRecord()) { // a list's items have no names to go out under
        for (const auto& [key, value] : params.members())
            event.add(key, value);
    }
    event.send();
}

void SwrveEventTracker::updateUserProperties(const Value& properties) {
    Analytics::updateUser(properties);
}
