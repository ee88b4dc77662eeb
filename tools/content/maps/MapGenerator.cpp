/*
 * Grows a map in stages: terrain, locations, railways and scenery, each built on the results
 * before it, and then copies them into the records of a map file. One Random runs through settle,
 * layRailways and plantScenery, so their order and the numbers they draw shape all that follows.
 * Locations are known by their index until locationGuid turns it into a GUID.
 */
#include "content/maps/MapGenerator.h"

#include "content/maps/Scenery.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <numbers>

namespace content::maps {

namespace {

constexpr int COMPASS_POINTS = 8;

// Draws from a Random of its own, so the map's sequence is not disturbed and the same seed and
// index give the same GUID wherever it is asked for. The fixed 4 and 8 are the version and variant
// digits of a random UUID.
std::string locationGuid(int seed, std::size_t index) {
    Random random(Random::seedFrom(fmt::format("{}/{}", seed, index)));
    const std::uint64_t high = random.nextBits();
    const std::uint64_t low = random.nextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       low >> 52, low & 0xFFFFFFFFFFFF);
}

void recordLocations(MapContent& map, const std::vector<Location>& locations, int seed) {
    std::map<std::pair<int, int>, int> factoriesByCityAndDirection;
    for (std::size_t index = 0; index < locations.size(); ++index) {
        const Location& location = locations[index];
        const BaseMapData place{location.tile.getX(), location.tile.getY()};
        // `city` is an index from 0, while the map file counts city names from 1.
        if (location.isCity()) {
            map.cities.push_back({place, locationGuid(seed, index), location.city + 1});
            continue;
        }
        const int direction = compassPoint(locations[location.city].tile, location.tile);
        // Counts from 1 among the factories that lie in the same direction from the same city, so
        // city, direction and iteration together are unique.
        const int iteration = ++factoriesByCityAndDirection[{location.city, direction}];
        map.factories.push_back(
            {place, locationGuid(seed, index), location.good, locationGuid(seed, location.city), direction, iteration});
    }
}

} // namespace

// Ground y grows downwards, so -way.y points north and the angle runs clockwise from there. Due
// west is -0.25 turns, or -2 eighths; adding 8 before the remainder makes that 6.
int compassPoint(Tile from, Tile to) {
    const Point way = groundOf(to) - groundOf(from);
    const double turns = std::atan2(way.x, -way.y) / (2 * std::numbers::pi);
    return static_cast<int>(std::lround(turns * COMPASS_POINTS) + COMPASS_POINTS) % COMPASS_POINTS;
}

MapContent generateMap(const Scenario& scenario) {
    Random random(scenario.seed);
    const Terrain terrain = makeTerrain(scenario);
    const std::vector<Location> locations = settle(scenario, terrain, random);
    const std::vector<Railway> railways = layRailways(terrain, locations, random);

    MapContent map{.isWater = terrain.isWater, .props = plantScenery(terrain, locations, railways, random)};
    recordLocations(map, locations, scenario.seed);
    // The cost is the number of track tiles, which the validator compares with the track it
    // follows.
    for (const Railway& railway : railways) {
        map.tracks.insert(map.tracks.end(), railway.tiles.begin(), railway.tiles.end());
        map.connections.push_back({.origin = locationGuid(scenario.seed, railway.from),
                                   .destination = locationGuid(scenario.seed, railway.to),
                                   .cost = static_cast<int>(railway.tiles.size())});
    }
    return map;
}

} // namespace content::maps
