/*
 * Works out which resources a train can unload and load at a stop from the kind of place it is.
 * The constructor refreshes the place first and then fills both sets, which onMapObjectUpdate
 * replaces on later calls.
 */
#include "manager/train/TrainScheduleEntry.h"

#include "enums/vestrel/ResourceIDs.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"

TrainScheduleEntry::TrainScheduleEntry(std::string location, Ref<MapObject> mapObject,
                                       const ScheduleResourceData& goods)
    : mLocation(std::move(location)), mMapObject(std::move(mapObject)) {
    if (mMapObject)
        mMapObject->updateData();
    join(goods);
    onMapObjectUpdate();
}

TrainScheduleEntry::~TrainScheduleEntry() = default;

// A null place, or one that is neither city nor factory, leaves both sets as they were.
void TrainScheduleEntry::onMapObjectUpdate() {
    if (const Ref<City> city = mMapObject.as<City>()) {
        const std::vector<int> accepted = city->getUnloadResources();
        mUnloadResources = {accepted.begin(), accepted.end()};
        // The level gates only this insert: passengers can be loaded at a city of any level.
        if (city->level() >= City::PASSENGER_LEVEL)
            mUnloadResources.insert(ResourceIDs::PASSENGERS);
        mLoadResources = {ResourceIDs::PASSENGERS};
    } else if (const Ref<Factory> factory = mMapObject.as<Factory>()) {
        mUnloadResources = factory->getNeededResources();
        mLoadResources = factory->getProducedResources();
    }
}

void TrainScheduleEntry::dispose() {
    mUnloadResources.clear();
    mLoadResources.clear();
    mMapObject = nullptr;
    Object::dispose();
}
