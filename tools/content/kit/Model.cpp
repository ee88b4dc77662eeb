/*
 * Joins models and cuts their triangles. Appending copies a part through a placement, adjusting
 * normals, winding and ground marks to it. Painting and slicing share one scheme: clip each
 * triangle by half-spaces into convex polygons, fan these back into triangles, and replace the
 * whole list. Neither touches decals or smoke.
 */
#include "content/kit/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::kit {
namespace {

using Polygon = std::vector<Vertex>;

/// The part of a convex polygon inside the half-space.
Polygon clip(const Polygon& polygon, const HalfSpace& space) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromOutside = glm::dot(glm::vec3(space), from.position) - space.w;
        const float toOutside = glm::dot(glm::vec3(space), to.position) - space.w;
        // Corners on the plane count as inside. The strict test below adds no second point for
        // them.
        if (fromOutside <= 0)
            kept.push_back(from);
        if (fromOutside * toOutside < 0) {
            // The distances have opposite signs here, so the divisor is not zero. From 1 outside
            // to 3 inside, the cut lies at 1 / 4 of the edge. The scale of the plane cancels out.
            const float share = fromOutside / (fromOutside - toOutside);
            kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.normal, to.normal, share)});
        }
    }
    return kept;
}

void addFan(std::vector<Triangle>& triangles, const Polygon& polygon, Material material) {
    // Polygons with fewer than three corners, as clipping can leave, add nothing.
    for (size_t i = 2; i < polygon.size(); ++i)
        triangles.push_back({{polygon[0], polygon[i - 1], polygon[i]}, material});
}

} // namespace

void Model::append(const Model& part, const glm::mat4& placement) {
    const glm::mat3 linear(placement);
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a placement
    // that can be inverted.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool mirrored = glm::determinant(linear) < 0;
    const auto place = [&](glm::vec3 point) { return glm::vec3(placement * glm::vec4(point, 1)); };
    for (Triangle triangle : part.triangles) {
        for (Vertex& corner : triangle.corners)
            corner = {place(corner.position), glm::normalize(forNormals * corner.normal)};
        // Mirroring reverses the winding, so swapping two corners makes the triangle face outwards
        // again.
        if (mirrored)
            std::swap(triangle.corners[1], triangle.corners[2]);
        triangles.push_back(triangle);
    }
    for (Decal decal : part.decals) {
        for (glm::vec2& point : decal.outline)
            point = place({point, 0});
        const glm::vec2 grain = linear * glm::vec3(decal.grain, 0);
        // The stretch along the furrows scales the widths, so it must be measured before the grain
        // is normalized. Doubling a part turns a radius of 3 into 6.
        decal.radius *= glm::length(grain);
        decal.softness *= glm::length(grain);
        decal.grain = glm::normalize(grain);
        decals.push_back(std::move(decal));
    }
    for (const glm::vec3& mouth : part.smoke)
        smoke.push_back(place(mouth));
}

void Model::paint(const std::vector<HalfSpace>& region, Material material) {
    std::vector<Triangle> result;
    for (const Triangle& triangle : triangles) {
        Polygon inside(triangle.corners.begin(), triangle.corners.end());
        std::vector<Triangle> outside;
        for (const HalfSpace& space : region) {
            // Each half-space slices its outer piece off what the earlier ones left, and that
            // piece keeps the old material. This must come before `inside` shrinks.
            addFan(outside, clip(inside, -space), triangle.material);
            inside = clip(inside, space);
        }
        // The triangle misses the region, so it goes back whole and the pieces cut so far are
        // dropped.
        if (inside.size() < 3) {
            result.push_back(triangle);
            continue;
        }
        result.insert(result.end(), outside.begin(), outside.end());
        addFan(result, inside, material);
    }
    triangles = std::move(result);
}

void Model::slice(const HalfSpace& plane) {
    std::vector<Triangle> result;
    for (const Triangle& triangle : triangles) {
        const Polygon polygon(triangle.corners.begin(), triangle.corners.end());
        addFan(result, clip(polygon, plane), triangle.material);
        // Negating all four components selects the other side of the same plane, so both halves
        // stay, with their material.
        addFan(result, clip(polygon, -plane), triangle.material);
    }
    triangles = std::move(result);
}

glm::mat4 turned(float degrees) {
    return glm::rotate(glm::mat4(1), glm::radians(degrees), {0, 0, 1});
}

} // namespace content::kit
