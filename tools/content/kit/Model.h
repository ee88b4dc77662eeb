#pragma once

#include "content/kit/Material.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace content::kit {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

/// Corners run counter-clockwise as seen from outside.
struct Triangle {
    std::array<Vertex, 3> corners;
    Material material;
};

/// A soft-edged mark on the ground, such as a yard, a field or a road: everything within `radius` of its outline.
struct Decal {
    std::vector<glm::vec2> outline;
    bool filled = false; ///< The outline is a convex shape, not a line.
    float radius = 0;
    float softness = 1; ///< Width of the ragged rim over which it fades.
    float opacity = 1;
    glm::vec2 grain = {1, 0}; ///< The direction of its furrows.
    Material material;
};

/// The points whose product with the first three components is at most the fourth.
using HalfSpace = glm::vec4;

/// Triangles and ground marks. x runs east, y north and z up; one unit is one map pixel across.
struct Model {
    std::vector<Triangle> triangles;
    std::vector<Decal> decals;
    std::vector<glm::vec3> smoke; ///< The mouths of its chimneys.

    void append(const Model& part, const glm::mat4& placement = glm::mat4(1));
    /// Gives the material to whatever lies in the convex region, cutting the triangles that cross its border.
    void paint(const std::vector<HalfSpace>& region, Material material);
    /// Cuts every triangle that crosses the plane.
    void slice(const HalfSpace& plane);
};

/// A turn about the vertical axis, counter-clockwise as seen from above.
glm::mat4 turned(float degrees);

} // namespace content::kit
