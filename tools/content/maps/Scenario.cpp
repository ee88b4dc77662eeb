/*
 * Turns the JSON text of a scenario into a `Scenario`. Points are scaled from the file's bounds to
 * the size of the ground on the way, so later stages need not know the file's units.
 */
#include "content/maps/Scenario.h"

#include "base/Json.h"
#include "content/maps/Grid.h"

#include <stdexcept>

namespace content::maps {

Scenario parseScenario(std::string_view json) {
    std::string error;
    // Text that does not parse and JSON whose top level is no record both end in the exception
    // below.
    const Value source = parseJson(json, &error).value_or(Value());
    if (!source.isRecord())
        throw std::runtime_error("The scenario cannot be read: " + error);

    // The bounds are left, top, right and bottom in the file's own units, such as degrees.
    const Value bounds = source["bounds"];
    // Where a point lies between two opposite bounds, which must differ. With left -10 and right
    // 30, 0 gives 10 / 40 = 0.25. A top greater than the bottom works too, as both signs flip: 60,
    // 50 and a point at 55 give -5 / -10 = 0.5.
    const auto share = [&](const Value& point, int axis) {
        return (point[axis].toNumber() - bounds[axis].toNumber()) /
               (bounds[axis + 2].toNumber() - bounds[axis].toNumber());
    };
    const auto toGround = [&](const Value& point) {
        return Point{share(point, 0) * GROUND_SIZE.x, share(point, 1) * GROUND_SIZE.y};
    };
    const auto polylines = [&](const char* key) {
        std::vector<Polyline> lines;
        for (const Value& line : source[key].items()) {
            lines.emplace_back();
            for (const Value& point : line.items())
                lines.back().push_back(toGround(point));
        }
        return lines;
    };

    Scenario scenario{.seed = source["seed"].toInt(),
                      .roughness = source["roughness"].toDouble(),
                      .settlingRounds = source["settlingRounds"].toInt(),
                      .land = polylines("land"),
                      .lakes = polylines("lakes"),
                      .rivers = polylines("rivers"),
                      .mountains = polylines("mountains")};
    for (const Value& city : source["cities"].items()) {
        const auto place = city.has("at") ? std::optional(toGround(city["at"])) : std::nullopt;
        scenario.cities.push_back({city["name"].toString(), place});
    }
    return scenario;
}

} // namespace content::maps
