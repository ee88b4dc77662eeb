/*
 * Keeps what records say about a train beside its movement, and makes its names and prices from
 * that and the owner's tables. updateProperties takes partial records and sends at most one event
 * for each. Numbers in names are asked of the owner at each call and not stored, so they follow
 * changes among the trains.
 */
#include "region/trains/TrainProperties.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainUtils.h"

#include <fmt/core.h>

namespace {

// The index counts from 0 and is shown from 1: index 1 of 5 reads "(2/5)".
std::string numberedName(const std::string& name, const ITrainPropertiesOwner::Number& number) {
    return fmt::format("{} ({}/{})", name, number.index + 1, number.count);
}

// Loads of 40 and 20 at two stops add up to 60. A row that loads 30 of a good and unloads 10 of it
// adds nothing, unless the good is passengers.
GoodAmounts sumOfLoads(const ScheduleRows& rows) {
    GoodAmounts sum;
    for (const ScheduleRow& row : rows) {
        for (const auto& [good, transfer] : row.resources) {
            if (transfer.load > 0 && (transfer.unload <= 0 || good == ResourceIDs::PASSENGERS))
                sum[good] += transfer.load;
        }
    }
    return sum;
}

} // namespace

TrainProperties::TrainProperties(int type, std::string id, bool isPassengerTrain, const ITrainPropertiesOwner& owner)
    : mOwner(&owner), mType(type), mID(std::move(id)), mIsPassengerTrain(isPassengerTrain) {}

std::string TrainProperties::getName(int type) {
    return translate(fmt::format("IDS_TECH_NAME_{}", TrainUtils::getTrainIdBySkinID(type)));
}

std::string TrainProperties::getSeries(int type) {
    return translate(fmt::format("IDS_SKIN_NAME_{}", type));
}

void TrainProperties::updateProperties(const Value& record) {
    const Ref<IPropertyManager> tables = mOwner->tables();
    mTrainSellPrice = tables ? TrainUtils::getTrainSellPrice(*tables, mType) : 0;
    // True only when the record has the key and its value differs from the old one, which is
    // overwritten in the same step.
    const auto take = [&record](const char* key, int& field) {
        return record.has(key) && std::exchange(field, record[key].toInt()) != record[key].toInt();
    };
    bool changed = take("RevenueLastHour", mRevenueLastHour);
    changed |= take("RevenueToday", mRevenueToday);
    changed |= take("Reliability", mReliability);
    if (record.has("Schedule")) {
        const ScheduleRows rows = readScheduleRows(record["Schedule"]);
        mNextScheduleStep = record["Next"].toInt();
        mScheduleSumLoad = sumOfLoads(rows);
        // A null schedule leaves the earlier rows in place, while the step and the sum are still
        // taken anew.
        if (!record["Schedule"].isNull())
            mSchedule = rows;
        // A record with a schedule counts as a change even when the rows are the same.
        changed = true;
    }
    take("Type", mTechId);
    take("BoughtTime", mBoughtTime);
    if (record.has("Name"))
        mName = record["Name"].toString();
    // Sent after all fields are written, so listeners do not see a half-updated train. Type,
    // purchase time and name do not trigger it by themselves.
    if (changed)
        dispatchEvent(UPDATE_PROPERTIES);
}

std::string TrainProperties::name() const {
    if (!mName.empty())
        return mName;
    const std::optional<ITrainPropertiesOwner::Number> number = mOwner->numberOf(mID, false);
    return number ? numberedName(getName(mType), *number) : getName(mType);
}

std::string TrainProperties::nameNoPosition() const {
    return mName.empty() ? getName(mType) : mName;
}

std::string TrainProperties::nameWithPosition() const {
    const std::optional<ITrainPropertiesOwner::Number> number = mOwner->numberOf(mID, true);
    return number ? numberedName(nameNoPosition(), *number) : std::string();
}

int TrainProperties::position() const {
    const std::optional<ITrainPropertiesOwner::Number> number = mOwner->numberOf(mID, true);
    return number ? number->index : -1;
}

int TrainProperties::mainType() const {
    return TrainUtils::getTrainIdBySkinID(mType);
}

Value TrainProperties::constData() const {
    const Ref<IPropertyManager> tables = mOwner->tables();
    // An empty record stands in for missing tables, so that price() and speed() can look up their
    // fields without a check.
    return tables ? tables->getProperty("const_trains", mainType()) : Value::record();
}

int TrainProperties::price() const {
    return constData()["price"].toInt();
}

int TrainProperties::speed() const {
    return constData()["speed"].toInt();
}

void TrainProperties::dispose() {
    mSchedule.clear();
    mScheduleSumLoad.clear();
    mWaggons.clear();
    RootObject::dispose();
}
