#pragma once

#include "system/network/XMLRPCServerInterface.h"

/// The client of the maker's payment-receipt service: the gold packages on sale, and the booking of a store receipt
/// for the player's avatar.
class YimCtrl final : public BasicSingleton {
public:
    static constexpr int SHOP_APPLE = 1;
    static constexpr int SHOP_GOOGLE = 2;
    static constexpr const char* ENDPOINT_PATH = "/xmlrpcapi/v2";

    static Ref<YimCtrl> getInstance();

    /// Item 0 of the results is the array of packages.
    void getProducts(const XMLRPCSuccessCallback& successCB, const XMLRPCFailCallback& failCB);
    /// Sends the receipt with the purchase's app data; item 0 of the results is the answer record.
    void setReceipt(const std::string& receipt, const std::string& signature, const XMLRPCSuccessCallback& successCB,
                    const XMLRPCFailCallback& failCB);

    void live(bool live) { mLive = live; }
    int gameID() const { return mGameID; }
    void gameID(int id) { mGameID = id; }
    void credentials(std::string credentials) { mCredentials = std::move(credentials); }
    /// The purchase's app data as JSON text.
    void yimAppData(std::string data) { mAppData = std::move(data); }

    static int getShopID();

private:
    std::string endpoint() const;

    bool mLive = false;
    int mGameID = 0;
    std::string mCredentials;
    std::string mAppData;
};
