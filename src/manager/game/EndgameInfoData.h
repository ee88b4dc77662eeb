#pragma once

#include "base/Value.h"

/// How far the endgame has come: the capital in the lead, and how many wares it has finished.
class EndgameInfoData final : public Object {
public:
    void updateData(const std::vector<std::string>& cityAndAmount) {
        const Value fields = Value::listOf(cityAndAmount);
        mCityID = fields[0].toString();
        mFinishedWaresAmount = fields[1].toInt();
    }

    const std::string& cityID() const { return mCityID; }
    int finishedWaresAmount() const { return mFinishedWaresAmount; }

private:
    std::string mCityID;
    int mFinishedWaresAmount = 0;
};
