#pragma once

#include "base/Value.h"

#include <algorithm>

/// What one hour brought in: the money the bank took, and what it had no room for.
class DataPlanningOfficeTurnoverDTO {
public:
    explicit DataPlanningOfficeTurnoverDTO(const Value& data)
        : mHour(data["hour"].toInt()), mAmount(data["amount"].toInt()), mExceedAmount(data["exceedAmount"].toInt()) {}

    /// 0 for the current hour, -n for n hours back.
    int getHour() const { return mHour; }
    int getAmount() const { return std::max(mAmount, mExceedAmount); }
    /// More money was turned away than taken.
    bool isNegativ() const { return mExceedAmount > mAmount; }

private:
    int mHour;
    int mAmount;
    int mExceedAmount;
};
