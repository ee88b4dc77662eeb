#pragma once

#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/ScrollDrag.h"

/// A window ("mClipArea") whose content ("mScrollableChildren") is dragged in both directions, without a fling.
/// It cannot scroll until its owner calls `updateScrolling`.
class FXScrollArea : public FXElement {
public:
    static constexpr std::string_view TYPE = "scrollarea";
    static constexpr PropertyKey PROPERTY_MOUSE_WHEEL_SCROLL_SPEED_MULTIPLIER = "mouseWheelScrollSpeedMultiplier";

    explicit FXScrollArea(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }

    /// Clips the window and measures the content; call it whenever the content has changed.
    void updateScrolling();
    bool isVScrollbarVisible() const;
    double mouseWheelScrollSpeedMultiplier() const;
    void setMouseWheelScrollSpeedMultiplier(double multiplier);

    void onAddToStage() override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;
    void dispose() override;

private:
    struct ScrollAxis {
        const char* barName;
        void (FXElement::*place)(double);
        int offset = 0;
        /// The most negative offset.
        int minimum = 0;
    };

    void limit(ScrollAxis& axis, double reach, double window, double ownLength, double scale);
    void scrollBy(ScrollAxis& axis, double delta);
    void onPointerMove(Event& event);
    void onPointerUp() { mDrag.release(); }
    void onBarScroll(Event& event);

    Ref<FXElement> mContent;
    ScrollAxis mHorizontal{"mHScrollbar", &FXElement::setX};
    ScrollAxis mVertical{"mVScrollbar", &FXElement::setY};
    ScrollDrag mDrag;
};
