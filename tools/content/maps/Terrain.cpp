/*
 * Decides for each tile of the map whether it is water and how high it lies, from a scenario's
 * outlines bent by seeded noise. Every tile is first sampled on its own; the water is then
 * smoothed twice, and rivers are cut into the result. The distances to water and land come last
 * because they are measured on the finished water grid. Sketch outlines are compared with points
 * in ground coordinates, and grids are indexed by tile.
 */
#include "content/maps/Terrain.h"

#include <algorithm>
#include <cmath>

namespace content::maps {

namespace {

/// The land keeps about this far from the map's edge.
constexpr double SEA_MARGIN = 3;
// Ground distance at which a mountain line stops raising the land.
constexpr double RANGE_HALF_WIDTH = 11;
constexpr double SMALL_LAKE_THRESHOLD = 0.66;
constexpr double ISLET_THRESHOLD = 0.6;
constexpr double COVE_DEPTH = 3;
constexpr double MEANDER_WIDTH = 4.5;

// Added to the scenario's seed so that each use gets its own noise. With one number for both
// wander axes, points would shift only along a diagonal.
enum TerrainNoise { SPOTS = 1, WANDER_X, WANDER_Y, RELIEF };

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    // Position of the nearest point along the line, 0 at `from` and 1 at `to`. For (0,0) to (10,0)
    // and the point (12,3) it is 1.2, clamped to 1, so the distance runs to the end point: about
    // 3.6.
    const double share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
    return distance(point, from + along * std::clamp(share, 0.0, 1.0));
}

double distanceToLines(Point point, const std::vector<Polyline>& lines) {
    double nearest = GROUND_SIZE.x;
    for (const Polyline& line : lines) {
        for (std::size_t index = 1; index < line.size(); ++index)
            nearest = std::min(nearest, distanceToSegment(point, line[index - 1], line[index]));
    }
    return nearest;
}

/// How far the point lies inside one of the polygons; negative outside.
double depthInside(Point point, const std::vector<Polyline>& polygons) {
    double nearest = GROUND_SIZE.x;
    bool isInside = false;
    for (const Polyline& polygon : polygons) {
        // Starting from the last point includes the closing edge, so a sketch need not repeat its
        // first point. A polygon must not be empty.
        Point from = polygon.back();
        for (const Point to : polygon) {
            nearest = std::min(nearest, distanceToSegment(point, from, to));
            // Even-odd rule: each edge crossed to the right of the point flips the flag. Counting
            // only one end of an edge as above keeps a shared corner from counting twice, and
            // rules out a division by zero. All polygons share the flag, so one drawn inside
            // another cuts a hole.
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
                isInside = !isInside;
            from = to;
        }
    }
    return isInside ? nearest : -nearest;
}

/// The point, pushed aside by noise of a given size: straight lines seen through this bend and fray.
Point wandered(Point point, double size, double reach, int seed) {
    return point + Point{groundNoise(point, size, seed + WANDER_X), groundNoise(point, size, seed + WANDER_Y)} * reach;
}

bool isWaterAt(Point point, const Scenario& scenario) {
    // Broad bends come first, scaled by the scenario's roughness, then small coves on top.
    const Point onSketch =
        wandered(wandered(point, 19, scenario.roughness, scenario.seed), 6, COVE_DEPTH, scenario.seed);
    const double inland = depthInside(onSketch, scenario.land);
    const double fromEdge = std::min({point.x, point.y, GROUND_SIZE.x - point.x, GROUND_SIZE.y - point.y});
    const double spots = groundNoise(point, 9, scenario.seed + SPOTS);
    // Uses the unbent point, so the sea border holds even where the sketch puts land. With spots
    // at 0 it is 4.5 wide.
    if (fromEdge < SEA_MARGIN * (1.5 + spots) || depthInside(onSketch, scenario.lakes) > -0.5)
        return true;
    // Off the coast, islets may rise only between 3 and 14 from the land: at -8 with spots at -0.7
    // the tile is land.
    if (inland < 0)
        return inland > -3 || inland < -14 || spots > -ISLET_THRESHOLD;
    return inland > 6 && spots > SMALL_LAKE_THRESHOLD;
}

/// Lets every tile follow a clear majority of its neighbours, which removes specks and spikes.
Grid<bool> smoothed(const Grid<bool>& isWater) {
    // Neighbours are read from the untouched input; reading the result would make the outcome
    // depend on the visiting order.
    Grid<bool> result = isWater;
    for (const Tile tile : allTiles()) {
        int wet = 0;
        for (int side = 0; side < Tile::SIDE_COUNT; ++side)
            wet += !isOnMap(tile.getNext(side)) || isWater[tile.getNext(side)];
        // A tile with two to four wet neighbours stays as it is.
        result[tile] = isWater[tile] ? wet >= 2 : wet >= 5;
    }
    return result;
}

void carveRiver(Grid<bool>& isWater, const Polyline& course, int seed) {
    constexpr double STEP = 0.1;
    std::vector<Tile> bed;
    for (std::size_t index = 1; index < course.size(); ++index) {
        const Point from = course[index - 1];
        const double length = distance(from, course[index]);
        for (double way = 0; way < length; way += STEP) {
            // A segment of length 0 never enters the loop, so this does not divide by zero.
            const Point point = from + (course[index] - from) * (way / length);
            const Tile tile = tileAt(wandered(point, 8, MEANDER_WIDTH, seed));
            // Cuts off the kinks that the noise leaves.
            while (bed.size() >= 2 && distance(groundOf(bed[bed.size() - 2]), groundOf(tile)) < 1.1)
                bed.pop_back();
            if (isOnMap(tile) && (bed.empty() || bed.back() != tile))
                bed.push_back(tile);
        }
    }
    // Two tiles wide: in a narrower bed the two banks would meet.
    for (const Tile tile : bed) {
        for (const Tile wet : {tile, tile.getNext(Tile::RIGHT), tile.getNext(Tile::RIGHT_BOTTOM)}) {
            if (isOnMap(wet))
                isWater[wet] = true;
        }
    }
}

double heightAt(Point point, const Scenario& scenario) {
    const double range = std::max(0.0, 1 - distanceToLines(point, scenario.mountains) / RANGE_HALF_WIDTH);
    // Noise fades towards the ridge: its weight is 0.5 in the plains, 0.375 at 5.5 from a ridge
    // line and 0.25 on it.
    return range + 0.5 * groundNoise(point, 13, scenario.seed + RELIEF) * (1 - range / 2);
}

} // namespace

Terrain makeTerrain(const Scenario& scenario) {
    Terrain terrain;
    for (const Tile tile : allTiles()) {
        terrain.isWater[tile] = isWaterAt(groundOf(tile), scenario);
        terrain.height[tile] = heightAt(groundOf(tile), scenario);
    }
    terrain.isWater = smoothed(smoothed(terrain.isWater));
    for (const Polyline& river : scenario.rivers)
        carveRiver(terrain.isWater, river, scenario.seed);
    // Any later change to isWater makes both distance grids stale.
    terrain.stepsToWater = stepsTo(terrain.isWater, true);
    terrain.stepsToLand = stepsTo(terrain.isWater, false);
    return terrain;
}

} // namespace content::maps
