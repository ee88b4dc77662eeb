#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

namespace content::kit {

/// How a surface is patterned and how it takes the light.
enum class Finish : uint8_t {
    MATT,
    GLOSS,
    METAL,
    GLASS,
    GLOW,
    BRICK,
    TILES,
    PLANKS,
    RIBS,
    GRAIN,
    LEAF,
    CROP,
    GRASS,
    TERRAIN
};

/// The names of the finishes in model descriptions, in the order of the enumeration.
inline constexpr std::array<std::string_view, 14> FINISH_NAMES = {"MATT",  "GLOSS", "METAL",  "GLASS",  "GLOW",
                                                                  "BRICK", "TILES", "PLANKS", "RIBS",   "GRAIN",
                                                                  "LEAF",  "CROP",  "GRASS",  "TERRAIN"};

/// A colour and a finish in one number, so that a description passes materials around like any other value.
struct Material {
    static constexpr int FINISH_SHIFT = 24;

    uint32_t code = 0;

    Finish finish() const { return Finish(code >> FINISH_SHIFT); }
    /// The colour as it is written, with channels from 0 to 1.
    glm::vec3 colour() const { return glm::vec3((code >> 16) & 255, (code >> 8) & 255, code & 255) / 255.0f; }
    auto operator<=>(const Material&) const = default;
};

/// The colour of a material at a point, with its pattern drawn in, and how much of the ground behind it hides.
glm::vec4 surfaceColour(Material material, glm::vec3 position, glm::vec3 normal);

} // namespace content::kit
