#pragma once

#include <glm/glm.hpp>

namespace content::kit {

/// A parallel projection that looks north and down. The origin of the model falls on pixel (0, 0); y runs down.
struct Camera {
    /// The map looks down at this angle and stretches its picture until the ground is foreshortened by exactly a half.
    static constexpr float MAP_ELEVATION = 26;

    float elevation = MAP_ELEVATION;
    float scale = 1;
    float stretch = 0.5f / std::sin(glm::radians(MAP_ELEVATION));

    glm::vec3 towardsEye() const { return {0, -std::cos(glm::radians(elevation)), std::sin(glm::radians(elevation))}; }

    /// From a point to its pixel and its nearness to the eye.
    glm::mat3 projection() const {
        const glm::vec3 eye = towardsEye();
        const glm::vec3 up = {0, eye.z, -eye.y};
        return glm::transpose(glm::mat3(glm::vec3(scale, 0, 0), -up * scale * stretch, eye));
    }
};

} // namespace content::kit
