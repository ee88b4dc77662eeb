#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <vector>

class City;
class Factory;

/// Finds cities and factories by distance and by connection, and shows them on the map. Among equals, the first of the
/// registry wins.
struct RegionUtils final {
    /// Looks only at the connected factories, or else only at those that are not connected.
    static Ref<Factory> getNearestFactory(int resourceType, Point position, bool onlyConnected = false);
    static Ref<Factory> getNearestFactoryWithout(int resourceType, Point position,
                                                 const std::vector<Ref<Factory>>& excluded);
    /// All other cities: the connected ones by distance, then the rest by distance.
    static std::vector<Ref<City>> getNearestCities(const Ref<City>& city);
    static std::vector<Ref<City>> getConnectedCities();
    /// Centres the map on a factory that makes `resourceType`. With the map's goods filter on, the filter shows that
    /// good; else the factory is highlighted in place of `highlighted`, which then holds it.
    static void centerOnFactoryOf(int resourceType, const Ref<Factory>& factory, Ref<Factory>& highlighted);
};
