#pragma once

#include "platform/io/Settings.h"

/// The ids and keys of the native services. None is built in: each is the entry of that name in the settings'
/// "serviceIds". The analytics service has settings of its own.
struct ZarventhalProps {
    struct Setting {
        const char* name;
        std::string get() const { return Settings::current().serviceId(name); }
    };

    static constexpr Setting FACEBOOK_APP_ID{"FACEBOOK_APP_ID"};
    static constexpr Setting GOOGLE_PLAY_SERVICES_ID{"GOOGLE_PLAY_SERVICES_ID"};
    static constexpr Setting STORE_PUBLIC_KEY{"STORE_PUBLIC_KEY"};
    static constexpr Setting GOOGLE_GCM{"GOOGLE_GCM"};
    static constexpr Setting GOOGLE_CLIENT_ID{"GOOGLE_CLIENT_ID"};
    static constexpr Setting GOOGLE_CLIENT_ID_IOS{"GOOGLE_CLIENT_ID_IOS"};
    static constexpr Setting APPLE_BILLING_KEY{"APPLE_BILLING_KEY"};
    static constexpr Setting CONVERSION_ADVERTISER_ID{"CONVERSION_ADVERTISER_ID"};
    static constexpr Setting CONVERSION_KEY{"CONVERSION_KEY"};
    static constexpr Setting CONVERSION_PACKAGE_NAME{"CONVERSION_PACKAGE_NAME"};
    static constexpr Setting ATTRIBUTION_APP_ID_GOOGLE{"ATTRIBUTION_APP_ID_GOOGLE"};
    static constexpr Setting ATTRIBUTION_APP_ID_IOS{"ATTRIBUTION_APP_ID_IOS"};
    static constexpr Setting APP_RATER_IOS{"APP_RATER_IOS"};
    static constexpr Setting APP_RATER_GOOGLE{"APP_RATER_GOOGLE"};

    static constexpr bool CONVERSION_EXISTING_USER = false;
    /// The game's id at the payment-receipt service.
    static constexpr int YIM_ID = 22;
};
