/*
 * Keeps one timed entry for each premium account type that the player holds. Server answers and
 * purchases both end in `addAccount`, which either restarts the countdown of the held entry or
 * creates one and listens for its end. When an entry runs out, it leaves the map and the core
 * announces it. Whether an account is held is therefore a question of presence in the map, while
 * prices and durations come from the property table.
 */
#include "manager/profile/AccountManager.h"

#include "base/Numbers.h"
#include "base/PendingCallback.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/AccountData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "system/network/DataObject.h"

#include <algorithm>

namespace {

Value accountRow(int type) {
    return core()->propertyManager()->getProperty("const_payment_accounts", type);
}

/// The number under which a discount event lists an account.
int discountActionOf(int type) {
    // Only these two types have a number of their own among the discount actions; the others are
    // listed under the account type itself.
    switch (type) {
    case PaymentAccountTypes::PLUS:
        return MtxActions::PLUS;
    case PaymentAccountTypes::SCIENTIST:
        return MtxActions::SCIENTIST;
    default:
        return type;
    }
}

} // namespace

AccountManager::AccountManager() {
    // The stored token is read only when the local flag marks this as an instant login, so a token
    // left in the secure store does not by itself make a guest account.
    if (LocalStore::open(LocalStore::LOCAL_DATA)->get("instantLogin"))
        mInstantAccountToken = SecureStore::getItem("instantAuthToken");
}

void AccountManager::init(const Value& data, const Callback<>& onReady) {
    storeAccounts(data["paymentAccounts"]);
    onReady();
}

void AccountManager::updateAccounts(const Callback<>& onUpdated) {
    const auto store = [this, onUpdated = PendingCallback(onUpdated)](const DataObject& answer) {
        storeAccounts(answer.value);
        onUpdated();
    };
    serverCall("PaymentAccount", "getAccounts", {}, {this, store});
}

// Merges rather than replaces: an account that is absent from the answer stays until its own
// countdown ends. The event follows after the whole list, so listeners see all entries updated.
void AccountManager::storeAccounts(const Value& accounts) {
    for (const Value& account : accounts.items())
        addAccount(account);
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_ACCOUNTS);
}

void AccountManager::addAccount(const Value& data) {
    if (const Ref<AccountData> held = find(data["type"].toInt())) {
        // Updating in place keeps the expiry listener and restarts the countdown. A second object
        // for the same type would leave two timers running, and the older one would remove the
        // newer entry from the map when it ended.
        held->update(data);
        return;
    }
    const auto account = make<AccountData>(data);
    account->addEventListener(AccountData::EVENT_ACCOUNT_EXPIRED, {this, &AccountManager::onAccountExpired});
    mMtxAccounts[account->getID()] = account;
}

void AccountManager::onAccountExpired(Event& event) {
    // This reference keeps the account alive once the map has let go of it; its id is still needed
    // for the event below.
    const Ref<AccountData> account = event.getParam().as<AccountData>();
    // Removed before the event goes out, so a listener that asks `hasMtxAccount` no longer finds
    // this entry.
    mMtxAccounts.erase(account->getID());
    account->dispose();
    core()->dispatchEvent(CoreEvents::EVENT_ACCOUNT_EXPIRED, account->getID());
}

void AccountManager::buyAccount(int accountID, const Callback<>& onBought) {
    // Runs once the server has answered. The new end times are worked out here from the property
    // table instead of being fetched again, and are in place before the callback and the event.
    const auto book = [this, accountID, onBought = PendingCallback(onBought)] {
        const int duration = getAccountDuration(accountID);
        if (accountID == PaymentAccountTypes::PLUS)
            extend(PaymentAccountTypes::PLUS, duration);
        // Plus brings the scientist with it, so buying Plus extends both entries by the duration
        // of Plus. Buying the scientist leaves Plus as it is.
        if (accountID == PaymentAccountTypes::PLUS || accountID == PaymentAccountTypes::SCIENTIST)
            extend(PaymentAccountTypes::SCIENTIST, duration);
        onBought();
        core()->dispatchEvent(CoreEvents::EVENT_ACCOUNT_BOUGHT, accountID);
    };
    serverCall("PaymentAccount", "buyAccount", {accountID}, {this, book});
}

void AccountManager::extend(int type, int seconds) {
    const Ref<AccountData> held = find(type);
    // New time is added to what is left: with 3 days remaining, a purchase of 7 days stores an end
    // 10 days, or 864000 seconds, from now. Without a held account the count starts at 0.
    addAccount(Value::record({{"type", type}, {"endTime", (held ? held->getRemainingTime() : 0) + seconds}}));
}

void AccountManager::buyEraPackage(const Callback<bool>& callback) {
    serverCall("Payment", "buyEraPackage", {}, {this, [callback = PendingCallback(callback)](const DataObject& answer) {
                                                    callback(answer.value.toBool());
                                                }});
}

void AccountManager::isAllowedEraPackage(int era, const Callback<bool>& callback) {
    serverCall(
        "Payment", "isAllowedEraPackage", {era},
        {this, [callback = PendingCallback(callback)](const DataObject& answer) { callback(answer.value.toBool()); }});
}

Ref<AccountData> AccountManager::find(int type) const {
    const auto found = mMtxAccounts.find(type);
    return found == mMtxAccounts.end() ? nullptr : found->second;
}

int AccountManager::getRemainingMtxAccountTime(int accountID) const {
    const Ref<AccountData> account = find(accountID);
    const int remaining = account ? account->getRemainingTime() : -1;
    const Ref<AccountData> plus = find(PaymentAccountTypes::PLUS);
    // The scientist lasts as long as the longer of the two: with 100 seconds of its own and 500 of
    // Plus, the answer is 500. With Plus alone, the -1 from above loses to the time of Plus.
    if (accountID == PaymentAccountTypes::SCIENTIST && plus && plus->getRemainingTime() != 0)
        return std::max(remaining, plus->getRemainingTime());
    return remaining;
}

bool AccountManager::hasMtxAccount(int accountID, bool checkAccount) const {
    return mMtxAccounts.contains(accountID) || (checkAccount && accountID == PaymentAccountTypes::SCIENTIST &&
                                                mMtxAccounts.contains(PaymentAccountTypes::PLUS));
}

int AccountManager::getAccountCosts(int type, bool checkEvents) const {
    const int costs = accountRow(type)["payment_costs"].toInt();
    return checkEvents ? MtxActionManager::discounted(costs, discountActionOf(type)) : costs;
}

int AccountManager::getAccountDuration(int type) const {
    // The table counts in days: 7 becomes 604800 seconds.
    return accountRow(type)["duration_days"].toInt() * SECONDS_PER_DAY;
}

std::string AccountManager::getAccountName(int type) {
    switch (type) {
    case PaymentAccountTypes::PLUS:
        return "IDS_PLUS_ACCOUNT";
    case PaymentAccountTypes::SCIENTIST:
        return "IDS_HIRE_SCIENTIST";
    case PaymentAccountTypes::MECHANICS:
        return "IDS_BUY_MECHANIC";
    default:
        return {};
    }
}

void AccountManager::dispose() {
    killArray(mMtxAccounts);
    RootObject::dispose();
}
