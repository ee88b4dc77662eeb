#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <vector>

class City;
class Factory;

/// Finds cities and factories by distance and by connection. Among equals, the first of the registry wins.
struct RegionUtils final {
    /// Looks only at the connected factories, or else only at those that are not connected.
    static Ref<Factory> getNearestFactory(int resourceType, Point position, bool onlyConnected = false);
    static Ref<Factory> getNearestFactoryWithout(int resourceType, Point position,
                                                 const std::vector<Ref<Factory>>& excluded);
    /// All other cities: the connected ones by distance, then the rest by distance.
    static std::vector<Ref<City>> getNearestCities(const Ref<City>& city);
    static std::vector<Ref<City>> getConnectedCities();
};
