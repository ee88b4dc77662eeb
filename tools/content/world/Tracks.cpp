/*
 * Renders the track picture of a tile by warping a straight model along a curve. The curve is a
 * quadratic one with the origin as its middle control point, and a table of its lengths turns
 * distances along the model into places on it. The model is first cut into short slices, then its
 * corners and decals are moved, and the renderer keeps only what lies between the curve's ends.
 */
#include "content/world/Tracks.h"

#include "content/kit/Renderer.h"
#include "content/world/Ground.h"

#include <algorithm>

namespace content::world {
namespace {

constexpr float STRAIGHT_LENGTH = 120;
constexpr float FACET_LENGTH = 6;
/// Neighbouring pictures overlap by this much, which hides the seam between them.
constexpr float SEAM = 0.35f;

/// From the middle of one side to the middle of another, pulled towards the centre; straight on beyond its ends.
class TrackCurve {
public:
    // The shape must be an index into TRACK_SHAPES, 0 to 8.
    explicit TrackCurve(int shape)
        : mFrom(onGround(TRACK_SHAPES[shape].first)), mTo(onGround(TRACK_SHAPES[shape].second)) {
        // Adds up the chords between 65 points of the curve. Entry 0 stays zero, so the last entry
        // is the whole length.
        for (size_t step = 1; step <= STEPS; ++step)
            mLengths[step] =
                mLengths[step - 1] + glm::distance(point(float(step - 1) / STEPS), point(float(step) / STEPS));
    }

    kit::Vertex bend(const kit::Vertex& vertex) const {
        // x = -60 gives 0, x = 0 half the curve's length and x = 60 all of it.
        const float wanted = (vertex.position.x / STRAIGHT_LENGTH + 0.5f) * mLengths.back();
        const float within = std::clamp(wanted, 0.0f, mLengths.back());
        const float t = parameterAt(within);
        // The curve's derivative without its factor of 2, made a unit vector, and the same turned
        // a quarter to the left.
        const glm::vec2 ahead = glm::normalize(t * mTo - (1 - t) * mFrom), left = {-ahead.y, ahead.x};
        // Past an end `wanted - within` is not zero and carries the point straight on in the
        // direction the curve has there.
        return {{point(t) + ahead * (wanted - within) + left * vertex.position.y, vertex.position.z},
                {ahead * vertex.normal.x + left * vertex.normal.y, vertex.normal.z}};
    }

    bool isBetweenEnds(glm::vec2 point) const {
        // A point may lie up to SEAM beyond either end, measured outwards from the centre.
        return glm::dot(point - mFrom, glm::normalize(mFrom)) < SEAM &&
               glm::dot(point - mTo, glm::normalize(mTo)) < SEAM;
    }

private:
    static constexpr size_t STEPS = 64;

    static glm::vec2 onGround(int side) { return TILE_SIDES[side] * glm::vec2(1, -2); }
    glm::vec2 point(float t) const { return (1 - t) * (1 - t) * mFrom + t * t * mTo; }

    float parameterAt(float length) const {
        // The last entry is left out of the search, so `after` points to a real entry even at full
        // length, where the result is 1. A length halfway between entries 3 and 4 gives (4 - 0.5)
        // / 64.
        const auto after = std::upper_bound(mLengths.begin(), mLengths.end() - 1, length);
        return (float(after - mLengths.begin()) - (*after - length) / (*after - after[-1])) / STEPS;
    }

    glm::vec2 mFrom;
    glm::vec2 mTo;
    std::array<float, STEPS + 1> mLengths = {};
};

std::vector<glm::vec2> bentLine(const std::vector<glm::vec2>& line, const TrackCurve& curve) {
    std::vector<glm::vec2> bent;
    // Only the two ends of the line count. If they are 20 apart, ceil(20 / 6) makes 4 steps and so
    // 5 points.
    const int steps = int(std::ceil(glm::distance(line.front(), line.back()) / FACET_LENGTH));
    for (int step = 0; step <= steps; ++step)
        bent.emplace_back(
            curve.bend({{glm::mix(line.front(), line.back(), float(step) / float(steps)), 0}, {}}).position);
    return bent;
}

} // namespace

Image trackTile(const kit::Model& straight, int shape, float groundLevel) {
    const TrackCurve curve(shape);
    kit::Model model = straight;
    // Bending moves nothing but corners, so a long triangle would stay straight without these
    // cuts.
    for (float x = 0.01f - STRAIGHT_LENGTH / 2; x < STRAIGHT_LENGTH / 2 + 1; x += FACET_LENGTH)
        model.slice({1, 0, 0, x});
    for (kit::Triangle& triangle : model.triangles)
        for (kit::Vertex& corner : triangle.corners)
            corner = curve.bend(corner);
    for (kit::Decal& decal : model.decals)
        decal.outline = bentLine(decal.outline, curve);

    // A bridge's shadow would fall outside the picture and be cut off there.
    const kit::Shot shot = {.groundLevel = groundLevel,
                            .shadowStrength = groundLevel < 0 ? 0.5f : 0.8f,
                            .keep = [&](glm::vec3 point) { return curve.isBetweenEnds(point); }};
    return kit::render(model, shot, {-TILE_SIZE.x / 2, -TILE_SIZE.y / 2, TILE_SIZE.x, TILE_SIZE.y});
}

} // namespace content::world
