/*
 * Calls the receipt service over XML-RPC with what its setters have stored. Mode, game id and
 * credentials must be set before getProducts(), and the app data before setReceipt().
 */
#include "mobile/YimCtrl.h"

#include "base/Base64Encoder.h"
#include "mobile/Config.h"
#include "platform/io/Settings.h"
#include "utils/Utils.h"

std::string Config::credentials() {
    // The "user:password" form in Base64 is that of HTTP basic authentication.
    return base64Encode(sUserName + ":" + sPassword);
}

Ref<YimCtrl> YimCtrl::getInstance() {
    return Singleton<YimCtrl>::instance();
}

int YimCtrl::getShopID() {
    // Every platform but Android counts as the Apple shop.
    return Utils::isAndroid() ? SHOP_GOOGLE : SHOP_APPLE;
}

std::string YimCtrl::endpoint() const {
    const Settings& settings = Settings::current();
    // The staging address is used until live(true) is called.
    return (mLive ? settings.receiptUrl : settings.receiptStagingUrl) + ENDPOINT_PATH;
}

void YimCtrl::getProducts(const XMLRPCSuccessCallback& successCB, const XMLRPCFailCallback& failCB) {
    XMLRPCServerInterface::getInstance()->call(endpoint(), "getProducts", {mGameID, getShopID()}, successCB, failCB,
                                               mCredentials);
}

void YimCtrl::setReceipt(const std::string& receipt, const std::string& signature,
                         const XMLRPCSuccessCallback& successCB, const XMLRPCFailCallback& failCB) {
    XMLRPCServerInterface::getInstance()->call(endpoint(), "setReceipt", {receipt, mAppData, signature}, successCB,
                                               failCB, mCredentials);
}
