/*
 * Holds the counts for one good and tells listeners when they move. Changes to free and used go
 * through change, which announces only after both are updated, so listeners read the new values.
 */
#include "manager/train/waggonData.h"

#include "base/Numbers.h"

waggonData::waggonData(Stock stock, double sellFactor)
    : mStock(std::move(stock)), mPriceSell(toInt32(mStock.price * sellFactor)) {}

int waggonData::getUseByTrain(const std::string& trainID) const {
    const auto found = mStock.trains.find(trainID);
    return found == mStock.trains.end() ? 0 : found->second;
}

void waggonData::setUseByTrain(const std::string& trainID, int count) {
    // A train not seen before starts at 0. Only the difference is moved: going from 4 to 1 calls
    // useWaggon(-3), which adds 3 to free.
    const int previous = std::exchange(mStock.trains[trainID], count);
    if (count != previous)
        useWaggon(count - previous);
}

void waggonData::setAvailable(bool available, bool byWarehouseConnection) {
    if (!available || mStock.available)
        return;
    mStock.available = true;
    if (!byWarehouseConnection)
        announce(EVENT_WAGGON_AVAILABLE);
}

void waggonData::dispose() {
    mStock.trains.clear();
    RootObject::dispose();
}

void waggonData::change(int free, int used) {
    mStock.free += free;
    mStock.used += used;
    announce(EVENT_WAGGON_UPDATE);
}

void waggonData::announce(std::string_view event) {
    dispatchEvent(event, Value::record({{"waggonType", mStock.type}}));
}
