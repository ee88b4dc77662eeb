#pragma once

#include "content/kit/Model.h"

/// The basic solids from which every model is put together. Each stands on the origin unless it says otherwise.
namespace content::kit::pieces {

/// A block whose top may be smaller than its foot, down to a ridge or a point.
Model box(glm::vec3 size, glm::vec2 top, Material material);

/// An upright rectangle that faces south.
Model pane(glm::vec2 size, Material material);

/// An outline of (radius, height) points, from the bottom up, turned about the vertical axis.
Model lathe(const std::vector<glm::vec2>& outline, int sides, Material material);

/// A ball round the origin; `roughness` is the share of the radius by which it bulges and dents.
Model ball(float radius, float roughness, int sides, int seed, Material material);

/// A convex outline of (x, z) points, counter-clockwise, drawn out to both sides along y.
Model prism(const std::vector<glm::vec2>& outline, float depth, Material material);

/// A rod between two points.
Model beam(glm::vec3 from, glm::vec3 to, float radius, int sides, Material material);

/// How an end of a hull narrows.
struct Nose {
    float length = 0;
    float tipHeight = 0;
    float tipWidth = 0;
    float fullness = 2; ///< 1 is a wedge, 2 a quarter ellipse, more is blunter.
};

/// A vehicle body along x with a rounded roof; `steps` is the number of facets in each curve.
Model hull(glm::vec3 size, float rounding, Nose front, Nose back, int steps, Material material);

/// A hill or heap; `roughness` runs from 0 for a smooth swell to 1 for a mountain with ridges.
Model mound(float radius, float height, float roughness, int seed, Material material);

} // namespace content::kit::pieces
