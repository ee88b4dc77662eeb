/*
 * Hands the app token to the attribution service with fixed settings: production environment,
 * verbose log and no buffering of events.
 */
#include "mobile/AttributionCtrl.h"

#include "platform/services/MarketingServices.h"

Ref<AttributionCtrl> AttributionCtrl::getInstance() {
    return Singleton<AttributionCtrl>::instance();
}

void AttributionCtrl::init(const std::string& appToken) {
    AttributionService::instance()->config = {
        .appToken = appToken, .environment = "production", .logLevel = "verbose", .buffersEvents = false};
}
