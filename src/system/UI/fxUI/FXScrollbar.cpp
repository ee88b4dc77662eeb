/*
 * Turns the position of a thumb on its track into a progress from 0 to 1 and back. Pointer input
 * goes through setPos, which keeps the thumb on the track and dispatches SCROLL, while the
 * progress setter moves the thumb silently, so a listener may call it without causing another
 * event.
 */
#include "system/UI/fxUI/FXScrollbar.h"

#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

// A failed search is not remembered, so the next call searches again; callers have to expect null.
Ref<FXElement> FXScrollbar::control() {
    if (!mControl) {
        calcTemplate();
        mControl = searchElementByName("mControl");
    }
    return mControl;
}

double FXScrollbar::trackLength() {
    return isHorizontal() ? rawWidth() + 2 * control()->pivotX() : rawHeight();
}

// A track of 120 and a thumb of 20 leave a travel of 100, so a thumb at 25 means a progress of
// 0.25. The travel is 0 when the thumb fills the track, which getScrollProgress must check before
// it divides.
double FXScrollbar::travel() {
    return trackLength() - (isHorizontal() ? control()->rawWidth() : control()->rawHeight());
}

double FXScrollbar::getScrollProgress() {
    if (!control() || travel() == 0)
        return 0;
    return (isHorizontal() ? mControl->x() : mControl->y()) / travel();
}

void FXScrollbar::setScrollProgress(double progress) {
    if (!control())
        return;
    if (isHorizontal())
        mControl->setX(progress * travel());
    else
        mControl->setY(progress * travel());
}

void FXScrollbar::setThumbProportion(double proportion) {
    if (!control())
        return;
    if (isHorizontal())
        mControl->setWidth(proportion * trackLength());
    else
        mControl->setHeight(proportion * trackLength());
}

bool FXScrollbar::takesInput() {
    return control() && mControl->visible() && enabled();
}

Point FXScrollbar::designPosition(const FXPointer& pointer) const {
    return {pointer.localX / getAbsoluteScaleX(), pointer.localY / getAbsoluteScaleY()};
}

void FXScrollbar::onMouseDown(const FXPointer& pointer) {
    if (!takesInput())
        return;
    const Point position = designPosition(pointer);
    if (mControl->getAbsoluteBounds().contains(Point{1.0 * pointer.globalX, 1.0 * pointer.globalY})) {
        // setPos subtracts this offset, so the thumb does not jump to the pointer: grabbed at 40
        // while it lies at 30, it keeps 10.
        mDelta = isHorizontal() ? position.x - mControl->x() : position.y - mControl->y();
        FXUI::getInstance()->setMouseMoveCaptor(this);
    } else {
        setPos(position.x, position.y);
    }
}

void FXScrollbar::onMouseOver(const FXPointer& pointer) {
    if (takesInput() && pointer.mouseDown && !FXUI::getInstance()->isMouselocked()) {
        const Point position = designPosition(pointer);
        setPos(position.x, position.y);
    }
}

void FXScrollbar::setPos(double x, double y) {
    const auto withinTrack = [&](double position, double thumbLength) {
        // The lower bound is applied last, so a thumb longer than the track rests at 0.
        return std::max(0.0, std::min(position - mDelta, trackLength() - thumbLength));
    };
    if (isHorizontal())
        control()->setX(withinTrack(x, control()->width()));
    else
        control()->setY(withinTrack(y, control()->height()));
    dispatchEvent(SCROLL);
}

Rect FXScrollbar::getHitBounds() const {
    // A const method cannot call control(), so this one searches without keeping the result.
    const Ref<FXElement> thumb = mControl ? mControl : searchElementByName("mControl");
    if (!thumb || !thumb->getAbsoluteVisibility() || getAbsoluteBounds().isEmpty())
        return getAbsoluteBounds();
    return getAbsoluteBounds().united(thumb->getAbsoluteBounds());
}

void FXScrollbar::dispose() {
    mControl = nullptr;
    FXElement::dispose();
}
