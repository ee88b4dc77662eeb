#pragma once

#include "system/basic/RootObject.h"

#include <map>

class AccountData;

/// The player's premium accounts (`PaymentAccountTypes`): Plus, and the scientist that comes with it or alone.
/// A call that fails changes nothing and runs no callback.
class AccountManager final : public RootObject {
public:
    // The gold actions of the shop's own offers.
    static constexpr int BUY_PLUS_ACC = 99;
    static constexpr int BUY_STARTER_PACKAGE = 100;
    static constexpr int BUY_BONUS_ENGINE = 200;
    static constexpr int BUY_ERA_PACKAGE = 300;

    AccountManager();

    /// `data` is the profile record.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    void updateAccounts(const Callback<>& onUpdated = {});
    /// The record holds "type" and "endTime".
    void addAccount(const Value& data);
    void buyAccount(int accountID, const Callback<>& onBought = {});
    void buyEraPackage(const Callback<bool>& callback = {});
    void isAllowedEraPackage(int era, const Callback<bool>& callback = {});

    /// Seconds, or -1 when the account is not held. The scientist runs for as long as Plus does.
    int getRemainingMtxAccountTime(int accountID) const;
    /// With `checkAccount`, Plus counts as a scientist.
    bool hasMtxAccount(int accountID, bool checkAccount = true) const;
    /// In gold; with `checkEvents`, less a running discount.
    int getAccountCosts(int type, bool checkEvents = false) const;
    /// In seconds.
    int getAccountDuration(int type) const;
    /// A text id, or empty.
    static std::string getAccountName(int type);

    /// Empty unless this is a guest account. Setting it leaves the stored token alone.
    const std::string& instantAuthToken() const { return mInstantAccountToken; }
    void setInstantAuthToken(std::string token) { mInstantAccountToken = std::move(token); }

    void dispose() override;

private:
    Ref<AccountData> find(int type) const;
    void storeAccounts(const Value& accounts);
    void extend(int type, int seconds);
    void onAccountExpired(Event& event);

    std::map<int, Ref<AccountData>> mMtxAccounts;
    std::string mInstantAccountToken;
};
