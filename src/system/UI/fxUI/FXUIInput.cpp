/*
 * Turns the stage's pointer and key events into calls on elements. A press, move or wheel turn is
 * resolved to the topmost element by `searchClickElement`, checked against the exclusive elements,
 * and given to that element or, when the answer is the root, sent out as an outside event. A
 * release skips that check, so a press that began before an exclusive element was added can still
 * end. The handlers share the pressed element, the pointed element and the move captor.
 */
#include "system/UI/fxUI/FXUI.h"

#include "base/Clock.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXGroup.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXScrollbar.h"

#include <algorithm>

namespace {

/// Elements see a move before the stage's other listeners do.
constexpr int MOVE_PRIORITY = 5;

// The first pair is relative to the element, the second is in stage pixels: x 130 on an element at
// 100 gives 30 and 130.
FXPointer pointerOn(const FXElement& element, const PointerEvent& event, bool mouseDown) {
    return {toInt32(event.x - element.getAbsoluteX()), toInt32(event.y - element.getAbsoluteY()), toInt32(event.x),
            toInt32(event.y), mouseDown};
}

Value positionOf(const PointerEvent& event) {
    return Value::record({{"x", event.x}, {"y", event.y}});
}

bool isAlive(const Ref<FXElement>& element) {
    return element && element->isValid();
}

bool reportsOwnClicks(const FXElement& element) {
    const std::string_view kind = element.getType();
    return kind == FXButton::TYPE || kind == FXCheckBox::TYPE || kind == FXRadioButton::TYPE;
}

} // namespace

void FXUI::setClickListener(const Ref<EventDispatcher>& target) {
    removeClickListener();
    mInputSource = target;
    target->addEventListener(KeyEvent::KEY_DOWN, {this, &FXUI::onKeyDown});
    target->addEventListener(KeyEvent::KEY_UP, {this, &FXUI::onKeyUp});
    target->addEventListener(PointerEvent::MOUSE_DOWN, {this, &FXUI::onMouseDownEvent});
    target->addEventListener(PointerEvent::MOUSE_UP, {this, &FXUI::onMouseUpEvent});
    target->addEventListener(PointerEvent::MOUSE_MOVE, {this, &FXUI::onMouseMoveEvent}, MOVE_PRIORITY);
    target->addEventListener(PointerEvent::MOUSE_WHEEL, {this, &FXUI::onMouseWheelEvent});
    target->addEventListener(Stage::RESIZE, {this, &FXUI::onResize});
}

void FXUI::removeClickListener() {
    if (const Ref<EventDispatcher> source = std::exchange(mInputSource, nullptr))
        source->removeEventListenersOf(this);
}

// Calls must pair up: two locks and one release leave a count of 1, which still holds the outside
// events back. `force` drops whatever others have counted.
void FXUI::lockMouse(bool lock, bool force) {
    if (force)
        mMouseLock = lock ? 1 : 0;
    else
        mMouseLock += lock ? 1 : -1;
}

void FXUI::clearMouseClickTriggerElements() {
    mPressedElement = nullptr;
    mPointedElement = nullptr;
}

// Goes from the last child to the first, so the topmost one answers first. A hidden or unclickable
// element takes its whole subtree out of the search.
Ref<FXElement> FXUI::searchClickElement(FXElement& element, double mouseX, double mouseY,
                                        const FXElement* passThrough) const {
    if (&element == passThrough || !element.getAbsoluteVisibility() || !element.clickable())
        return nullptr;
    const std::optional<Rect>& clip = element.getClipRect();
    // The clip is in the element's own coordinates and cuts off the children too: with the element
    // at 100, a point at 130 is tested as 30.
    if (clip && !clip->contains(Point{mouseX - element.getAbsoluteX(), mouseY - element.getAbsoluteY()}))
        return nullptr;
    if (element.clickableChildren()) {
        for (int index = element.getNumChildren() - 1; index >= 0; --index) {
            const Ref<FXElement> hit = searchClickElement(*element.getChildren()[index], mouseX, mouseY, passThrough);
            // A nested screen that was hit only as a whole does not count, so the siblings below
            // it are still tried.
            if (hit && !hit.as<FXScreen>())
                return hit;
        }
    }
    const auto* bar = dynamic_cast<const FXScrollbar*>(&element);
    const bool isInside = (bar ? bar->getHitBounds() : element.getAbsoluteBounds()).contains(Point{mouseX, mouseY});
    return isInside && element.getType() != FXGroup::TYPE ? &element : nullptr;
}

void FXUI::dispatchOutside(const char* type, const PointerEvent& event) {
    if (!isMouselocked())
        dispatchEvent(type, positionOf(event).set("buttonDown", event.buttonDown));
}

void FXUI::onMouseDownEvent(PointerEvent& event) {
    const Ref<FXElement> hit = searchClickElement(*this, event.x, event.y);
    if (!acceptsInputOn(hit))
        return;
    dispatchEvent(SELECTION, hit);
    if (hit == this)
        return dispatchOutside(DOWN_OUTSIDE, event);
    // A second press without a release between is not passed on, and the long-click time still
    // runs from the first.
    if (hit == mPressedElement)
        return;
    // Listeners of `SELECTION` may have disposed it.
    if (isAlive(hit)) {
        hit->onMouseDown(pointerOn(*hit, event, true));
        mPressTime = nowMs();
    }
    mPressedElement = hit;
}

