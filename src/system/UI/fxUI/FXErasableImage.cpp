#include "system/UI/fxUI/FXErasableImage.h"

#include "base/Random.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The library of the layout that uses the widget brings this picture.
constexpr const char* ERASER_PICTURE = "SpriteUILotteryRubber"; // NOCHECK
/// A touch is this much of the way rubbed over the middle, in the layer's pixels, so that a finger, which reports
/// many small moves, scratches as far for it as a mouse that reports few long ones.
constexpr double TOUCH_LENGTH = 20;
/// The brush is put down this often along a move, so that a quick one leaves no gaps.
constexpr double BRUSH_SPACING = 10;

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
    mRubbed = 0;
    mLastPoint.reset();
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

Point FXErasableImage::localPoint(const FXPointer& pointer) {
    const Ref<FXUI> root = FXUI::getInstance();
    return {pointer.localX / root->getAbsoluteScaleX(), pointer.localY / root->getAbsoluteScaleY()};
}

void FXErasableImage::onMouseDown(const FXPointer& pointer) {
    FXImage::onMouseDown(pointer);
    mLastPoint.reset();
    if (enabled() && mEraseSurface)
        scratch(localPoint(pointer));
}

void FXErasableImage::onMouseOver(const FXPointer& pointer) {
    if (!pointer.mouseDown || !enabled() || !mEraseSurface) {
        mLastPoint.reset();
        return;
    }
    scratch(localPoint(pointer));
    if (mNumTouches > mNumTouchesNeeded)
        dispatchEvent(IMAGE_IS_ERASED);
}

void FXErasableImage::onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) {
    mLastPoint.reset();
    FXImage::onMouseOut(newElement, pointer);
}

void FXErasableImage::scratch(Point point) {
    const Point from = mLastPoint.value_or(point);
    const double length = distance(from, point);
    const int dabs = std::max(1, static_cast<int>(std::ceil(length / BRUSH_SPACING)));
    for (int dab = 1; dab <= dabs; ++dab) {
        const Point at = from + (point - from) * (double(dab) / dabs);
        mEraser->setPosition(at.x, at.y);
        mEraser->setRotation(Random::shared().uniform(0, 2 * std::numbers::pi));
        mEraseSurface->draw(*mEraser);
    }
    if (distance(point, {width() / 2, height() / 2}) <= height() / 2)
        mRubbed += length;
    mNumTouches = static_cast<int>(mRubbed / TOUCH_LENGTH);
    mLastPoint = point;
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
