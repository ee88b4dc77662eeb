/*
 * Works out the account screens' waiting times and collectable sums from the values passed in,
 * keeping no state of its own.
 */
#include "screens/options/account/AccountRules.h"

#include "base/Numbers.h"

namespace AccountRules {

std::optional<int> paidRenameSeconds(const Value& lastNameChanged) {
    if (lastNameChanged.isNone())
        return std::nullopt;
    // The relative time is negative for a past change: ten days ago is -864000, which leaves
    // 2592000 - 864000 = 1728000 seconds. Exactly zero left still counts as paid.
    const double left = FREE_RENAME_SECONDS + lastNameChanged.toNumber();
    if (left < 0)
        return std::nullopt;
    return toInt32(left);
}

int purchaseLockLeft(std::int64_t arrivedAt, std::int64_t now, int lastPayment) {
    // Summed as double, so that no int addition can overflow before toInt32.
    return toInt32(static_cast<double>(arrivedAt - now) + lastPayment + PURCHASE_LOCK_SECONDS);
}

Collectable collectable(const Value& uploads, const std::string& country, bool multiLanguage) {
    Collectable sum;
    for (const Value& upload : uploads.items()) {
        const std::string target = upload["country_id"].toString();
        if (target == country || target == "*" || (target == "ii" && multiLanguage)) {
            sum.gold = toInt32(static_cast<double>(sum.gold) + toInt32(upload["amount"].toNumber()));
            sum.premiumSeconds =
                toInt32(static_cast<double>(sum.premiumSeconds) + toInt32(upload["plusAccount"].toNumber()));
        } else {
            sum.elsewhere = true;
        }
    }
    return sum;
}

} // namespace AccountRules
