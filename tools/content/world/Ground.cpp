#include "content/world/Ground.h"

#include "content/kit/Noise.h"
#include "content/kit/Renderer.h"

namespace content::world {
namespace {

using kit::fractal;
using kit::noise;

constexpr glm::vec3 MEADOW = {0.53f, 0.66f, 0.32f};
constexpr glm::vec3 LUSH_TO_DRY = {0.050f, 0.032f, 0.016f};
constexpr glm::vec3 SAND = {0.91f, 0.83f, 0.62f};
constexpr glm::vec3 WET_SAND = {0.77f, 0.72f, 0.54f};
constexpr glm::vec3 SHALLOWS = {0.44f, 0.78f, 0.76f};
constexpr glm::vec3 FOAM = {0.95f, 0.99f, 0.98f};

/// Tiles reach this far under their neighbours on every side, so that no seam opens at any zoom.
constexpr int OVERLAP = 4;

/// How far land makes itself felt, in tile widths. Up to this, only tiles that touch a side shape the shore on it, so
/// two coast pictures always agree where they meet.
constexpr float LAND_REACH = 1.15f;
constexpr float GRASS_LEVEL = 0.42f;
constexpr float WATER_LEVEL = 0.29f;

/// Pixels from the nearest side of the hexagon; negative outside.
float depthInTile(glm::vec2 fromCentre) {
    const glm::vec2 at = glm::abs(fromCentre);
    return std::min(60 - at.x, (120 - at.x - 3 * at.y) / std::sqrt(10.0f));
}

/// Noise that repeats from tile to tile, for use along the sides.
float sharedNoise(glm::vec2 at, int cells, int seed) {
    const glm::vec2 lattice = {at.x / 120 - at.y / 120, at.y / 60};
    return fractal(lattice * float(cells), 2, seed, {cells, cells});
}

glm::vec3 meadowAt(glm::vec2 at, int variant) {
    const glm::vec2 ground = at * glm::vec2(1, 2);
    const float freedom = glm::smoothstep(-4.0f, 16.0f, depthInTile(at));
    const float patches =
        0.75f * freedom * fractal(ground / 30.0f, 2, variant) + 0.5f * fractal(ground / 9.0f, 2, variant + 50);
    glm::vec3 colour = (MEADOW + LUSH_TO_DRY * patches) * (1 + 0.035f * noise(at / glm::vec2(1.3f, 1.7f), variant));
    const float tuft = noise(at / glm::vec2(2.6f, 1.9f), variant + 90) * noise(ground / 22.0f, variant + 70);
    colour *= 1 - 0.13f * glm::smoothstep(0.42f, 0.6f, tuft);
    return glm::mix(colour, {0.86f, 0.86f, 0.55f}, 0.5f * glm::smoothstep(0.62f, 0.72f, -tuft));
}

/// 1 in the middle of a land tile, falling to 0 out at sea.
float landness(glm::vec2 at, const std::array<bool, 6>& isLand) {
    const glm::vec2 toRegular = {1 / 120.0f, std::sqrt(3.0f) / 120};
    float sum = 0;
    glm::vec2 pull(0);
    for (size_t side = 0; side < isLand.size(); ++side) {
        const glm::vec2 offset = (at - 2.0f * TILE_SIDES[side]) * toRegular / LAND_REACH;
        const float nearness = std::max(1 - glm::dot(offset, offset), 0.0f);
        if (isLand[side]) {
            sum += nearness * nearness;
            pull += nearness * nearness * glm::normalize(offset);
        }
    }
    // Banks that face each other cancel out, which keeps a river of one tile's width open.
    return glm::mix(sum, glm::length(pull), 0.6f);
}

glm::vec4 shoreAt(glm::vec2 at, float level, int variant) {
    const float grain = noise(at / 1.2f, variant);
    glm::vec4 water = {SHALLOWS, 0.8f * glm::smoothstep(0.02f, WATER_LEVEL + 0.04f, level)};
    const float surf = glm::smoothstep(0.045f, 0.01f, std::abs(level - WATER_LEVEL + 0.012f)) +
                       0.3f * glm::smoothstep(0.018f, 0.0f, std::abs(level - 0.2f));
    water = glm::mix(water, glm::vec4(FOAM, 1), glm::clamp(surf * (0.62f + 0.5f * sharedNoise(at, 7, 3)), 0.0f, 1.0f));
    const glm::vec3 beach = glm::mix(WET_SAND, SAND, glm::smoothstep(WATER_LEVEL, WATER_LEVEL + 0.08f, level));
    const glm::vec3 land = glm::mix(beach * (1 + 0.03f * grain), meadowAt(at, variant),
                                    glm::smoothstep(-0.04f, 0.04f, level + 0.035f * grain - GRASS_LEVEL));
    return glm::mix(water, glm::vec4(land, 1), glm::smoothstep(-0.012f, 0.012f, level - WATER_LEVEL));
}

Image paintTile(const std::function<glm::vec4(glm::vec2)>& colourAt) {
    return paintPicture(TILE_SIZE + OVERLAP, [&](glm::vec2 pixel) {
        const glm::vec2 at = pixel - glm::vec2(TILE_SIZE + OVERLAP) / 2.0f;
        const float depth = depthInTile(at);
        if (depth < -OVERLAP)
            return glm::vec4(0);
        // Opaque ground may overlap freely. Clear water must not, or the overlap would show as a line.
        const glm::vec4 colour = colourAt(at);
        const float solid = glm::smoothstep(-float(OVERLAP), -2.0f, depth);
        const float clear = 1 - std::pow(1 - std::min(colour.a, 0.99f), glm::smoothstep(-2.0f, 2.0f, depth));
        return glm::vec4(glm::vec3(colour), colour.a > 0.99f ? solid : clear);
    });
}

} // namespace

Image paintPicture(glm::ivec2 size, const std::function<glm::vec4(glm::vec2)>& colourAt) {
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.at(x, y) = kit::toPixel(colourAt(glm::vec2(x, y) + 0.5f));
    return image;
}

Image grassTile(int variant) {
    return paintTile([&](glm::vec2 at) { return glm::vec4(meadowAt(at, variant), 1); });
}

Image coastTile(const std::array<bool, 6>& isLand, int variant) {
    return paintTile([&](glm::vec2 at) {
        const float freedom = glm::smoothstep(0.0f, 18.0f, depthInTile(at));
        const float bays =
            0.55f * freedom * fractal(at / glm::vec2(34, 20), 2, variant) + 0.13f * sharedNoise(at, 5, 1);
        return shoreAt(at, landness(at, isLand) * (1 + bays), variant);
    });
}

Image waterTile(int variant) {
    return paintPicture(WATER_SIZE, [&](glm::vec2 pixel) {
        const glm::vec2 share = pixel / glm::vec2(WATER_SIZE);
        const glm::vec2 inset = glm::min(pixel, glm::vec2(WATER_SIZE) - pixel);
        const auto ripples = [&](int seed) { return fractal(share * glm::vec2(9, 22), 2, seed, {9, 22}); };
        const float angle = glm::radians(90.0f) * glm::smoothstep(0.0f, 14.0f, std::min(inset.x, inset.y));
        const float wave = ripples(0) * std::cos(angle) + ripples(variant) * std::sin(angle);
        return glm::vec4(SEA + 0.022f * wave + 0.09f * glm::smoothstep(0.45f, 0.8f, wave), 1);
    });
}

} // namespace content::world
