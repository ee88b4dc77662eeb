#include "localworld/world/Geography.h"

#include "localworld/world/Refusal.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Tile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace localworld {

int Site::tilesTo(const Id& neighbour) const {
    for (const Link& link : links) {
        if (link.to->id == neighbour)
            return link.tiles;
    }
    return 0;
}

double Site::distanceTo(const Site& other) const {
    // The map is drawn from an angle, which halves what runs up the screen.
    return std::hypot(x - other.x, 2 * (y - other.y)) / Tile::TILE_WIDTH;
}

Geography::Geography(const MapData& map) {
    const auto add = [this](const Id& id, int good, const BaseMapData& record) {
        const Tile tile(record.tileIndexX, record.tileIndexY);
        return &(mSites[id] = {id, good, static_cast<double>(tile.getPosX()), static_cast<double>(tile.getPosY()), {}});
    };
    for (const CityMapData& city : map.cities())
        mCities.push_back(add(city.cityID, 0, city));
    for (const FactoryMapData& factory : map.factories())
        mFactories.push_back(add(factory.factoryID, factory.resourceType, factory));
    for (const Site* factory : mFactories)
        mMakers[factory->good].push_back(factory);
    for (const ConnectionMapData& connection : map.connections()) {
        Site& origin = mSites.at(connection.origin);
        Site& destination = mSites.at(connection.destination);
        const int tiles = std::max(connection.cost, 1);
        origin.links.push_back({&destination, tiles});
        destination.links.push_back({&origin, tiles});
    }
}

const Site* Geography::find(const Id& id) const {
    const auto found = mSites.find(id);
    return found == mSites.end() ? nullptr : &found->second;
}

const Site& Geography::site(const Id& id) const {
    const Site* found = find(id);
    require(found != nullptr, "there is no such place on the map", Refusal::BAD_PARAMETER);
    return *found;
}

const std::vector<const Site*>& Geography::makersOf(int good) const {
    static const std::vector<const Site*> none;
    const auto found = mMakers.find(good);
    return found == mMakers.end() ? none : found->second;
}

Path Geography::pathToNearest(const Site& from, const SiteFilter& wanted, const LinkFilter& usable) const {
    // Equally long ways stay in the order in which they were found, so the result is the same in every run.
    std::multimap<int, std::pair<const Site*, const Site*>> frontier{{0, {&from, nullptr}}};
    std::map<const Site*, const Site*> cameFrom;
    while (!frontier.empty()) {
        const auto nearest = frontier.extract(frontier.begin());
        const auto [site, previous] = nearest.mapped();
        if (!cameFrom.emplace(site, previous).second)
            continue;
        if (wanted(*site)) {
            Path path;
            for (const Site* step = site; step; step = cameFrom[step])
                path.insert(path.begin(), step);
            return path;
        }
        for (const Site::Link& link : site->links) {
            if (!cameFrom.contains(link.to) && (!usable || usable(*site, *link.to)))
                frontier.insert({nearest.key() + link.tiles, {link.to, site}});
        }
    }
    return {};
}

} // namespace localworld
