#pragma once

#include "base/Teardown.h"

#include <string>

/// The settings of the native services for the running platform. `NativeServicesCtrl` fills them in at launch.
struct AppConfig final : Object {
    static Ref<AppConfig> current() { return Singleton<AppConfig>::instance(); }

    std::string facebookAppID;
    std::string googlePlayServicesID;
    std::string googleLoginID;
    std::string billingKey;
    std::string inAppBillingServiceTypes;

    struct ConversionData {
        std::string adID;
        std::string ck;
        std::string packageName;
        bool exitingUser = false;
    } conversionData;
};
