/*
 * Works out the colour of a surface point from its material, position and normal alone, so the
 * same point always looks the same. Terrain blends grass, rock and snow by height, slope and
 * noise, and leaves get noise in space. Other finishes scale their colour by a brightness pattern
 * laid out in coordinates on the face.
 */
#include "content/kit/Material.h"

#include "content/kit/Noise.h"

namespace content::kit {
namespace {

constexpr glm::vec3 ROCK = {0.58f, 0.55f, 0.50f};
constexpr glm::vec3 SNOW = {0.96f, 0.97f, 1.0f};
constexpr float TREE_LINE = 46;
constexpr float SNOW_LINE = 92;

/// Coordinates on a face: along its level edge, and up its slope.
glm::vec2 faceCoordinates(glm::vec3 position, glm::vec3 normal) {
    // Nearly level faces have no usable level edge, and the division below would approach zero, so
    // they take x and y directly.
    if (std::abs(normal.z) > 0.995f)
        return {position.x, position.y};
    const glm::vec3 along = glm::normalize(glm::vec3(-normal.y, normal.x, 0));
    // Turns height into distance along the slope: with normal.z = 0.8 the root is 0.6, and a
    // height of 3 becomes 5.
    return {glm::dot(position, along), position.z / std::sqrt(1 - normal.z * normal.z)};
}

/// Brightness of staggered blocks of uneven tone with darker joints between their courses.
float courses(glm::vec2 at, glm::vec2 block, float unevenness, float joint) {
    const float course = std::floor(at.y / block.y);
    // Each course shifts by half a block. With blocks 2.6 wide, x = 2 falls in column 0 of course
    // 0 but column 1 of course 1.
    const int column = int(std::floor(at.x / block.x + 0.5f * course));
    const float tone = 1 + unevenness * (hash(column, int(course)) - 0.5f);
    return at.y / block.y - course < 0.25f ? tone * joint : tone;
}

/// Grass that gives way to rock on steep and high ground and to snow on the peaks; its foot melts into the meadow.
glm::vec4 terrainColour(glm::vec3 grass, glm::vec3 position, glm::vec3 normal) {
    const float patches = fractal(glm::vec2(position) / 16.0f, 3);
    // Height alone rarely bares the ground. Without noise, a slope with normal.z = 0.7 at height
    // 46 reaches 0.36 + 0.57 = 0.93, which is all rock.
    const float bareness = position.z / TREE_LINE * 0.36f + (1 - normal.z) * 1.9f + 0.3f * patches;
    // Level ground collects snow sooner than steep: without noise it is half covered at height 80,
    // while normal.z = 0.6 needs 92.
    const float snow = glm::smoothstep(-3.0f, 3.0f, position.z + 22 * patches + 30 * (normal.z - 0.6f) - SNOW_LINE);
    grass *= 1 + 0.07f * patches + 0.05f * noise(glm::vec2(position) / 1.6f);
    const glm::vec3 rock = ROCK * (1 + 0.13f * fractal({position.x / 9, position.z / 3}, 2));
    const glm::vec3 ground = glm::mix(grass, rock, glm::smoothstep(0.78f, 0.92f, bareness));
    return {glm::mix(ground, SNOW, snow), glm::smoothstep(0.0f, 8.0f, position.z)};
}

float patternBrightness(Finish finish, glm::vec2 at) {
    switch (finish) {
    case Finish::BRICK:
        // A joint factor above 1 makes these joints lighter than the bricks, unlike those of tiles
        // and planks.
        return courses(at, {2.6f, 1.3f}, 0.16f, 1.1f);
    case Finish::TILES:
        return courses(at, {1.8f, 2.2f}, 0.13f, 0.84f);
    case Finish::PLANKS:
        // Swapped coordinates stand the courses on end: boards 1.9 wide and 40 long, running up
        // the face.
        return courses({at.y, at.x}, {40, 1.9f}, 0.18f, 0.8f);
    case Finish::RIBS:
        return 1 + 0.08f * std::sin(at.x * 2.4f) + 0.03f * noise(at / 7.0f);
    case Finish::GRAIN:
        return 1 + 0.11f * noise(at / 0.9f) + 0.05f * noise(at / 7.0f, 1);
    case Finish::CROP:
        return 1 + 0.09f * std::sin(at.y * 0.95f) + 0.06f * noise(at / 1.3f) + 0.05f * noise(at / 24.0f, 1);
    case Finish::GRASS:
        return 1 + 0.075f * fractal(at / 70.0f, 4) + 0.035f * noise(at / glm::vec2(0.8f, 2.2f));
    case Finish::MATT:
        return 1 + 0.02f * noise(at / 5.0f);
    default:
        return 1;
    }
}

} // namespace

glm::vec4 surfaceColour(Material material, glm::vec3 position, glm::vec3 normal) {
    if (material.finish() == Finish::TERRAIN)
        return terrainColour(material.colour(), position, normal);
    if (material.finish() == Finish::LEAF) {
        // Leaving the normal out lets the noise run on across neighbouring facets without seams.
        const glm::vec2 seen = {position.x, position.y * 0.5f + position.z};
        return {material.colour() * (1 + 0.17f * noise(seen / 1.5f) + 0.1f * normal.z), 1};
    }
    return {material.colour() * patternBrightness(material.finish(), faceCoordinates(position, normal)), 1};
}

} // namespace content::kit