void FXUI::onMouseUpEvent(PointerEvent& event) {
    mMoveCaptor = nullptr;
    const Ref<FXElement> hit = searchClickElement(*this, event.x, event.y);
    const Ref<FXElement> pressed = std::exchange(mPressedElement, nullptr);
    if (hit == this)
        dispatchOutside(UP_OUTSIDE, event);
    else if (isAlive(pressed))
        runGuarded(PointerEvent::MOUSE_UP, [&] { releaseElement(*pressed, hit == pressed, event); });
    dispatchEvent(UP_EVENT, positionOf(event)); // also after a failed click, or a list would keep the mouse locked
}

// A release over another element still reaches the pressed one, but is no click. With a long-click
// time of 500, a hold of 500 ms is a normal release and 501 a long one.
void FXUI::releaseElement(FXElement& pressed, bool isOverIt, const PointerEvent& event) {
    const FXPointer pointer = pointerOn(pressed, event, false);
    if (pressed.longClickEnabled() && nowMs() - mPressTime > pressed.longClickTime())
        pressed.onMouseUpLong(pointer);
    else
        pressed.onMouseUp(pointer);

    // The release handler above may have disposed or disabled the element.
    if (!isOverIt || !pressed.isValid() || !pressed.enabled())
        return;
    if (!reportsOwnClicks(pressed))
        pressed.getParentScreen()->onElementClick(pressed);
    dispatchEvent(ELEMENT_CLICKED, &pressed);
}

void FXUI::onMouseMoveEvent(PointerEvent& event) {
    // The local reference keeps the captor alive if its handler clears the capture. While a captor
    // is set, a move causes no search, no check of exclusive elements and no `MOVE_EVENT`.
    if (const Ref<FXElement> captor = mMoveCaptor) {
        if (captor->isValid())
            captor->onMouseOver(pointerOn(*captor, event, event.buttonDown));
        return;
    }
    const Ref<FXElement> hit = searchClickElement(*this, event.x, event.y);
    // A refused element is still recorded as pointed, so the one left behind gets its
    // `onMouseOut`; the refused one gets no `onMouseOver`.
    if (!acceptsInputOn(hit))
        return pointAt(hit, event);

    mIsMouseOutside = hit == this;
    if (mIsMouseOutside) {
        dispatchOutside(MOVE_OUTSIDE, event);
        leavePointedElement(hit, event);
    } else {
        pointAt(hit, event);
        // The `onMouseOut` of the element just left may have disposed this one. The button counts
        // as down only where the press began, so a drag from elsewhere looks like hovering.
        if (isAlive(hit))
            hit->onMouseOver(pointerOn(*hit, event, event.buttonDown && hit == mPressedElement));
    }
    dispatchEvent(MOVE_EVENT, positionOf(event));
}

void FXUI::pointAt(const Ref<FXElement>& element, const PointerEvent& event) {
    if (element == mPointedElement)
        return;
    leavePointedElement(element, event);
    mPointedElement = element;
}

void FXUI::leavePointedElement(const Ref<FXElement>& newElement, const PointerEvent& event) {
    if (const Ref<FXElement> pointed = mPointedElement; isAlive(pointed))
        pointed->onMouseOut(newElement, pointerOn(*pointed, event, event.buttonDown));
}

void FXUI::onMouseWheelEvent(PointerEvent& event) {
    const Ref<FXElement> hit = searchClickElement(*this, event.x, event.y);
    // Stricter than for a press: while there are exclusive elements, the hit must be one of them,
    // not just lie inside one.
    if (!hit || !acceptsInputOn(hit) ||
        (!mExclusiveElements.empty() && std::ranges::count(mExclusiveElements, hit) == 0))
        return;
    if (hit == this) {
        if (!isMouselocked())
            dispatchEvent(WHEEL_OUTSIDE, positionOf(event).set("delta", event.delta));
        return;
    }
    const FXPointer pointer = {toInt32(event.x), toInt32(event.y), toInt32(event.x), toInt32(event.y)};
    hit->onMouseWheel(pointer, event.delta);
    hit->getParentScreen()->onMouseWheel(pointer, event.delta);
    // A scroll moves away what lay under the pointer: it is left, and the next move finds what lies there now.
    leavePointedElement(this, event);
    mPointedElement = nullptr;
}

void FXUI::onKeyDown(KeyEvent& event) {
    // A held key can report down repeatedly; only the first report acts, so one long hold of the
    // back key leaves one screen.
    const bool isNewPress = mKeyDown.insert(event.keyCode).second;
    if (isNewPress && event.keyCode == KeyCode::BACK && backOutLastScreen()) {
        // The event is used up only when there was a screen to back out of.
        event.stopImmediatePropagation();
        event.preventDefault();
    }
}

void FXUI::onKeyUp(KeyEvent& event) {
    mKeyDown.erase(event.keyCode);
}
