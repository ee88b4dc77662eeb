/*
 * Runs the top of a display list: makes its root on a later turn, sends frame events before
 * drawing, and turns pointer events into touches. A press picks one object by hit test, and
 * `mTouched` holds it until the release, so moves and the end go to it wherever the pointer is.
 */
#include "platform/display/Layer2D.h"

#include "platform/display/Painter.h"
#include "platform/gpu/GpuContext.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"

Layer2D::Layer2D(RootFactory createRoot) : mCreateRoot(std::move(createRoot)) {
    mIsLayer = true;
}

void Layer2D::onCreate() {
    const Ref<Stage> stage = Stage::getInstance();
    mStageWidth = stage->stageWidth();
    mStageHeight = stage->stageHeight();
    for (const char* type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE, PointerEvent::MOUSE_UP})
        stage->addEventListener(type, {this, &Layer2D::onPointer});
    EventLoop::instance()->post({this, &Layer2D::createRoot});
}

void Layer2D::dispose() {
    mStarted = false;
    mCreateRoot = nullptr;
    mTouched = nullptr;
    DisplayContainer::dispose();
    mRoot = nullptr;
}

void Layer2D::createRoot() {
    // Empties the factory, so what it captured is let go once the root is made.
    mRoot = std::exchange(mCreateRoot, nullptr)();
    addChildAt(mRoot, 0);
    dispatchEvent(ROOT_CREATED, Value(mRoot));
}

void Layer2D::setStageSize(int width, int height) {
    if (width == mStageWidth && height == mStageHeight)
        return;
    mStageWidth = width;
    mStageHeight = height;
    // The new size is stored first, so that listeners read it.
    dispatchEvent(RESIZE);
}

void Layer2D::nextFrame(const std::function<std::vector<Rect>()>& hidden) {
    if (mStarted)
        dispatchEvent(ENTER_FRAME, Stage::getInstance()->frameSeconds());
    // Frame events go out even without a GPU context; only the drawing is left out.
    if (!GpuContext::exists())
        return;
    Painter painter;
    if (hidden && GpuContext::current().isDrawing())
        painter.hide(hidden());
    painter.draw(*this);
}

void Layer2D::onPointer(PointerEvent& event) {
    const Point position{event.x, event.y};
    if (event.type() == PointerEvent::MOUSE_DOWN) {
        mTouched = mStarted ? hitTest(position) : nullptr;
        deliverTouch(TouchEvent::Phase::BEGAN, position);
    } else if (event.type() == PointerEvent::MOUSE_MOVE) {
        deliverTouch(TouchEvent::Phase::MOVED, position);
    } else {
        deliverTouch(TouchEvent::Phase::ENDED, position);
        mTouched = nullptr;
    }
}

void Layer2D::deliverTouch(TouchEvent::Phase phase, Point position) {
    // The copy keeps hold of the object while listeners run, even if one disposes the layer. An
    // object taken off the layer since the press gets no more touches.
    if (const Ref<DisplayObject> touched = mTouched; mStarted && contains(touched))
        touched->dispatchEvent(TouchEvent(phase, touched, position));
}
