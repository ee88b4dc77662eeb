/*
 * Keeps local waggon counts by good in step with the server. A load builds a record for each good
 * of the goods table and fills in the counts from the answer. Purchases and sales go to the server
 * first and change the records only in the success handler, ahead of the event, the notice and the
 * callback, so that whoever reacts reads the new counts. Until the first load is answered there
 * are no records: owned amounts read as zero and additions are dropped.
 */
#include "manager/train/WaggonManager.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainNotices.h"
#include "manager/train/waggonData.h"

namespace {

constexpr int STARTER_WAGGONS_PER_GOOD = 2;

// Gives each good a record even if the player owns none, so that a later purchase finds one to add
// to. Rows whose ID reads as 0 are left out.
std::map<int, waggonData::Stock> emptyStocks(const Value& goodsTable) {
    std::map<int, waggonData::Stock> stocks;
    for (const Value& row : goodsTable.items()) {
        if (const int good = row["ID"].toInt(); good != 0)
            stocks[good] = {.type = good, .price = row["waggonPrice"].toInt(), .era = row["firstEra"].toInt()};
    }
    return stocks;
}

Value orderRecord(const WaggonManager::Order& order) {
    return Value::record({{"type", order.type}, {"amount", order.amount}});
}

// Parameter of the bought and sold events. It names the good "waggonType", whereas an order sent
// to the server says "type", so the two records are not interchangeable.
Value tradeRecord(int waggonType, int amount) {
    return Value::record({{"waggonType", waggonType}, {"amount", amount}});
}

} // namespace

void WaggonManager::init(const Value&, const Callback<>& callback) {
    reloadWaggonData(callback);
}

void WaggonManager::reloadWaggonData(const Callback<>& callback) {
    const auto onAnswer = [this, callback](const DataObject& answer) {
        applyStock(answer.value);
        // The caller hears of the new stock before the listeners of the event do, and both come
        // after applyStock.
        callback();
        core()->dispatchEvent(CoreEvents::EVENT_WAGGONS_SET);
    };
    serverCall("Waggon", "getWaggons", {}, {this, onAnswer});
}

// The answer lists holders, each with its waggons by good. The holder with the nil GUID is the
// free pool, and any other is a train. With 3 coal waggons in the pool and 2 on a train, coal ends
// up with free 3, used 2 and an amount of 5.
void WaggonManager::applyStock(const Value& holders) {
    const Ref<IPropertyManager> properties = core()->propertyManager();
    std::map<int, waggonData::Stock> stocks = emptyStocks(properties->getProperty("const_factories"));
    for (const Value& holder : holders.items()) {
        const std::string trainID = holder["TrainId"].toString();
        for (const Value& line : holder["Waggons"].items()) {
            const auto found = stocks.find(line["ResourceId"].toInt());
            if (found == stocks.end() || found->first == ResourceIDs::PASSENGERS)
                continue;
            waggonData::Stock& stock = found->second;
            const int amount = line["Amount"].toInt();
            if (trainID == NIL_GUID) {
                stock.free += amount;
            } else {
                // Expects one line per good for a train: the entry is replaced, while the used
                // count adds up.
                stock.trains[trainID] = amount;
                stock.used += amount;
            }
        }
    }

    const double sellFactor = properties->getConstProperty("waggon_sell_factor").toDouble();
    // The new records start out unavailable, whatever the old ones said, until setAvailable is
    // called on them.
    for (auto& [good, stock] : stocks)
        mWaggons[good] = make<waggonData>(std::move(stock), sellFactor);
}

void WaggonManager::buyWaggon(int waggonType, int amount, const Callback<>& callback, const ServerCallback& onFailed) {
    const Order order{waggonType, amount};
    const auto onAnswer = [this, order, callback] {
        addToStock({order});
        core()->dispatchEvent(CoreEvents::EVENT_WAGGON_BOUGHT, tradeRecord(order.type, order.amount));
        showTrainNotice(order.amount == 1 ? SMSData::NOTIFICATION_WAGGON_BOUGHT : SMSData::NOTIFICATION_WAGGONS_BOUGHT);
        callback();
    };
    // A single order is sent as a list of one, the same form that buyWaggons uses.
    serverCall("Waggon", "buyWaggons", {Value::list({orderRecord(order)})}, {this, onAnswer}, onFailed);
}

