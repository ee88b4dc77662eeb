/*
 * Builds triangle meshes by laying out rings of points and stretching a surface over them. Most of
 * the public functions hand their rings to skin, which joins neighbouring rings, shades the
 * corners by a crease limit and caps both ends; pane adds a lone face and beam places a lathe.
 * Rings passed together must have the same number of points, and their order decides which way the
 * faces look.
 */
#include "content/kit/Pieces.h"

#include "content/kit/Noise.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace content::kit::pieces {
namespace {

/// A closed loop of points; it runs counter-clockwise as seen from the next ring.
using Ring = std::vector<glm::vec3>;

// Neighbouring faces are shaded as one curved surface when the cosine of their angle is above the limit.
constexpr float FACETED = 2;
// This is about 53 degrees. The walls of an eight-sided lathe turn by 45 degrees (cosine 0.71) and
// blend; those of a six-sided one turn by 60 (0.5) and keep their edges.
constexpr float CREASED = 0.6f;
constexpr float SMOOTH = -1;

// Drops triangles without area, which arise where a ring has shrunk to a point and two corners
// coincide.
void addTriangle(Model& model, const Vertex& a, const Vertex& b, const Vertex& c, Material material) {
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) > 1e-5f)
        model.triangles.push_back({{a, b, c}, material});
}

// Fans out from the first point, so the ring has to be convex. A ring without area, such as the
// tip of a cone, adds nothing.
void addFace(Model& model, const Ring& ring, Material material) {
    glm::vec3 area(0);
    for (size_t i = 2; i < ring.size(); ++i)
        area += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    if (glm::length(area) < 1e-5f)
        return;
    const glm::vec3 normal = glm::normalize(area);
    for (size_t i = 2; i < ring.size(); ++i)
        addTriangle(model, {ring[0], normal}, {ring[i - 1], normal}, {ring[i], normal}, material);
}

/// Stretches a surface over rings of equal length and closes both ends.
Model skin(const std::vector<Ring>& rings, float smoothLimit, Material material) {
    const int bands = int(rings.size()) - 1;
    const int sides = int(rings.front().size());
    const auto point = [&](int ring, int side) { return rings[ring][(side + sides) % sides]; };
    const auto faceNormal = [&](int band, int side) {
        // Crossing the diagonals still gives a normal when one edge of the quad has shrunk to
        // nothing, as at a pole.
        const glm::vec3 area =
            glm::cross(point(band + 1, side + 1) - point(band, side), point(band + 1, side) - point(band, side + 1));
        return glm::length(area) > 1e-6f ? glm::normalize(area) : glm::vec3(0);
    };
    const auto corner = [&](int ring, int side, glm::vec3 own) {
        // A little of the face's own normal keeps the sum from being zero: under FACETED no
        // neighbour is added, because a cosine never exceeds 1.
        glm::vec3 sum = own * 1e-3f;
        for (int band = std::max(ring - 1, 0); band <= std::min(ring, bands - 1); ++band)
            for (const glm::vec3& normal : {faceNormal(band, side - 1), faceNormal(band, side)})
                if (glm::dot(normal, own) > smoothLimit)
                    sum += normal;
        return Vertex{point(ring, side), glm::normalize(sum)};
    };

    Model model;
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < sides; ++side) {
            const glm::vec3 own = faceNormal(band, side);
            // A zero normal would end in a division by zero in corner.
            if (own == glm::vec3(0))
                continue;
            const Vertex first = corner(band, side, own), opposite = corner(band + 1, side + 1, own);
            addTriangle(model, first, corner(band, side + 1, own), opposite, material);
            addTriangle(model, first, opposite, corner(band + 1, side, own), material);
        }
    }
    // The first ring is reversed so that its cap looks away from the solid.
    addFace(model, Ring(rings.front().rbegin(), rings.front().rend()), material);
    addFace(model, rings.back(), material);
    return model;
}

Ring circle(float radius, float height, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The half step sets a four-sided ring square to the axes: radius 10 puts its first corner
        // at (7.07, 7.07).
        const float angle = glm::two_pi<float>() * (float(side) + 0.5f) / float(sides);
        ring.emplace_back(radius * std::cos(angle), radius * std::sin(angle), height);
    }
    return ring;
}

Ring rectangle(glm::vec2 size, float height) {
    const glm::vec2 half = size / 2.0f;
    return {{-half.x, -half.y, height}, {half.x, -half.y, height}, {half.x, half.y, height}, {-half.x, half.y, height}};
}

Ring hullSection(float x, float width, float height, float rounding, int steps) {
    const glm::vec2 radius = {std::min(rounding * 1.4f, width / 2), std::min(rounding, height * 0.9f)};
    Ring ring = {{x, width / 2, 0}};
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::half_pi<float>() * float(step) / float(steps);
        ring.emplace_back(x, width / 2 - radius.x * (1 - std::cos(angle)), height - radius.y * (1 - std::sin(angle)));
    }
    // Mirrors the half in reverse order, which makes the ring counter-clockwise as seen from +x.
    // Sections must therefore be skinned towards +x.
    for (int i = int(ring.size()) - 1; i >= 0; --i)
        ring.push_back(ring[i] * glm::vec3(1, -1, 1));
    return ring;
}

