#pragma once

#include "rules/ItemIds.h"

/// How far one technology is researched. It counts as researched once it has all the points it needs.
class TechData {
public:
    TechData(int id, bool researched, int maxPoints) : mID(id), mResearched(researched), mMaxPoints(maxPoints) {}

    int getID() const { return mID; }
    int getEra() const { return ItemIds::getEra(mID); }
    bool isResearched() const { return mResearched; }
    void setResearched(bool researched) { mResearched = researched; }
    int getMaxPoints() const { return mMaxPoints; }
    int getInvestedPoints() const { return mInvestedPoints; }

    /// Both tell whether the points now suffice.
    bool investPoints(int points) { return setInvestedPoints(mInvestedPoints + points); }
    bool setInvestedPoints(int points) {
        mInvestedPoints = points;
        const bool isComplete = points >= mMaxPoints;
        mResearched = mResearched || isComplete;
        return isComplete;
    }

private:
    int mID;
    bool mResearched;
    int mMaxPoints;
    int mInvestedPoints = 0;
};
