#pragma once

#include "system/basic/BasicSingleton.h"

#include <array>
#include <optional>

/// What the conversion tracker may learn about the player. Empty texts and -1 are not passed on.
struct ConversionUser {
    std::string email;
    std::string userName;
    int age = -1;
    int gender = -1;
    std::string userId;
    std::string fbUserId;
    std::string googleUserId;
    std::string twitterUserId;
    /// Latitude, longitude and altitude.
    std::optional<std::array<double, 3>> location;
};

struct ConversionEvent {
    std::string name;
    double revenue = 0;
    std::string currency;
    std::string advertiserRefId;
};

/// Tells the conversion tracker which installs turn into active or paying players.
class ConversionCtrl final : public BasicSingleton {
public:
    static Ref<ConversionCtrl> getInstance();

    void init(const std::string& advertiserID, const std::string& conversionKey, const std::string& packageName,
              bool isExistingUser);
    /// An "email" that is no address, such as the id of a social sign-in, is left out.
    void trackEventName(const std::string& type, const ConversionUser& user = {});
    void trackEvent(const ConversionEvent& event, const ConversionUser& user = {});

    const std::string& currencyCode() const { return mCurrencyCode; }
    void setCurrencyCode(std::string code) { mCurrencyCode = std::move(code); }

private:
    std::string mCurrencyCode = "DE";
};
