/*
 * Draws a scene through its camera into the current frame, fitting the lens to the view's size
 * before its matrix is read.
 */
#include "platform/scene/View3D.h"

#include "platform/gpu/GpuContext.h"
#include "platform/scene/MeshRenderer.h"

void View3D::dispose() {
    mScene->dispose();
    mCamera->dispose();
    Object::dispose();
}

void View3D::setSize(int width, int height) {
    mWidth = width;
    mHeight = height;
}

void View3D::render(const std::vector<Rect>& hidden) {
    const Ref<Lens> lens = mCamera->lens();
    if (!lens || !GpuContext::exists() || !GpuContext::current().isDrawing())
        return;
    const Rect whole{0, 0, double(mWidth), double(mHeight)};
    lens->setAspectRatio(whole.width / whole.height);
    lens->setViewPort(whole);
    lens->setScissorRect(whole);
    // From pixels, y down, to the clip space's units, y up.
    std::vector<MeshRenderer::ClipArea> hiddenInClip;
    for (const Rect& area : hidden) {
        // The area's bottom edge gives the lowest corner, since y flips. In a view of 800 by 600,
        // an area at 0, 0 of 400 by 150 becomes (-1, 0.5) to (0, 1).
        hiddenInClip.push_back(
            {{float(2 * area.x / whole.width - 1), float(1 - 2 * (area.y + area.height) / whole.height)},
             {float(2 * (area.x + area.width) / whole.width - 1), float(1 - 2 * area.y / whole.height)}});
    }
    GpuContext::current().shared<MeshRenderer>().render(*mScene, mCamera->transform(), lens->matrix(), hiddenInClip);
}
