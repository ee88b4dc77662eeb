#pragma once

#include "content/imaging/Image.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>

namespace content::world {

inline constexpr glm::ivec2 TILE_SIZE = {120, 80};
inline constexpr glm::ivec2 WATER_SIZE = {180, 120};
inline constexpr int GRASS_VARIANTS = 31;
inline constexpr int WATER_VARIANTS = 6;
inline constexpr glm::vec3 SEA = {0.20f, 0.53f, 0.66f};

/// From the centre of a tile to the middle of each side, in map pixels, clockwise from the lower left.
inline constexpr std::array<glm::vec2, 6> TILE_SIDES = {
    {{-30, 30}, {-60, 0}, {-30, -30}, {30, -30}, {60, 0}, {30, 30}}};

/// A picture of the colours and opacities that `colourAt` gives for the centres of its pixels.
Image paintPicture(glm::ivec2 size, const std::function<glm::vec4(glm::vec2)>& colourAt);

/// Meadow that fits any other variant on all sides.
Image grassTile(int variant);

/// The shore that reaches into a water tile from the neighbours that are land.
Image coastTile(const std::array<bool, 6>& isLand, int variant);

/// Still water that fits any other variant on all sides.
Image waterTile(int variant);

} // namespace content::world
