/*
 * Holds a node's placement and look, turns them into transforms, and reports changes. Setters that
 * affect the picture skip equal values and then go through `reportChange`, which climbs the
 * parents to mark recorded content as stale and to ask for a redraw. Bounds and hit tests start in
 * the object's own coordinates, and the parent chain links these to the stage.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/Layer2D.h"
#include "platform/gpu/GpuContext.h"

#include <algorithm>
#include <cmath>

// Listeners go after the parent, so the object's own can still hear that it left the stage.
void DisplayObject::dispose() {
    removeFromParent();
    removeEventListeners();
    mMask = nullptr;
    EventDispatcher::dispose();
}

void DisplayObject::setPosition(double x, double y) {
    // One report up the chain for both: an interface places each of its thousands of containers so.
    if (mX == x && mY == y)
        return;
    mX = x;
    mY = y;
    markChanged();
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    change(mPivotX, x);
    change(mPivotY, y);
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

// Measures the unscaled width, so the result does not depend on the present scale: 50 set to 100
// gives a scale of 2, even after a width of 0. Without a width of its own nothing changes.
void DisplayObject::setWidth(double width) {
    if (const double natural = localBounds().width; natural > 0)
        change(mScaleX, width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        change(mScaleY, height / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0.
    const double kept = alpha > 0 ? std::min(alpha, 1.0) : 0.0;
    if (mAlpha == kept)
        return;
    mAlpha = kept;
    // A fade changes the picture in every frame, but not what it covers.
    reportChange(false);
}

void DisplayObject::setVisible(bool visible) {
    if (mVisible == visible)
        return;
    // Changes count only while the object shows.
    mVisible = true;
    // Ancestors must hear of hiding as well as of showing, and the climb stops at a hidden object.
    markChanged();
    mVisible = visible;
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    change(mMask, mask);
}

Ref<DisplayContainer> DisplayObject::parent() const {
    return mParent;
}

void DisplayObject::removeFromParent() {
    if (mParent)
        mParent->removeChild(this);
}

Ref<Layer2D> DisplayObject::layer() const {
    const DisplayObject* top = topOfChain();
    return top->mIsLayer ? static_cast<Layer2D*>(const_cast<DisplayObject*>(top)) : nullptr;
}

const DisplayObject* DisplayObject::topOfChain() const {
    const DisplayObject* top = this;
    while (top->mParent)
        top = top->mParent;
    return top;
}

Transform2D DisplayObject::transform() const {
    Transform2D result{mScaleX, 0, 0, mScaleY, 0, 0};
    if (mRotation != 0) {
        const double cos = std::cos(mRotation);
        const double sin = std::sin(mRotation);
        result = {cos * mScaleX, sin * mScaleX, -sin * mScaleY, cos * mScaleY, 0, 0};
    }
    // Puts the pivot at (x, y): with position (100, 50), scale 2 and pivot (10, 10), tx is 80 and
    // ty is 30, so the pivot lands on (100, 50).
    result.tx = mX - result.a * mPivotX - result.c * mPivotY;
    result.ty = mY - result.b * mPivotX - result.d * mPivotY;
    return result;
}

Transform2D DisplayObject::globalTransform() const {
    return mParent ? mParent->globalTransform() * transform() : transform();
}

bool DisplayObject::acceptsHit(Point point) const {
    return mVisible && mTouchable && (!mClipRect || mClipRect->contains(point));
}

Ref<DisplayObject> DisplayObject::hitTest(Point point) {
    return acceptsHit(point) && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::markChanged() {
    reportChange(true);
}

void DisplayObject::reportChange(bool movesBounds) {
    mRevision += movesBounds;
    // Moving an icon in a panel on a layer counts a revision on all three. With the panel hidden,
    // the climb ends there: the layer is not told and no redraw is asked for.
    for (const DisplayObject* node = this; node->mVisible; node = node->mParent) {
        if (!node->mParent) {
            GpuContext::requestRedraw();
            return;
        }
        node->mParent->mContentChanged = true;
        node->mParent->mRevision += movesBounds;
    }
}

void DisplayObject::broadcast(const char* eventType) {
    if (hasEventListener(eventType))
        dispatchEvent(eventType);
}

EventDispatcher* DisplayObject::eventParent() const {
    return mParent;
}
