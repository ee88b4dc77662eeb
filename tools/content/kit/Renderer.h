#pragma once

#include "content/imaging/Image.h"
#include "content/kit/Camera.h"
#include "content/kit/Model.h"

#include <functional>

namespace content::kit {

/// How a model is photographed. The defaults are those of the map.
struct Shot {
    Camera camera = {};
    glm::vec3 sun = {-0.64f, -0.26f, 0.72f};
    /// Samples along each side of a pixel: 2 or 3.
    int supersampling = 3;
    /// The height of the invisible ground, which takes the decals and shadows and hides whatever lies under it.
    float groundLevel = 0;
    float shadowStrength = 1;
    /// Things farther away than this no longer hide the sky from a point, which keeps contact shadows near their cause.
    float contactReach = 44;
    /// Things fade into the air between these two distances to the north.
    glm::vec2 haze = {1e6f, 2e6f};
    /// When set, only the points it accepts are drawn.
    std::function<bool(glm::vec3)> keep = {};
};

/// The pixels that the model covers, with or without its marks and shadow on the ground.
Area bodyExtent(const Model& model, const Camera& camera);
Area fullExtent(const Model& model, const Shot& shot);

/// Renders the pixels of `frame`; those that show neither model nor shadow are transparent.
Image render(const Model& model, const Shot& shot, Area frame);

/// The smallest picture that holds everything and has the model's origin in its middle.
Image renderCentred(const Model& model, const Shot& shot = {});

/// A picture of the given size in which the model is as large as `margin` pixels on each side allow.
Image renderFitted(const Model& model, Shot shot, glm::ivec2 size, int margin);

/// A colour and an opacity from 0 to 1 as a pixel.
Pixel toPixel(glm::vec4 colour);

} // namespace content::kit