void WaggonManager::buyWaggons(const std::vector<Order>& waggons, const Callback<>& callback,
                               const ServerCallback& onFailed) {
    Value orders = Value::list();
    for (const Order& order : waggons)
        orders.push(orderRecord(order));
    // The orders are captured as a copy, because the caller's vector may be gone by the time the
    // answer arrives.
    const auto onAnswer = [this, waggons, callback] {
        addToStock(waggons);
        // No single type and amount describes a mixed order, so the record is empty. Listeners
        // must cope with both keys being absent.
        core()->dispatchEvent(CoreEvents::EVENT_WAGGON_BOUGHT, Value::record());
        showTrainNotice(SMSData::NOTIFICATION_WAGGONS_BOUGHT);
        callback();
    };
    serverCall("Waggon", "buyWaggons", {orders}, {this, onAnswer}, onFailed);
}

void WaggonManager::sellWaggon(int waggonType, int amount, const Callback<>& callback, const ServerCallback& onFailed) {
    const auto onAnswer = [this, waggonType, amount, callback] {
        // Sold waggons come off the free count, so those in use by trains are not touched.
        if (const Ref<waggonData> stock = stockOf(waggonType))
            stock->removeWaggons(amount);
        core()->dispatchEvent(CoreEvents::EVENT_WAGGON_SOLD, tradeRecord(waggonType, amount));
        showTrainNotice(amount == 1 ? SMSData::NOTIFICATION_WAGGON_SOLD : SMSData::NOTIFICATION_WAGGONS_SOLD);
        callback();
    };
    serverCall("Waggon", "sellWaggons", {waggonType, amount}, {this, onAnswer}, onFailed);
}

int WaggonManager::getWaggonAmount(int waggonType) const {
    const Ref<waggonData> stock = stockOf(waggonType);
    return stock ? stock->getAmount() : 0;
}

int WaggonManager::getFreeWaggonAmount(int waggonType) const {
    // Stands for "no limit". getWaggonAmount has no such case and answers from the records.
    if (waggonType == ResourceIDs::PASSENGERS)
        return std::numeric_limits<int>::max();
    const Ref<waggonData> stock = stockOf(waggonType);
    return stock ? stock->getFree() : 0;
}

GoodAmounts WaggonManager::getWaggonsForTrain(const std::string& trainID) const {
    GoodAmounts waggons;
    for (const auto& [good, stock] : mWaggons) {
        if (const int count = stock->getUseByTrain(trainID); count > 0)
            waggons[good] = count;
    }
    return waggons;
}

void WaggonManager::setWaggonsForTrain(const std::string& trainID, const GoodAmounts& waggons) {
    // Goes through all records, not just the goods given, so that a good left out drops to 0 and
    // its waggons return to the free count. A train with 4 coal waggons that is given 1 frees 3.
    for (const auto& [good, stock] : mWaggons)
        stock->setUseByTrain(trainID, waggons.contains(good) ? waggons.at(good) : 0);
    // A reload sends the same event without a trainID.
    core()->dispatchEvent(CoreEvents::EVENT_WAGGONS_SET, Value::record({{"trainID", trainID}}));
}

void WaggonManager::addStarterPackage() {
    // A good without a record is passed over, so the stock has to be loaded before this is called.
    for (const int good : {ResourceIDs::COAL, ResourceIDs::CEREAL, ResourceIDs::WOOD})
        addToStock({{good, STARTER_WAGGONS_PER_GOOD}});
}

void WaggonManager::dispose() {
    killArray(mWaggons);
    RootObject::dispose();
}

Ref<waggonData> WaggonManager::stockOf(int waggonType) const {
    const auto found = mWaggons.find(waggonType);
    return found == mWaggons.end() ? nullptr : found->second;
}

void WaggonManager::addToStock(const std::vector<Order>& waggons) {
    for (const Order& order : waggons) {
        if (const Ref<waggonData> stock = stockOf(order.type))
            stock->addWaggons(order.amount);
    }
}
