#include "region/trains/TrainProperties.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/TrainManager.h"
#include "manager/train/TrainUtils.h"
#include "region/trains/Train.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// -1 when the train is not among them.
int indexOfTrain(const TrainManager::Trains& trains, const std::string& id) {
    const auto found = std::ranges::find_if(trains, [&](const Ref<Train>& train) { return train->getID() == id; });
    return found == trains.end() ? -1 : int(found - trains.begin());
}

std::string numberedName(const std::string& name, const TrainManager::Trains& trains, const std::string& id) {
    return fmt::format("{} ({}/{})", name, indexOfTrain(trains, id) + 1, trains.size());
}

/// The trains in the museum if that one is, else those in service.
TrainManager::Trains peersOfTrain(const std::string& id) {
    const Ref<TrainManager> manager = core()->trainManager();
    const Ref<Train> train = manager->getTrain(id);
    return manager->getSortedTrains(true, TrainManager::ANY_TYPE, train && train->isInMuseum());
}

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

TrainProperties::TrainProperties(int type, std::string id, bool isPassengerTrain)
    : mType(type), mID(std::move(id)), mIsPassengerTrain(isPassengerTrain) {}

std::string TrainProperties::getName(int type) {
    return translate(fmt::format("IDS_TECH_NAME_{}", TrainUtils::getTrainIdBySkinID(type)));
}

std::string TrainProperties::getSeries(int type) {
    return translate(fmt::format("IDS_SKIN_NAME_{}", type));
}

void TrainProperties::updateProperties(const Value& record) {
    mTrainSellPrice = TrainUtils::getTrainSellPrice(mType);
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
        if (!record["Schedule"].isNull())
            mSchedule = rows;
        changed = true;
    }
    take("Type", mTechId);
    take("BoughtTime", mBoughtTime);
    if (record.has("Name"))
        mName = record["Name"].toString();
    if (changed)
        dispatchEvent(UPDATE_PROPERTIES);
}

std::string TrainProperties::name() const {
    return mName.empty() ? numberedName(getName(mType), core()->trainManager()->getSortedTrains(), mID) : mName;
}

std::string TrainProperties::nameNoPosition() const {
    return mName.empty() ? getName(mType) : mName;
}

std::string TrainProperties::nameWithPosition() const {
    return numberedName(nameNoPosition(), peersOfTrain(mID), mID);
}

int TrainProperties::position() const {
    return indexOfTrain(peersOfTrain(mID), mID);
}

int TrainProperties::mainType() const {
    return TrainUtils::getTrainIdBySkinID(mType);
}

Value TrainProperties::constData() const {
    return core()->propertyManager()->getProperty("const_trains", mainType());
}

int TrainProperties::price() const {
    return constData()["price"].toInt();
}

int TrainProperties::speed() const {
    return constData()["speed"].toInt();
}
