#pragma once

#include "platform/scene/Geometry3D.h"
#include "platform/scene/Object3D.h"
#include "platform/scene/TextureMaterial.h"

/// A shape with a surface. Without a material it is plain grey.
class Mesh3D final : public Object3D {
public:
    Mesh3D(Ref<Geometry3D> geometry, Ref<TextureMaterial> material)
        : mGeometry(std::move(geometry)), mMaterial(std::move(material)) {}

    void dispose() override {
        mGeometry = nullptr;
        mMaterial = nullptr;
        Object3D::dispose();
    }

    const Ref<Geometry3D>& geometry() const { return mGeometry; }
    const Ref<TextureMaterial>& material() const { return mMaterial; }
    /// In the mesh's own space, before its `scale`.
    Box3D bounds() const { return mGeometry ? mGeometry->bounds() : Box3D{}; }

private:
    Ref<Geometry3D> mGeometry;
    Ref<TextureMaterial> mMaterial;
};
