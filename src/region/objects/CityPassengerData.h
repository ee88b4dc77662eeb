/*
 * Holds the passenger part of a city's storage data: each update overwrites all four figures from
 * one record, and until the first update they read as zero and false.
 */
#pragma once

#include "base/Value.h"

/// The passenger figures of a city.
class CityPassengerData final : public Object {
public:
    /// Takes the passengers' storage record.
    void updatePassengerData(const Value& data) {
        mAmount = data["Amount"].toInt();
        mDeliveredByPlayer = data["DeliveredByPlayer"].toBool();
        mLimit = data["Limit"].toInt();
        mTrend = data["Trend"].toDouble();
    }

    int amount() const { return mAmount; }
    bool deliveredByPlayer() const { return mDeliveredByPlayer; }
    int limit() const { return mLimit; }
    double trend() const { return mTrend; }

private:
    int mAmount = 0;
    bool mDeliveredByPlayer = false;
    int mLimit = 0;
    double mTrend = 0;
};
