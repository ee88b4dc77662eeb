#pragma once

#include "content/kit/Model.h"

namespace content::kit {

/// What a model hides from one distant light.
class ShadowMap {
public:
    /// `texel` is the finest detail wanted, in model units; a large model gets less to stay within `maxSide` cells.
    ShadowMap(const Model& model, glm::vec3 towardsLight, float texel, int maxSide);

    glm::vec3 direction() const { return mDirection; }
    /// How far from a point of a surface something stands in the light; 0 when nothing does.
    float distanceToBlocker(glm::vec3 position, glm::vec3 normal) const;

private:
    glm::vec3 mDirection;
    glm::mat3 mToGrid;
    glm::vec3 mOrigin;
    glm::ivec2 mSize;
    float mTexel;
    std::vector<float> mNearest;
};

/// A wide sun and an even sky. Each sample of a pixel tests another share of the directions, so the answers are right
/// only as an average over the pixel: that is what makes the shadows soft at little cost.
class Daylight {
public:
    Daylight(const Model& model, glm::vec3 towardsSun, float pixelSize, int samplesPerPixel);

    /// The share of the sun that reaches the point.
    float sun(glm::vec3 position, glm::vec3 normal, int sample) const;
    /// The share of the sky that things within `reach` leave open.
    float sky(glm::vec3 position, glm::vec3 normal, float reach, int sample) const;

private:
    std::vector<ShadowMap> mSun;
    std::vector<ShadowMap> mSky;
    size_t mSamples;
};

} // namespace content::kit
