#include "system/UI/fxUI/FXErasableImage.h"

#include "base/Random.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <numbers>

namespace {

/// The library of the layout that uses the widget brings this picture.
constexpr const char* ERASER_PICTURE = "SpriteUILotteryRubber"; // NOCHECK

} // namespace

Ref<DisplayObject> FXErasableImage::createImage(const Ref<Texture>& texture) {
    releaseSurface();
    mMainPic = FXImage::createImage(texture);
    mEraseSurface = make<RenderTexture>(std::max(1, toInt32(width())), std::max(1, toInt32(height())));
    mEraseSurface->draw(*mMainPic);

    mEraser = make<Image>(findTexture(ERASER_PICTURE));
    mEraser->setBlendMode(BlendMode::ERASE);
    mEraser->centerPivot();
    return make<Image>(mEraseSurface);
}

void FXErasableImage::refresh() {
    mNumTouches = 0;
    if (!mEraseSurface)
        return;
    mEraseSurface->clear();
    mEraseSurface->draw(*mMainPic);
}

void FXErasableImage::eraseCompletely(bool clearTexture) {
    if (clearTexture && mEraseSurface)
        mEraseSurface->clear();
    mNumTouches = mNumTouchesNeeded;
    dispatchEvent(IMAGE_IS_ERASED);
}

void FXErasableImage::onMouseOver(const FXPointer& pointer) {
    if (!pointer.mouseDown || !enabled() || !mEraseSurface)
        return;
    const Ref<FXUI> root = FXUI::getInstance();
    const Point point = {pointer.localX / root->getAbsoluteScaleX(), pointer.localY / root->getAbsoluteScaleY()};
    mEraser->setPosition(point.x, point.y);
    mEraser->setRotation(Random::shared().uniform(0, 2 * std::numbers::pi));
    mEraseSurface->draw(*mEraser);

    if (distance(point, {width() / 2, height() / 2}) <= height() / 2)
        ++mNumTouches;
    if (mNumTouches > mNumTouchesNeeded)
        dispatchEvent(IMAGE_IS_ERASED);
}

void FXErasableImage::releaseSurface() {
    if (const Ref<RenderTexture> surface = std::exchange(mEraseSurface, nullptr))
        surface->dispose();
    mMainPic = nullptr;
    mEraser = nullptr;
}

void FXErasableImage::dispose() {
    releaseSurface();
    FXImage::dispose();
}
