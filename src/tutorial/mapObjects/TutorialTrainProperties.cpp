#include "tutorial/mapObjects/TutorialTrainProperties.h"

#include "base/Numbers.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/MapObject.h"
#include "region/trains/TrainProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrainUtils.h"

std::string TutorialStop::location() const {
    return mapObject ? mapObject->getID() : targetPosition;
}

TutorialTrainProperties::TutorialTrainProperties(int type, std::string id) : mType(type), mID(std::move(id)) {}

std::string TutorialTrainProperties::getName(int type) {
    return TrainProperties::getName(type);
}

std::string TutorialTrainProperties::getSeries(int type) {
    return TrainProperties::getSeries(type);
}

void TutorialTrainProperties::setReliability(double reliability) {
    mReliability = toInt32(reliability);
}

void TutorialTrainProperties::updateProperties(const Value& record) {
    mTrainSellPrice = TutorialTrainUtils::getInstance()->getTrainSellPrice(mType);
    const auto take = [&record](const char* key, int& field) {
        if (record.has(key))
            field = record[key].toInt();
    };
    take("RevenueLastHour", mRevenueLastHour);
    take("RevenueToday", mRevenueToday);
    take("Reliability", mReliability);
    mSchedule.clear();
    mScheduleSum.clear();
    if (record.has("Schedule")) {
        mNextScheduleStep = record["Next"].toInt();
        for (const ScheduleRow& row : readScheduleRows(record["Schedule"])) {
            TutorialStop& stop = mSchedule.emplace_back();
            static_cast<ScheduleRow&>(stop) = row;
            for (const auto& [good, transfer] : row.resources) {
                // A stop that neither loads nor unloads a good adds nothing for it.
                const int amount = transfer.load > 0 ? transfer.load : transfer.unload > 0 ? -transfer.unload : 0;
                if (amount > 0)
                    mScheduleSum[good] += amount;
            }
        }
    }
    take("Type", mTechID);
    take("BoughtTime", mBoughtTime);
    if (record.has("Name"))
        mName = record["Name"].toString();
}

int TutorialTrainProperties::mainType() const {
    return TutorialTrainUtils::getTrainIdBySkinID(mType);
}

Value TutorialTrainProperties::constData() const {
    const Ref<TutorialCore> core = TutorialCore::existing();
    return core && core->propertyManager() ? core->propertyManager()->getProperty("const_trains", mainType())
                                           : Value::record();
}

int TutorialTrainProperties::price() const {
    return constData()["price"].toInt();
}

int TutorialTrainProperties::speed() const {
    return constData()["speed"].toInt();
}

void TutorialTrainProperties::dispose() {
    mSchedule.clear();
    mScheduleSum.clear();
    mWaggons.clear();
    mName.clear();
    mTrainSellPrice = mRevenueLastHour = mRevenueToday = mReliability = mTechID = mBoughtTime = 0;
    RootObject::dispose();
}
