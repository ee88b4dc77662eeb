#pragma once

#include "platform/display/Transform2D.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/ScrollDrag.h"

class FXScrollbar;

/// A window that scrolls free content vertically. The content, "data", keeps its own layout; the container measures
/// how far down it reaches after each of its own full passes and whenever one of the content's parts has moved, so
/// `invalidate` it when the content has changed.
class FXContainer : public FXElement {
public:
    static constexpr std::string_view TYPE = "container";

    static constexpr const char* DRAG_SCROLL_STARTED = "dragScrollStarted";
    /// The release of every press that the container followed, moved or not.
    static constexpr const char* DRAG_SCROLL_FINISHED = "dragScrollFinished";

    explicit FXContainer(const Ref<FXLibrary>& library = {}) : FXElement(library) {
        setCullingKind(CullingKind::SCROLLING);
    }

    std::string_view getType() const override { return TYPE; }

    /// For all containers.
    static void setMouseWheelScrollDeltaMultiplier(double multiplier);

    /// While set, every measuring scrolls to the end.
    bool isShowLatestMsg() const { return mIsShowLatestMsg; }
    void setShowLatestMsg(bool show) { mIsShowLatestMsg = show; }

    /// By stage pixels, which also become the fling's velocity.
    void scrollVertical(double delta);
    double getScrollY() const { return mContent->y(); }
    void setScrollY(double position);
    /// The content's measured height.
    double getOffsetY() const { return mOffsetY; }
    void setOffsetY(double offset);
    void updateSize();
    /// Room below the content that it scrolls into, so that what stands over the window's foot hides none of it.
    void setBottomRoom(double room);
    /// How far below the content's top the element and its visible descendants reach, in design pixels.
    double getMaxBottom(const FXElement& element) const;

    void onAddToStage() override;
    void postCalc() override;
    void update(double delta = 0) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;
    void dispose() override;

private:
    void measureShiftedContent();
    void updateVisibility(FXElement& holder);
    Rect drawnBounds(FXElement& item);
    void onPointerMove(Event& event);
    void onPointerUp();
    void onBarScroll();

    Ref<FXElement> mContent;
    Ref<FXScrollbar> mVScrollbar;
    Rect mContentClipRect;
    /// The stage transform of the display container that the last measured drawing lies in, shared by its siblings.
    const DisplayObject* mMeasuredParent = nullptr;
    Transform2D mMeasuredParentTransform;
    ScrollDrag mDrag;
    int mOffsetY = 0;
    double mBottomRoom = 0;
    /// The fling's velocity.
    double mDeltaY = 0;
    bool mIsShowLatestMsg = false;
};
