#pragma once

#include "system/basic/RootObject.h"
#include "utils/timer/ArrivalTime.h"

/// One premium account of the player, which counts down and announces its end.
class AccountData final : public RootObject {
public:
    /// Carries the account.
    static constexpr const char* EVENT_ACCOUNT_EXPIRED = "accountExpired";
    static constexpr const char* EVENT_ACCOUNT_UPDATE = "accountUpdate";

    /// The record holds "type" and "endTime", in seconds from now.
    explicit AccountData(const Value& record) { update(record); }

    void update(const Value& record);
    /// One of `PaymentAccountTypes`.
    int getID() const { return mType; }
    /// Seconds; negative after the end.
    int getRemainingTime() const;

private:
    void awaitExpiry(double seconds);

    int mType = 0;
    double mEndTime = 0;
    ArrivalTime mArrival;
};
