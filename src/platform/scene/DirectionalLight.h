#pragma once

#include "platform/scene/Object3D.h"

/// White light from infinitely far away.
class DirectionalLight final : public Object3D {
public:
    DirectionalLight() = default;
    DirectionalLight(glm::vec3 shinesToward, double ambientStrength, double diffuseStrength, double specularStrength)
        : direction(shinesToward), ambient(ambientStrength), diffuse(diffuseStrength), specular(specularStrength) {}

    glm::vec3 direction{0, -1, 1};
    double ambient = 0;
    double diffuse = 1;
    double specular = 1;
};

/// The choice of light that a material is given.
class LightPicker final : public Object {
public:
    explicit LightPicker(Ref<DirectionalLight> light) : mLight(std::move(light)) {}

    const Ref<DirectionalLight>& light() const { return mLight; }

private:
    Ref<DirectionalLight> mLight;
};
