#pragma once

#include "base/Ref.h"

#include <cstdint>

class GpuTexture;
class LightPicker;

/// An opaque, lit surface; texels that are mostly transparent leave holes. It does not dispose its textures.
/// Colours are 0xRRGGBB.
class TextureMaterial final : public Object {
public:
    explicit TextureMaterial(Ref<GpuTexture> diffuse) : texture(std::move(diffuse)) {}

    void dispose() override {
        texture = normalMap = nullptr;
        lightPicker = nullptr;
        Object::dispose();
    }

    Ref<GpuTexture> texture;
    /// In tangent space; optional.
    Ref<GpuTexture> normalMap;
    /// With none, the scene's light shines on the material.
    Ref<LightPicker> lightPicker;
    uint32_t ambientColor = 0xFFFFFF;
    uint32_t specularColor = 0xFFFFFF;
    double specular = 1;
    double gloss = 50;
    /// Multiplies the result. Materials that differ only in this and in `ambientColor` share a draw call.
    uint32_t tint = 0xFFFFFF;
};
