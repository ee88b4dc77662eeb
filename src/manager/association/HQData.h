#pragma once

#include "base/Value.h"

/// One level of an association's headquarters, a row of "const_hq". A level outside the table reads as all 0.
class HQData {
public:
    explicit HQData(Value row) : mData(std::move(row)) {}

    int getID() const { return mData["ID"].toInt(); }
    /// How many members there is room for.
    int getMembers() const { return mData["members"].toInt(); }
    /// How many members must donate to reach the next level, and how much each.
    int getInvestors() const { return mData["extension"].toInt(); }
    int getMoney() const { return mData["money"].toInt(); }
    /// Worker slots.
    int getPersonalities() const { return mData["personalities"].toInt(); }

private:
    Value mData;
};
