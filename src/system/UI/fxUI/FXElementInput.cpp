/*
 * Feeds pointer events into horizontal swipes and delayed tooltips. An event climbs from the
 * element that was hit through mParent, so ancestors track swipes and tooltips of their own. A
 * swipe runs from press through moves to release, while a tooltip wait starts on a move and is
 * counted during updates. One tooltip handler and delay serve all elements.
 */
#include "system/UI/fxUI/FXElement.h"

#include "base/Teardown.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/interfaces/ITooltipHandler.h"

#include <cmath>

namespace {

/// In stage pixels: a shorter drag is not reported.
constexpr double SWIPE_REPORT_DISTANCE = 5;
/// In design pixels.
constexpr double SWIPE_MIN_DISTANCE = 40;
// Vertical drift over horizontal distance: 100 across passes with 29 down, but not with 30.
constexpr double SWIPE_MAX_SLOPE = 0.3;

ITooltipHandler* sTooltipHandler = nullptr;
double sTooltipDelay = 0;

void resetTooltips() {
    sTooltipHandler = nullptr;
    sTooltipDelay = 0;
}

} // namespace

void FXElement::onMouseDown(const FXPointer& pointer) {
    FXElement::onDescendantMouseDown(*this, pointer);
}

void FXElement::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    startSwipe();
    if (mParent)
        mParent->onDescendantMouseDown(element, pointer);
}

void FXElement::onMouseUp(const FXPointer& pointer) {
    FXElement::onDescendantMouseUp(*this, pointer);
    clearTooltip();
}

void FXElement::onMouseUpLong(const FXPointer& pointer) {
    FXElement::onMouseUp(pointer);
}

void FXElement::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    endSwipe();
    if (mParent)
        mParent->onDescendantMouseUp(element, pointer);
}

void FXElement::onMouseOver(const FXPointer& pointer) {
    FXElement::onDescendantMouseOver(*this, pointer);
}

void FXElement::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    trackSwipe(pointer);
    if (mParent)
        mParent->onDescendantMouseOver(element, pointer);
    awaitTooltip();
}

void FXElement::onMouseOut(const Ref<FXElement>& newElement, const FXPointer& pointer) {
    // Only the element that was left ends its swipe here; its ancestors keep theirs.
    endSwipe();
    FXElement::onDescendantMouseOut(*this, newElement, pointer);
}

void FXElement::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) {
    if (mParent)
        mParent->onDescendantMouseOut(element, newElement, pointer);
    clearTooltip();
}

void FXElement::onMouseWheel(const FXPointer& pointer, int delta) {
    FXElement::onDescendantMouseWheel(*this, pointer, delta);
}

void FXElement::onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) {
    if (mParent)
        mParent->onDescendantMouseWheel(element, pointer, delta);
}

void FXElement::startSwipe() {
    // Without a listener at the press swipeDelta stays empty, and the later moves and the release
    // report nothing.
    if (hasEventListener(SWYPING) || hasEventListener(SWYPE_RIGHT) || hasEventListener(SWYPE_LEFT))
        rare().swipeDelta = Point();
}

void FXElement::trackSwipe(const FXPointer& pointer) {
    const Point position = {static_cast<double>(pointer.globalX), static_cast<double>(pointer.globalY)};
    Rare& kept = rare();
    // Stored even with no swipe running, so the first move after a press has a position to measure
    // from.
    const std::optional<Point> last = std::exchange(kept.lastPointer, position);
    if (!kept.swipeDelta || !last)
        return;
    kept.swipeDelta = *kept.swipeDelta + position - *last;
    // Reports the total since the press, not the last step: moves of 3 and 4 give one event, with
    // 7.
    if (std::abs(kept.swipeDelta->x) > SWIPE_REPORT_DISTANCE)
        dispatchEvent(SWYPING, kept.swipeDelta->x);
}

void FXElement::endSwipe() {
    if (!mRare)
        return;
    mRare->lastPointer.reset();
    // Emptied before dispatching, so a listener that gets back here finds no swipe to end twice.
    const std::optional<Point> delta = std::exchange(mRare->swipeDelta, std::nullopt);
    if (!delta)
        return;
    const double pixelsPerUnit = Stage::getInstance()->stageWidth() / FXUI::getInstance()->getViewWidth();
    const double length = std::abs(delta->x);
    // At 2 stage pixels per design pixel a swipe must exceed 80. The length test comes first and
    // keeps the division from a zero length. A failed swipe reports 0 instead.
    if (length > SWIPE_MIN_DISTANCE * pixelsPerUnit && std::abs(delta->y) / length < SWIPE_MAX_SLOPE)
        dispatchEvent(delta->x > 0 ? SWYPE_RIGHT : SWYPE_LEFT);
    else
        dispatchEvent(SWYPING, 0);
}

void FXElement::setTooltipHandler(ITooltipHandler* handler) {
    // Not owned: the handler must outlive its use here or be replaced, and null turns tooltips
    // off.
    sTooltipHandler = handler;
    atTeardown(&resetTooltips);
}

void FXElement::setTooltipDelay(double seconds) {
    sTooltipDelay = seconds;
    atTeardown(&resetTooltips);
}

void FXElement::setTooltip(std::string_view text, bool show) {
    const auto ownsTooltip = [this] { return sTooltipHandler && sTooltipHandler->getTooltipOwnerElement() == this; };
    // Hidden before the text is emptied, because clearTooltip skips elements without text.
    if (text.empty() && ownsTooltip())
        sTooltipHandler->onHideTooltip(*this);
    setProperty(PROPERTY_TOOLTIP, text);
    // Refreshes a tooltip this element already owns; it does not open one.
    if (show && ownsTooltip())
        sTooltipHandler->onShowTooltip(*this);
}

void FXElement::awaitTooltip() {
    // Further moves do not restart a running wait.
    if (mWaitingForTooltip || !sTooltipHandler || getTooltip().empty())
        return;
    mWaitingForTooltip = true;
    rare().tooltipTimer = 0;
    requestUpdate();
}

void FXElement::advanceTooltip(double delta) {
    double& waited = rare().tooltipTimer;
    waited += delta;
    // With a delay of 0.5, updates of 0.2 show it on the third.
    if (waited < sTooltipDelay)
        return;
    mWaitingForTooltip = false;
    if (sTooltipHandler)
        sTooltipHandler->onShowTooltip(*this);
}

void FXElement::clearTooltip() {
    mWaitingForTooltip = false;
    // Also reached when no tooltip was shown, so the handler must accept that.
    if (sTooltipHandler && !getTooltip().empty())
        sTooltipHandler->onHideTooltip(*this);
}
