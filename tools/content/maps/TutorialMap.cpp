/*
 * Builds the tutorial's map from a JSON sketch: terrain first, then railways between the named
 * places, then scenery around both. The city and factories are held in two parallel lists, one of
 * locations and one of ids, and railways refer to them by position. The result is finally
 * translated into the records of a MapContent, where places are named by id again.
 */
#include "content/maps/TutorialMap.h"

#include "base/Json.h"
#include "content/maps/MapGenerator.h"
#include "content/maps/Railways.h"
#include "content/maps/Scenery.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace content::maps {

namespace {

/// The sketch gives columns and rows; the terrain is grown on the ground, where rows lie closer together.
Point groundOfSketch(const Value& point) {
    // Moves a point from its tile's corner towards the centre before scaling rows to the ground.
    // The sketch point [4, 1] becomes x 4.5 and y 1.667 times GROUND_PER_ROW.
    constexpr double ROW_CENTRE = 2.0 / 3;
    return {point[0].toNumber() + 0.5, (point[1].toNumber() + ROW_CENTRE) * GROUND_PER_ROW};
}

// Keeps the points in sketch order, which matters because makeTerrain joins neighbouring points
// into edges.
std::vector<Polyline> polylines(const Value& sketch, const char* key) {
    std::vector<Polyline> lines;
    for (const Value& line : sketch[key].items()) {
        lines.emplace_back();
        for (const Value& point : line.items())
            lines.back().push_back(groundOfSketch(point));
    }
    return lines;
}

// Places name a tile directly, so they get none of the shift and scaling that outline points get.
Tile tileOf(const Value& place) {
    return {place[0].toInt(), place[1].toInt()};
}

/// The terrain of a scenario, with everything beyond the tutorial's corner under water.
Terrain growTerrain(const Value& sketch, int width, int height) {
    const Scenario scenario{.seed = sketch["seed"].toInt(),
                            .roughness = sketch["roughness"].toDouble(),
                            .land = polylines(sketch, "land"),
                            .lakes = polylines(sketch, "lakes"),
                            .rivers = polylines(sketch, "rivers"),
                            .mountains = polylines(sketch, "mountains")};
    Terrain terrain = makeTerrain(scenario);
    for (const Tile tile : allTiles()) {
        // The grids keep their full size; only the corner from column 0 and row 0 up to the given
        // size can stay land.
        if (tile.getX() >= width || tile.getY() >= height)
            terrain.isWater[tile] = true;
    }
    // makeTerrain measured these before the flooding, so they have to be measured again.
    terrain.stepsToWater = stepsTo(terrain.isWater, true);
    terrain.stepsToLand = stepsTo(terrain.isWater, false);
    return terrain;
}

} // namespace

MapContent generateTutorialMap(std::string_view text) {
    std::string error;
    const Value sketch = parseJson(text, &error).value_or(Value());
    if (!sketch.isRecord())
        throw std::runtime_error("The tutorial's sketch cannot be read: " + error);
    const int width = sketch["columns"].toInt();
    const int height = sketch["rows"].toInt();
    // Checked before any terrain is grown, since the corner has to fit into the full grid.
    if (width <= 0 || height <= 0 || width > COLUMNS || height > ROWS)
        throw std::runtime_error(fmt::format("The tutorial's map cannot be {} x {} tiles", width, height));

    const Terrain terrain = growTerrain(sketch, width, height);
    const Value city = sketch["city"];
    // The city is at position 0 and the factories follow from 1. Both lists must grow together,
    // because one index is used for both.
    std::vector<Location> locations{{tileOf(city["at"])}};
    std::vector<std::string> ids{city["id"].toString()};
    for (const Value& factory : sketch["factories"].items()) {
        locations.push_back({tileOf(factory["at"]), factory["good"].toInt(), 0});
        ids.push_back(factory["id"].toString());
    }
    // Turns an id into its position in the lists. If two places share an id, the first one is
    // found.
    const auto positionOf = [&](const Value& id) {
        const auto found = std::ranges::find(ids, id.toString());
        if (found == ids.end())
            throw std::runtime_error("The tutorial's sketch joins an unknown place " + id.toString());
        return static_cast<int>(found - ids.begin());
    };
    std::vector<std::pair<int, int>> pairs;
    for (const Value& pair : sketch["connections"].items())
        pairs.emplace_back(positionOf(pair[0]), positionOf(pair[1]));

    // Seeded from the sketch alone, so the same sketch starts from the same random numbers.
    Random random(sketch["seed"].toInt());
    const std::vector<Railway> railways = layRailways(terrain, locations, pairs, random);
    // Scenery is planted after the railways are laid, because it takes their course into account.
    MapContent map{.width = width,
                   .height = height,
                   .isWater = terrain.isWater,
                   .props = plantScenery(terrain, locations, railways, random)};
    map.cities.push_back({{locations[0].tile.getX(), locations[0].tile.getY()}, ids[0], city["name"].toInt()});
    // Numbers the factories that lie in the same direction from the city, in sketch order and
    // starting at 1. Directions 2, 5, 2 give the numbers 1, 1, 2.
    std::map<int, int> factoriesByDirection;
    for (std::size_t index = 1; index < locations.size(); ++index) {
        const Location& factory = locations[index];
        const int direction = compassPoint(locations[0].tile, factory.tile);
        map.factories.push_back({{factory.tile.getX(), factory.tile.getY()},
                                 ids[index],
                                 factory.good,
                                 ids[0],
                                 direction,
                                 ++factoriesByDirection[direction]});
    }
    // Tiles are appended as they come, so a tile used by two railways would be listed twice. The
    // cost of a connection is the number of its tiles.
    for (const Railway& railway : railways) {
        map.tracks.insert(map.tracks.end(), railway.tiles.begin(), railway.tiles.end());
        map.connections.push_back({.origin = ids[railway.from],
                                   .destination = ids[railway.to],
                                   .cost = static_cast<int>(railway.tiles.size())});
    }
    return map;
}

} // namespace content::maps