/// The sections of one half of a hull, from the root of its nose to the tip.
std::vector<Ring> noseSections(glm::vec3 size, float rounding, const Nose& nose, float heading, int steps) {
    std::vector<Ring> rings;
    const int count = nose.length > 0 ? 2 * steps : 0;
    for (int step = 0; step <= count; ++step) {
        // The sine crowds the sections towards the tip, where the curve is steepest: a count of 4
        // gives 0, 0.38, 0.71, 0.92 and 1. A value above 1 would give pow a negative base.
        const float along =
            count > 0 ? std::min(std::sin(glm::half_pi<float>() * float(step) / float(count)), 1.0f) : 0;
        // Falls from 1 at the root to 0 at the tip: at 0.6 along, a fullness of 1 leaves 0.4 and
        // one of 2 leaves 0.8.
        const float fall = std::pow(1 - std::pow(along, nose.fullness), 1 / nose.fullness);
        const float width = glm::mix(nose.tipWidth, size.y, std::sqrt(1 - along * along * along));
        const float x = heading * (size.x / 2 - nose.length * (1 - along));
        rings.push_back(hullSection(x, width, glm::mix(nose.tipHeight, size.z, fall), rounding, steps));
    }
    return rings;
}

} // namespace

Model box(glm::vec3 size, glm::vec2 top, Material material) {
    return skin({rectangle(size, 0), rectangle(top, size.z)}, FACETED, material);
}

Model pane(glm::vec2 size, Material material) {
    Model model;
    const float half = size.x / 2;
    addFace(model, {{-half, 0, 0}, {half, 0, 0}, {half, 0, size.y}, {-half, 0, size.y}}, material);
    return model;
}

Model lathe(const std::vector<glm::vec2>& outline, int sides, Material material) {
    std::vector<Ring> rings;
    for (const glm::vec2& point : outline)
        rings.push_back(circle(point.x, point.y, sides));
    return skin(rings, CREASED, material);
}

Model ball(float radius, float roughness, int sides, int seed, Material material) {
    const int bands = std::max(sides / 2, 3);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = glm::pi<float>() * float(band) / float(bands);
        Ring ring = circle(radius * std::sin(angle), -radius * std::cos(angle), sides);
        // The poles are left out because their points must stay together. Elsewhere a hash of 0.75
        // with roughness 0.2 scales the point by 1.1.
        for (int side = 0; side < sides && band > 0 && band < bands; ++side)
            ring[side] *= 1 + roughness * (2 * hash(band, side, seed) - 1);
        rings.push_back(std::move(ring));
    }
    return skin(rings, roughness > 0 && material.finish() != Finish::LEAF ? FACETED : SMOOTH, material);
}

Model prism(const std::vector<glm::vec2>& outline, float depth, Material material) {
    // The northern ring comes first: the outline is counter-clockwise as seen from the south,
    // where the second ring lies. Swapping them would turn the faces inward.
    std::vector<Ring> rings(2);
    for (const glm::vec2& point : outline) {
        rings[0].emplace_back(point.x, depth / 2, point.y);
        rings[1].emplace_back(point.x, -depth / 2, point.y);
    }
    return skin(rings, FACETED, material);
}

Model beam(glm::vec3 from, glm::vec3 to, float radius, int sides, Material material) {
    // The ends must differ, or there is no axis to normalize. A nearly upright axis is crossed
    // with y instead of z, since the product with z would almost vanish.
    const glm::vec3 axis = glm::normalize(to - from);
    const glm::vec3 across =
        glm::normalize(glm::cross(std::abs(axis.z) > 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), axis));
    const glm::mat4 placement(glm::vec4(across, 0), glm::vec4(glm::cross(axis, across), 0), glm::vec4(axis, 0),
                              glm::vec4(from, 1));
    Model model;
    model.append(lathe({{radius, 0}, {radius, glm::distance(from, to)}}, sides, material), placement);
    return model;
}

Model hull(glm::vec3 size, float rounding, Nose front, Nose back, int steps, Material material) {
    // The back half runs from root to tip, so it is reversed to make x rise through the whole
    // list. The band between the two roots is the straight body; the noses together must not be
    // longer than it allows, size.x.
    std::vector<Ring> rings = noseSections(size, rounding, back, -1, steps);
    std::ranges::reverse(rings);
    std::ranges::move(noseSections(size, rounding, front, 1, steps), std::back_inserter(rings));
    return skin(rings, CREASED, material);
}

Model mound(float radius, float height, float roughness, int seed, Material material) {
    const int bands = std::clamp(int(radius / 3), 5, 40);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float inward = float(band) / float(bands);
        Ring ring = circle(radius * (1 - inward), 0, bands * 3);
        for (glm::vec3& point : ring) {
            const glm::vec2 at = glm::vec2(point) / radius;
            const float swell = glm::smoothstep(0.0f, 1.0f, inward) * (1 + 0.45f * noise(at * 2.0f, seed));
            const float ridges = 1.15f - 1.1f * std::abs(fractal(at * 2.4f, 4, seed));
            // Both shapes are 0 at the foot, so the rim stays level. In the last ring the points
            // coincide and get the same height, which closes the summit.
            point.z = height * glm::mix(swell, std::pow(inward, 1.25f) * ridges, roughness);
        }
        rings.push_back(std::move(ring));
    }
    Model model = skin(rings, SMOOTH, material);
    // Removes the cap that skin puts under the foot, which looks straight down.
    std::erase_if(model.triangles, [](const Triangle& triangle) { return triangle.corners[0].normal.z < -0.99f; });
    return model;
}

} // namespace content::kit::pieces
