#pragma once

#include "content/maps/Grid.h"
#include "content/maps/Scenario.h"

namespace content::maps {

/// The bare land and water of a map.
struct Terrain {
    /// Ground above this height is hilly, and above the next one too steep to settle.
    static constexpr double HILL_HEIGHT = 0.32;
    static constexpr double MOUNTAIN_HEIGHT = 0.62;

    Grid<bool> isWater;
    /// About 0 in the plains and 1 on a ridge.
    Grid<double> height;
    /// 0 on water.
    Grid<int> stepsToWater;
    /// 0 on land.
    Grid<int> stepsToLand;
};

Terrain makeTerrain(const Scenario& scenario);

} // namespace content::maps
