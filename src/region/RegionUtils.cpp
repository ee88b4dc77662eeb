/*
 * Answers questions about the nearest factories and cities from the object registry and the track
 * manager, and moves the map to a factory. Nothing is stored here: each call reads the registry
 * afresh, and the highlighted factory is kept by the caller.
 */
#include "region/RegionUtils.h"

#include "manager/core/Core.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"

#include <algorithm>

namespace {

// Null when no factory passes the test, so callers must check before they use the result. The
// strict comparison is what lets the earlier of two equally distant factories stay.
template <class Test> Ref<Factory> nearestFactoryWhere(int resourceType, Point position, Test counts) {
    Ref<Factory> nearest;
    for (const Ref<Factory>& factory : core()->objectManager()->getFactoriesByResourceId(resourceType)) {
        if (counts(factory) &&
            (!nearest || distance(factory->position(), position) < distance(nearest->position(), position)))
            nearest = factory;
    }
    return nearest;
}

} // namespace

Ref<Factory> RegionUtils::getNearestFactory(int resourceType, Point position, bool onlyConnected) {
    return nearestFactoryWhere(resourceType, position,
                               [&](const Ref<Factory>& factory) { return factory->isConnected() == onlyConnected; });
}

Ref<Factory> RegionUtils::getNearestFactoryWithout(int resourceType, Point position,
                                                   const std::vector<Ref<Factory>>& excluded) {
    return nearestFactoryWhere(resourceType, position, [&](const Ref<Factory>& factory) {
        return std::find(excluded.begin(), excluded.end(), factory) == excluded.end();
    });
}

std::vector<Ref<City>> RegionUtils::getNearestCities(const Ref<City>& city) {
    std::vector<Ref<City>> others;
    for (const auto& [id, other] : core()->objectManager()->getCities()) {
        if (id != city->getID())
            others.push_back(other);
    }
    const Ref<TrackManager> tracks = core()->trackManager();
    // The key is a pair, and false sorts before true, hence the negation. A connected city 900
    // away has (false, 900) and comes before an unconnected one 100 away with (true, 100).
    std::ranges::stable_sort(others, {}, [&](const Ref<City>& other) {
        return std::pair(!tracks->isConnected(other->getID()), distance(other->position(), city->position()));
    });
    return others;
}

std::vector<Ref<City>> RegionUtils::getConnectedCities() {
    return core()->objectManager()->getConnectedCities();
}

// `highlighted` belongs to the caller and must be the same variable from call to call, or the old
// highlight is not stopped. With a filter open it is left as it is. Asking for the same factory
// again only centres the map.
void RegionUtils::centerOnFactoryOf(int resourceType, const Ref<Factory>& factory, Ref<Factory>& highlighted) {
    const Ref<Region2D> map = core()->region2D();
    if (map->getMinimapFilter()) {
        map->setMinimapFilterResource(resourceType);
        map->fillIconLayer(resourceType);
    } else if (factory != highlighted) {
        if (highlighted)
            highlighted->stopHighlight(true);
        highlighted = factory;
        factory->startHighlight(true);
    }
    map->centerOnObject(factory, false, true, true);
}
