#pragma once

#include "platform/scene/Lens.h"
#include "platform/scene/Object3D.h"

#include <vector>

/// Looks along its own +z. It sees nothing until it has a lens.
class Camera3D final : public Object3D {
public:
    const Ref<Lens>& lens() const { return mLens; }
    void setLens(Ref<Lens> lens) { mLens = std::move(lens); }

private:
    Ref<Lens> mLens;
};

/// A scene and the camera that shows it, drawn over whatever the frame holds already.
class View3D final : public Object {
public:
    void dispose() override;

    const Ref<Object3D>& scene() const { return mScene; }
    const Ref<Camera3D>& camera() const { return mCamera; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    void setSize(int width, int height);

    /// Leaves out the models that lie wholly under one of `hidden`, areas in pixels that the frame paints over later.
    void render(const std::vector<Rect>& hidden = {});

private:
    Ref<Object3D> mScene = make<Object3D>();
    Ref<Camera3D> mCamera = make<Camera3D>();
    int mWidth = 1;
    int mHeight = 1;
};
