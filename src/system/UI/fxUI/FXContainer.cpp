#include "system/UI/fxUI/FXContainer.h"

#include "base/Numbers.h"
#include "base/Teardown.h"
#include "platform/display/DisplayContainer.h"
#include "system/UI/fxUI/FXErasableImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

constexpr double DEFAULT_CONTAINER_WHEEL_MULTIPLIER = 10;
double sContainerWheelMultiplier = DEFAULT_CONTAINER_WHEEL_MULTIPLIER;

} // namespace

void FXContainer::setMouseWheelScrollDeltaMultiplier(double multiplier) {
    sContainerWheelMultiplier = multiplier;
    atTeardown([] { sContainerWheelMultiplier = DEFAULT_CONTAINER_WHEEL_MULTIPLIER; });
}

void FXContainer::onAddToStage() {
    calc();
    // Not a deep search: that would find the bar of a list inside.
    mVScrollbar = get<FXScrollbar>("mVScrollbar");
    if (mVScrollbar) {
        mVScrollbar->setVisible(false);
        registerEventListener(mVScrollbar, FXScrollbar::SCROLL, {this, &FXContainer::onBarScroll});
    }
    registerEventListener(FXUI::getInstance(), FXUI::UP_EVENT, {this, &FXContainer::onPointerUp});
    registerEventListener(FXUI::getInstance(), FXUI::MOVE_EVENT, {this, &FXContainer::onPointerMove});
    mContent = require("data");
    mContent->setY(0);
    updateSize();
    FXElement::onAddToStage();
}

void FXContainer::dispose() {
    mDrag.release();
    mContent = nullptr;
    mVScrollbar = nullptr;
    FXElement::dispose();
}

void FXContainer::postCalc() {
    FXElement::postCalc();
    updateSize();
    // Content that has shrunk must not stay scrolled out of the window.
    if (mContent)
        setScrollY(mContent->y());
}

double FXContainer::getMaxBottom(const FXElement& element) const {
    double bottom = (element.getAbsoluteBounds().bottom() - mContent->getAbsoluteY()) / element.getAbsoluteScaleY();
    for (const Ref<FXElement>& child : element.getChildren()) {
        if (child->getAbsoluteVisibility())
            bottom = std::max(bottom, getMaxBottom(*child));
    }
    return bottom;
}

void FXContainer::setOffsetY(double offset) {
    mOffsetY = toInt32(offset);
}

void FXContainer::setBottomRoom(double room) {
    mBottomRoom = room;
    updateSize();
}

void FXContainer::updateSize() {
    setOffsetY(mContent ? getMaxBottom(*mContent) + mBottomRoom : 0);
    if (!mVScrollbar)
        return;
    const bool overflows = mOffsetY > rawHeight();
    mVScrollbar->setVisible(overflows);
    if (!overflows)
        return;
    mVScrollbar->setThumbProportion(rawHeight() / mOffsetY);
    if (mIsShowLatestMsg) {
        mVScrollbar->setScrollProgress(1);
        mVScrollbar->dispatchEvent(FXScrollbar::SCROLL);
    }
}

void FXContainer::update(double delta) {
    if (mContent && mDeltaY != 0 && !mDrag.isActive()) {
        setScrollY(mContent->y() + mDeltaY);
        mDeltaY = slowedFling(mDeltaY, delta);
    }
    const bool isContentShifting =
        mContent && std::ranges::any_of(mContent->getChildren(), [](const auto& part) {
            return part->mInvalid || part->mPositionInvalid || (part->mAlignBelowAnchor && part->hasAnchorMoved());
        });
    FXElement::update(delta);
    // Parts laid out below one another can move after the container's own pass, when one above them has grown.
    if (isContentShifting)
        measureShiftedContent();
    // After the children's pass, so that what scrolls into the window is drawn in that very frame.
    if (mContent && getAbsoluteVisibility()) {
        mContentClipRect = getAbsoluteBounds();
        setClipRect(mContentClipRect);
        mMeasuredParent = nullptr;
        updateVisibility(*mContent);
    }
}

void FXContainer::measureShiftedContent() {
    if (toInt32(getMaxBottom(*mContent) + mBottomRoom) == mOffsetY)
        return;
    updateSize();
    setScrollY(mContent->y());
}

void FXContainer::updateVisibility(FXElement& holder) {
    const bool isList = holder.mCullingKind == CullingKind::LIST;
    for (const Ref<FXElement>& item : isList ? static_cast<FXListBox&>(holder).getRows() : holder.getChildren()) {
        if (item->mCullingKind == CullingKind::LIST) {
            updateVisibility(*item);
        } else if (item->mCullingKind == CullingKind::SCROLLING) {
            if (const Ref<FXElement>& content = static_cast<FXContainer&>(*item).mContent)
                updateVisibility(*content);
        } else if (item->mDisplayContainer) {
            // Measuring what an item draws walks its subtree, so its layout bounds are asked first.
            const bool isInWindow = mContentClipRect.intersects(item->getAbsoluteBounds()) ||
                                    mContentClipRect.intersects(drawnBounds(*item));
            item->setDrawingCulled(!(item->visible() && isInWindow));
        }
    }
}

/// On the stage. The measure of the drawing's subtree is kept while nothing shown in it changes, as the whole window
/// moves in each frame of a screen's slide; a part that is hidden may have moved since, but shows nothing.
Rect FXContainer::drawnBounds(FXElement& item) {
    const DisplayContainer& drawing = *item.mDisplayContainer;
    FXElement::MeasuredDrawing& measured = item.mMeasuredDrawing;
    if (!measured.isKnown || measured.revision != drawing.revision())
        measured = {.revision = drawing.revision(), .isKnown = true, .bounds = drawing.bounds()};
    const Ref<DisplayContainer> parent = drawing.parent();
    if (!parent)
        return measured.bounds;
    if (parent.get() != mMeasuredParent) {
        mMeasuredParent = parent.get();
        mMeasuredParentTransform = parent->globalTransform();
    }
    return mMeasuredParentTransform.apply(measured.bounds);
}

void FXContainer::scrollVertical(double delta) {
    mDeltaY = delta;
    setScrollY(mContent->y() + delta / getAbsoluteScaleY());
}

void FXContainer::setScrollY(double position) {
    const int limit = toInt32(rawHeight() - mOffsetY);
    if (limit >= 0) {
        mContent->setY(0);
        return;
    }
    mContent->setY(std::clamp<double>(position, limit, 0));
    if (mVScrollbar)
        mVScrollbar->setScrollProgress(mContent->y() / limit);
}

void FXContainer::onBarScroll() {
    if (!mDrag.isActive())
        mContent->setY((rawHeight() - mOffsetY) * mVScrollbar->getScrollProgress());
}

void FXContainer::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    // Scratching a ticket must not scroll it away.
    if (dynamic_cast<FXErasableImage*>(&element))
        return;
    if (mDrag.press(pointer))
        dispatchEvent(DRAG_SCROLL_STARTED);
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXContainer::onPointerMove(Event& event) {
    if (mDrag.isActive())
        scrollVertical(mDrag.move(event).y);
}

void FXContainer::onPointerUp() {
    if (mDrag.release())
        dispatchEvent(DRAG_SCROLL_FINISHED);
}

void FXContainer::onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) {
    scrollVertical(delta * sContainerWheelMultiplier);
    FXElement::onDescendantMouseWheel(element, pointer, delta);
}
