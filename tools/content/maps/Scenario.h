#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content::maps {

using Polyline = std::vector<Point>;

/// The sketch that a map grows from: one file of content/maps, with its points brought to the ground.
struct Scenario {
    struct City {
        std::string name;
        /// Without a place, the generator chooses one.
        std::optional<Point> place;
    };

    int seed = 0;
    /// How far the coast strays from the outlines, in tiles.
    double roughness = 0;
    /// How often the cities move to the middle of their hinterland. More rounds spread them more evenly.
    int settlingRounds = 0;
    std::vector<Polyline> land;
    std::vector<Polyline> lakes;
    std::vector<Polyline> rivers;
    std::vector<Polyline> mountains;
    std::vector<City> cities;
};

/// Throws when the text is not JSON.
Scenario parseScenario(std::string_view json);

} // namespace content::maps
