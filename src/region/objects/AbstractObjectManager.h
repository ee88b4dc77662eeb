#pragma once

#include "system/basic/RootObject.h"

#include <map>
#include <set>

class City;
class Factory;
class StaticObject;

/// Keeps the cities and factories of a map by GUID, and owns them. Unknown GUIDs give null.
class AbstractObjectManager : public RootObject {
public:
    template <class T> using ByID = std::map<std::string, Ref<T>, std::less<>>;

    void addCity(const Ref<City>& city);
    void addFactory(const Ref<Factory>& factory);

    Ref<City> getCity(std::string_view id) const;
    Ref<Factory> getFactory(std::string_view id) const;
    Ref<StaticObject> getObject(std::string_view id) const;
    const ByID<City>& getCities() const { return mCityData; }
    const ByID<Factory>& getFactories() const { return mFactoryData; }
    const ByID<StaticObject>& getObjects() const { return mObjectData; }
    /// Sorts the registry's own list by name, the only order there is.
    const std::vector<Ref<City>>& getCitiesSortByType(int type = 0);

    /// The goods that the world produces.
    const std::set<int>& producedResources() const { return mProducedResources; }

    void dispose() override;

protected:
    std::vector<Ref<City>> mCities;
    std::set<int> mProducedResources;

private:
    ByID<City> mCityData;
    ByID<Factory> mFactoryData;
    ByID<StaticObject> mObjectData;
};
