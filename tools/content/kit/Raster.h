/*
 * Finds the grid cells a triangle covers by walking its rows between the long edge and the two
 * short ones, with the depth taken from the triangle's plane.
 */
#pragma once

#include <algorithm>
#include <array>
#include <glm/glm.hpp>

namespace content::kit {

/// Calls `plot(x, y, depth)` for every cell of a grid whose centre lies in the triangle.
template <typename Plot> void rasterize(std::array<glm::vec3, 3> corners, glm::ivec2 size, Plot plot) {
    std::ranges::sort(corners, {}, [](const glm::vec3& corner) { return corner.y; });
    const auto [top, middle, bottom] = corners;
    const glm::vec3 plane = glm::cross(middle - top, bottom - top);
    // A triangle seen edge-on covers no cells, and its slope would divide by almost zero.
    if (std::abs(plane.z) < 1e-6f)
        return;
    const glm::vec2 slope = -glm::vec2(plane) / plane.z;
    // The first cell whose centre is not before the edge: 2.5 gives 2 and 2.6 gives 3. Starts and
    // ends use the same rule, so triangles that share an edge do not both claim a cell on it.
    const auto firstCell = [](float edge, int limit) { return std::clamp(int(std::ceil(edge - 0.5f)), 0, limit); };
    const auto crossing = [](glm::vec3 from, glm::vec3 to, float y) {
        return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    };
    for (int y = firstCell(top.y, size.y), lastRow = firstCell(bottom.y, size.y); y < lastRow; ++y) {
        const float centre = float(y) + 0.5f;
        const float longEdge = crossing(top, bottom, centre);
        const float shortEdge = centre < middle.y ? crossing(top, middle, centre) : crossing(middle, bottom, centre);
        const float rowDepth = top.z + slope.y * (centre - top.y) + slope.x * (0.5f - top.x);
        const int end = firstCell(std::max(longEdge, shortEdge), size.x);
        for (int x = firstCell(std::min(longEdge, shortEdge), size.x); x < end; ++x)
            plot(x, y, rowDepth + slope.x * float(x));
    }
}

} // namespace content::kit
