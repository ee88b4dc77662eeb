#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "manager/train/ScheduleResourceData.h"

#include <set>

class MapObject;

/// One stop of a schedule: a city or factory, and what the train loads and unloads there.
class TrainScheduleEntry final : public Object, public ScheduleResourceData {
public:
    /// Asks the place for fresh details. It is null for a location that the map does not know.
    TrainScheduleEntry(std::string location, Ref<MapObject> mapObject, const ScheduleResourceData& goods);
    ~TrainScheduleEntry() override;

    const std::string& getLocation() const { return mLocation; }
    const Ref<MapObject>& getMapObject() const { return mMapObject; }

    /// The goods that the place accepts, and those that it gives.
    const std::set<int>& unloadedResources() const { return mUnloadResources; }
    const std::set<int>& loadedResources() const { return mLoadResources; }
    /// Works both out again from the place's details.
    void onMapObjectUpdate();

    void dispose() override;

private:
    std::string mLocation;
    Ref<MapObject> mMapObject;
    std::set<int> mUnloadResources;
    std::set<int> mLoadResources;
};
