#pragma once

#include "base/Value.h"

#include <map>

/// What an association has carried into and out of one factory, and the price bonus that its chain earns there.
class ChainingData final : public Object {
public:
    using Tons = std::map<int, int>;

    /// Takes a record of "In" and "Out", each tons by good.
    explicit ChainingData(const Value& data);

    const Tons& getIncomingData() const { return mIncoming; }
    const Tons& getOutgoingData() const { return mOutgoing; }
    int getIncomingAmountForResource(int id) const;
    int getOutgoingAmountForResource(int id) const;
    bool hasIncomingResource(int id) const { return getIncomingAmountForResource(id) > 0; }
    bool hasOutgoingResource(int id) const { return getOutgoingAmountForResource(id) > 0; }
    std::int64_t getIncomingTons() const;
    std::int64_t getOutgoingTons() const;
    bool isActive() const { return getIncomingTons() > 0 || getOutgoingTons() > 0; }

    /// Per ton of an input good. It falls as the good's share of the chain grows.
    int getPriceBonus(int id) const;

    /// Seconds; negative when the wait is shorter.
    int getChainingWaitTimeReduction() const { return mChainingWaitTimeReduction; }
    void setChainingWaitTimeReduction(int seconds) { mChainingWaitTimeReduction = seconds; }
    int getTimeReductionPercentage() const { return mTimeReductionPercentage; }
    void setChainingTime(double finalTime, double finalTimeWithoutChaining);

private:
    Tons mIncoming;
    Tons mOutgoing;
    int mChainingWaitTimeReduction = 0;
    int mTimeReductionPercentage = 0;
};
