/*
 * Estimates how much sun and sky reach a point of a model. Daylight builds one depth map for each
 * of a set of directions up front, and each map keeps the surface nearest to its light in every
 * cell. Queries then only look up cells, each sample taking every mSamples-th map from its own
 * start. Samples from 0 to mSamples - 1 together use each map once.
 */
#include "content/kit/Light.h"

#include "content/kit/Raster.h"

#include <limits>

namespace content::kit {
namespace {

constexpr int SKY_DIRECTIONS = 36;
constexpr int LEAST_SUN_DIRECTIONS = 8;
constexpr float SUN_RADIUS = 0.055f;
constexpr float GOLDEN_ANGLE = 2.39996f;

/// Evenly spread points of the unit disc.
glm::vec2 discPoint(int index, int count) {
    const float angle = GOLDEN_ANGLE * float(index);
    // The square root gives each point an equal area of the disc. The half step keeps the first
    // off the centre: index 0 of 8 lies at radius 0.25.
    return std::sqrt((float(index) + 0.5f) / float(count)) * glm::vec2(std::cos(angle), std::sin(angle));
}

glm::mat3 basisAround(glm::vec3 axis) {
    // The axis must be a unit vector and not vertical, or this cross product vanishes and cannot
    // be normalized.
    const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 0, 1), axis));
    return {across, glm::cross(axis, across), axis};
}

} // namespace

ShadowMap::ShadowMap(const Model& model, glm::vec3 towardsLight, float texel, int maxSide) : mDirection(towardsLight) {
    const glm::mat3 toLight = glm::transpose(basisAround(towardsLight));
    // Starting from zero gives even an empty model a grid of one cell.
    glm::vec2 low(0), high(0);
    for (const Triangle& triangle : model.triangles) {
        for (const Vertex& corner : triangle.corners) {
            const glm::vec2 seen = toLight * corner.position;
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    mTexel = std::max(texel, std::max(high.x - low.x, high.y - low.y) / float(maxSide));
    // Only x and y are scaled to cells. Depth stays in model units, so blocker distances do too.
    mToGrid = glm::mat3(1 / mTexel, 0, 0, 0, 1 / mTexel, 0, 0, 0, 1) * toLight;
    mOrigin = {low / mTexel, 0};
    mSize = glm::ivec2((high - low) / mTexel) + 1;
    // Cells that no triangle covers keep the lowest value and so never block.
    mNearest.assign(size_t(mSize.x) * mSize.y, std::numeric_limits<float>::lowest());
    for (const auto& [corners, material] : model.triangles) {
        const auto onGrid = [&](const Vertex& corner) { return mToGrid * corner.position - mOrigin; };
        rasterize({onGrid(corners[0]), onGrid(corners[1]), onGrid(corners[2])}, mSize, [&](int x, int y, float depth) {
            float& nearest = mNearest[size_t(y) * mSize.x + x];
            nearest = std::max(nearest, depth);
        });
    }
}

float ShadowMap::distanceToBlocker(glm::vec3 position, glm::vec3 normal) const {
    // Stepping off the surface keeps it from shading itself.
    const glm::vec3 cell = mToGrid * (position + normal * mTexel) - mOrigin;
    if (cell.x < 0 || cell.y < 0 || cell.x >= float(mSize.x) || cell.y >= float(mSize.y))
        return 0;
    // Differences below 0.3 texel count as the surface itself. With a texel of 2, a blocker 6
    // units nearer to the light reports 5.4.
    return std::max(mNearest[size_t(cell.y) * mSize.x + size_t(cell.x)] - cell.z - 0.3f * mTexel, 0.0f);
}

Daylight::Daylight(const Model& model, glm::vec3 towardsSun, float pixelSize, int samplesPerPixel)
    : mSamples(size_t(samplesPerPixel)) {
    // Rounds up to a multiple of the sample count, so each sample tests equally many maps: 3
    // samples get 9 directions, 4 get 8.
    const int sunDirections = (LEAST_SUN_DIRECTIONS + samplesPerPixel - 1) / samplesPerPixel * samplesPerPixel;
    for (int i = 0; i < sunDirections; ++i) {
        const glm::vec3 direction = basisAround(towardsSun) * glm::vec3(SUN_RADIUS * discPoint(i, sunDirections), 1);
        mSun.emplace_back(model, glm::normalize(direction), 0.7f * pixelSize, 1600);
    }
    for (int i = 0; i < SKY_DIRECTIONS; ++i) {
        const glm::vec2 point = discPoint(i, SKY_DIRECTIONS);
        // Lifting even disc points onto the dome crowds them towards the zenith, so the sky
        // overhead weighs more than the horizon.
        mSky.emplace_back(model, glm::vec3(point, std::sqrt(1 - glm::dot(point, point))), 1.1f * pixelSize, 800);
    }
}

float Daylight::sun(glm::vec3 position, glm::vec3 normal, int sample) const {
    float open = 0;
    for (size_t i = size_t(sample); i < mSun.size(); i += mSamples)
        open += mSun[i].distanceToBlocker(position, normal) == 0 ? 1.0f : 0.0f;
    return open * float(mSamples) / float(mSun.size());
}

float Daylight::sky(glm::vec3 position, glm::vec3 normal, float reach, int sample) const {
    float hidden = 0;
    for (size_t i = size_t(sample); i < mSky.size(); i += mSamples) {
        // Directions behind or almost along the surface count as open, so a wall is not darkened
        // merely for facing sideways.
        if (glm::dot(mSky[i].direction(), normal) < 0.05f)
            continue;
        if (const float distance = mSky[i].distanceToBlocker(position, normal); distance > 0)
            hidden += std::max(1 - distance / reach, 0.0f);
    }
    // Scaling by the average number of maps per sample keeps the mean over a pixel right even
    // where 36 does not divide evenly.
    return 1 - hidden * float(mSamples) / float(mSky.size());
}

} // namespace content::kit
