/*
 * Holds the tons by good that came into and went out of a factory, and derives totals, a price
 * bonus and a time saving from them. The tons are read once in the constructor; the bonus is
 * worked out anew on each call from the current properties.
 */
#include "manager/city/ChainingData.h"

#include "base/Numbers.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "rules/Revenue.h"

namespace {

ChainingData::Tons readTons(const Value& record) {
    ChainingData::Tons tons;
    for (const auto& [good, amount] : record.members())
        tons[Value(good).toInt()] = amount.toInt();
    return tons;
}

// A good without an entry counts as 0, and asking for it adds none to the map.
int tonsOf(const ChainingData::Tons& tons, int good) {
    return tons.contains(good) ? tons.at(good) : 0;
}

// Summed in 64 bits, as many int amounts together can exceed an int.
std::int64_t totalTons(const ChainingData::Tons& tons) {
    std::int64_t total = 0;
    for (const auto& [good, amount] : tons)
        total += amount;
    return total;
}

} // namespace

ChainingData::ChainingData(const Value& data) : mIncoming(readTons(data["In"])), mOutgoing(readTons(data["Out"])) {}

int ChainingData::getIncomingAmountForResource(int id) const {
    return tonsOf(mIncoming, id);
}

int ChainingData::getOutgoingAmountForResource(int id) const {
    return tonsOf(mOutgoing, id);
}

std::int64_t ChainingData::getIncomingTons() const {
    return totalTons(mIncoming);
}

std::int64_t ChainingData::getOutgoingTons() const {
    return totalTons(mOutgoing);
}

int ChainingData::getPriceBonus(int id) const {
    // Without outgoing tons the share below would divide by zero.
    if (getOutgoingTons() == 0 || !mIncoming.contains(id))
        return 0;
    const auto properties = core()->propertyManager();
    const double share = double(mIncoming.at(id)) / double(getOutgoingTons());
    // Good ids start at 1, list positions at 0.
    const Value good = properties->getProperty("const_resources")[id - 1];
    const double meanPrice = (good["baseprice"].toInt() + good["minimumPrice"].toInt()) / 2.0;
    return chainingBonus(meanPrice, share, properties->getConstProperty("chain_base").toDouble(),
                         properties->getConstProperty("chain_divisor").toDouble());
}

void ChainingData::setChainingTime(double finalTime, double finalTimeWithoutChaining) {
    // 75 seconds instead of 100 gives 25; a longer time gives a negative number.
    mTimeReductionPercentage =
        finalTimeWithoutChaining == 0 ? 0 : toInt32(100 - finalTime * 100 / finalTimeWithoutChaining);
}
