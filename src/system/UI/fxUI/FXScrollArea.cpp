/*
 * Scrolls content behind a clipping window along two independent axes, driven by pointer drags,
 * the mouse wheel and two optional scrollbars. Measuring the children gives each axis its most
 * negative offset, in design units. Drags and the wheel then move an axis by a delta within that
 * limit and bring its bar along, while a bar's own event places the content from the bar's
 * progress.
 */
#include "system/UI/fxUI/FXScrollArea.h"

#include "base/Numbers.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

constexpr double DEFAULT_AREA_WHEEL_MULTIPLIER = 10;

int marginsOf(const FXElement& element, PropertyKey before, PropertyKey after) {
    return toInt32(2 * element.margin() + element.numberProperty(before) + element.numberProperty(after));
}

} // namespace

void FXScrollArea::onAddToStage() {
    calc();
    mContent = require("mClipArea.mScrollableChildren");
    for (const char* barName : {mHorizontal.barName, mVertical.barName}) {
        if (const auto bar = get<FXScrollbar>(barName)) {
            bar->setScrollProgress(0);
            registerEventListener(bar, FXScrollbar::SCROLL, {this, &FXScrollArea::onBarScroll});
        }
    }
    registerEventListener(FXUI::getInstance(), FXUI::UP_EVENT, {this, &FXScrollArea::onPointerUp});
    registerEventListener(FXUI::getInstance(), FXUI::MOVE_EVENT, {this, &FXScrollArea::onPointerMove});
    // Zero counts as unset, so a multiplier of 0 given before this point becomes 10.
    if (mouseWheelScrollSpeedMultiplier() == 0)
        setMouseWheelScrollSpeedMultiplier(DEFAULT_AREA_WHEEL_MULTIPLIER);
    FXElement::onAddToStage();
}

void FXScrollArea::dispose() {
    mDrag.release();
    mContent = nullptr;
    FXElement::dispose();
}

double FXScrollArea::mouseWheelScrollSpeedMultiplier() const {
    return numberProperty(PROPERTY_MOUSE_WHEEL_SCROLL_SPEED_MULTIPLIER);
}

void FXScrollArea::setMouseWheelScrollSpeedMultiplier(double multiplier) {
    setPropertyAndInvalidate(PROPERTY_MOUSE_WHEEL_SCROLL_SPEED_MULTIPLIER, multiplier);
}

bool FXScrollArea::isVScrollbarVisible() const {
    const auto bar = get<FXScrollbar>(mVertical.barName);
    return bar && bar->visible();
}

void FXScrollArea::updateScrolling() {
    const Ref<FXElement> window = mContent->parent();
    window->setClipRect(window->getAbsoluteBounds());

    // In stage pixels, positions included, or the far end would be out of reach at any scale but 1.
    const double scaleX = FXUI::getInstance()->scaleX();
    const double scaleY = FXUI::getInstance()->scaleY();
    int maxRight = 0;
    int maxBottom = 0;
    for (const Ref<FXElement>& child : mContent->getChildren()) {
        // An FXText may take its size from its text in calc, so measuring has to come after it.
        child->calc();
        const double besides = child->x() + marginsOf(*child, PROPERTY_MARGIN_LEFT, PROPERTY_MARGIN_RIGHT);
        const double aboveAndBelow = child->y() + marginsOf(*child, PROPERTY_MARGIN_TOP, PROPERTY_MARGIN_BOTTOM);
        // The absolute width is already in stage pixels, so only the position and the margins are
        // scaled: at scale 2, a child at x 10 without margins that is 100 pixels wide reaches 120.
        maxRight = std::max(maxRight, toInt32(child->getAbsoluteWidth() + besides * scaleX));
        maxBottom = std::max(maxBottom, toInt32(child->getAbsoluteHeight() + aboveAndBelow * scaleY));
    }
    limit(mHorizontal, maxRight, window->getAbsoluteWidth(), getAbsoluteWidth(), scaleX);
    limit(mVertical, maxBottom, window->getAbsoluteHeight(), getAbsoluteHeight(), scaleY);
}

void FXScrollArea::limit(ScrollAxis& axis, double reach, double window, double ownLength, double scale) {
    // Content that fits gives 0, which locks the axis. With a reach of 500, a window of 300 and a
    // scale of 2, the missing 200 pixels become a minimum of -100.
    axis.minimum = toInt32(toInt32(std::min(0.0, window - reach)) / scale);
    if (const auto bar = get<FXScrollbar>(axis.barName)) {
        bar->setVisible(axis.minimum < 0);
        // A negative minimum means that the content is longer than the window, so the division by
        // reach is not one by 0.
        if (axis.minimum < 0)
            bar->setThumbProportion(ownLength / reach);
    }
}

void FXScrollArea::scrollBy(ScrollAxis& axis, double delta) {
    // With a minimum of -100, an offset of -90 and a delta of -25 stop at -100. The clamp needs a
    // minimum of at most 0, which limit ensures.
    axis.offset = std::clamp(axis.offset + toInt32(delta), axis.minimum, 0);
    ((*mContent).*axis.place)(axis.offset);
    if (const auto bar = get<FXScrollbar>(axis.barName))
        bar->setScrollProgress(axis.minimum == 0 ? 0 : static_cast<double>(axis.offset) / axis.minimum);
}

void FXScrollArea::onBarScroll(Event& event) {
    const auto bar = event.target().as<FXScrollbar>();
    // The bar's shape picks the axis, not its name, so a bar must be wider than high to move the
    // content sideways.
    const ScrollAxis& axis = bar->isHorizontal() ? mHorizontal : mVertical;
    ((*mContent).*axis.place)(axis.minimum * bar->getScrollProgress());
}

void FXScrollArea::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    mDrag.press(pointer);
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXScrollArea::onPointerMove(Event& event) {
    if (!mDrag.isActive())
        return;
    const Point moved = mDrag.move(event);
    scrollBy(mVertical, moved.y);
    scrollBy(mHorizontal, moved.x);
}

void FXScrollArea::onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) {
    scrollBy(mVertical, delta * mouseWheelScrollSpeedMultiplier());
    FXElement::onDescendantMouseWheel(element, pointer, delta);
}
