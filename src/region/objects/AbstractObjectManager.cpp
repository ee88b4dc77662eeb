/*
 * Files each town and factory under its GUID twice, in a map of its own kind and in one shared by
 * both, so that a lookup works with or without knowing the kind. Towns also go into a list, the
 * only container that gets sorted.
 */
#include "region/objects/AbstractObjectManager.h"

#include "region/objects/City.h"
#include "region/objects/Factory.h"

#include <algorithm>

namespace {

template <class T> Ref<T> findByID(const AbstractObjectManager::ByID<T>& objects, std::string_view id) {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

} // namespace

void AbstractObjectManager::addCity(const Ref<City>& city) {
    if (!city)
        return;
    // A second town with the same GUID replaces the first in both maps, while the list keeps both.
    mCityData[city->getID()] = city;
    mObjectData[city->getID()] = city;
    mCities.push_back(city);
}

void AbstractObjectManager::addFactory(const Ref<Factory>& factory) {
    if (!factory)
        return;
    mFactoryData[factory->getID()] = factory;
    mObjectData[factory->getID()] = factory;
}

Ref<City> AbstractObjectManager::getCity(std::string_view id) const {
    return findByID(mCityData, id);
}

Ref<Factory> AbstractObjectManager::getFactory(std::string_view id) const {
    return findByID(mFactoryData, id);
}

Ref<StaticObject> AbstractObjectManager::getObject(std::string_view id) const {
    return findByID(mObjectData, id);
}

const std::vector<Ref<City>>& AbstractObjectManager::getCitiesSortByType(int) {
    std::ranges::stable_sort(mCities, {}, [](const Ref<City>& city) { return city->getName(); });
    return mCities;
}

void AbstractObjectManager::dispose() {
    // Both add methods fill this map, so the other containers only need clearing.
    killArray(mObjectData);
    mCities.clear();
    mCityData.clear();
    mFactoryData.clear();
    mProducedResources.clear();
    RootObject::dispose();
}
