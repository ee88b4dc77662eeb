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

void View3D::render() {
    const Ref<Lens> lens = mCamera->lens();
    if (!lens || !GpuContext::exists() || !GpuContext::current().isDrawing())
        return;
    const Rect whole{0, 0, double(mWidth), double(mHeight)};
    lens->setAspectRatio(whole.width / whole.height);
    lens->setViewPort(whole);
    lens->setScissorRect(whole);
    GpuContext::current().shared<MeshRenderer>().render(*mScene, mCamera->transform(), lens->matrix());
}
