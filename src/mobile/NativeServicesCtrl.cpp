/*
 * Copies the ids and keys of the native services from the settings into the shared AppConfig, then
 * starts the services one after another. Facebook, billing, conversion tracking and Google Play
 * take their values from that config, so it has to be filled first. Attribution and the app rater
 * get theirs straight from the settings.
 */
#include "mobile/NativeServicesCtrl.h"

#include "mobile/AppConfig.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "mobile/AttributionCtrl.h"
#include "mobile/Config.h"
#include "mobile/ConversionCtrl.h"
#include "mobile/FacebookCtrl.h"
#include "mobile/GooglePlayCtrl.h"
#include "mobile/InAppBillingCtrl.h"
#include "mobile/ZarventhalProps.h"
#include "utils/Utils.h"

void NativeServicesCtrl::init() {
    using Props = ZarventhalProps;
    const bool isAndroid = Utils::isAndroid();
    const Ref<AppConfig> config = AppConfig::current();
    config->facebookAppID = Props::FACEBOOK_APP_ID.get();
    config->googlePlayServicesID = Props::GOOGLE_PLAY_SERVICES_ID.get();
    // Anything that is not Android takes the iOS entry, a desktop included; the attribution and
    // rater ids below are chosen the same way.
    config->googleLoginID = (isAndroid ? Props::GOOGLE_CLIENT_ID : Props::GOOGLE_CLIENT_ID_IOS).get();
    config->billingKey = Props::STORE_PUBLIC_KEY.get();
    config->inAppBillingServiceTypes = "google_play_inapp_billing";
    config->conversionData = {Props::CONVERSION_ADVERTISER_ID.get(), Props::CONVERSION_KEY.get(),
                              Props::CONVERSION_PACKAGE_NAME.get(), Props::CONVERSION_EXISTING_USER};

    FacebookCtrl::getInstance()->init(config->facebookAppID);
    InAppBillingCtrl::getInstance()->init(config->billingKey, config->inAppBillingServiceTypes);
    // Config::credentials() joins these two for the receipt service, so they must be set before a
    // booking or a product query starts.
    Config::userName(Settings::current().receiptUser);
    Config::pw(Settings::current().receiptPassword);
    // The conversion values are in the config on every platform, but the tracker is started on
    // phones only.
    if (Utils::isMobile()) {
        const AppConfig::ConversionData& conversion = config->conversionData;
        ConversionCtrl::getInstance()->init(conversion.adID, conversion.ck, conversion.packageName,
                                            conversion.exitingUser);
    }
    AttributionCtrl::getInstance()->init(
        (isAndroid ? Props::ATTRIBUTION_APP_ID_GOOGLE : Props::ATTRIBUTION_APP_ID_IOS).get());
    ApplicationRaterCtrl::getInstance()->init((isAndroid ? Props::APP_RATER_GOOGLE : Props::APP_RATER_IOS).get(),
                                              isAndroid ? "Android" : "iOS");
    GooglePlayCtrl::getInstance()->init(config->googlePlayServicesID);
}
