#pragma once

#include "manager/analytics/IEventTracker.h"

/// Hands the game's events to the analytics client.
class SwrveEventTracker final : public IEventTracker {
public:
    /// `appId` is decimal digits.
    SwrveEventTracker(std::string_view appId, std::string apiKey, std::string appVersion);

    void startSession(const std::string& userId) override;
    void endSession() override;
    void sendEvent(std::string_view name, const Value& params = {}) override;
    void updateUserProperties(const Value& properties) override;

private:
    int mAppId;
    std::string mApiKey;
    std::string mAppVersion;
};
