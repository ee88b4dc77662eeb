#pragma once

#include "base/Value.h"

/// One category line of the balance sheet, as the server sums it up for a period. Its fields are read when asked.
class PlanningOfficeFinanceDTO {
public:
    explicit PlanningOfficeFinanceDTO(Value data) : mData(std::move(data)) {}

    /// One of `BalanceType`.
    int getType() const { return mData["type"].toInt(); }
    /// For transports the good, for trains one of `BalanceSubTypeTrain`.
    int getSubType() const { return mData["subType"].toInt(); }
    int subType() const { return getSubType(); }
    int getIncome() const { return mData["income"].toInt(); }
    /// Zero or negative.
    int getOutcome() const { return mData["outcome"].toInt(); }
    int getDiff() const { return getIncome() + getOutcome(); }

private:
    Value mData;
};
