#pragma once

#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/ScrollDrag.h"

class FXScrollbar;

/// A scrolling list of rows, or of columns, that its screen builds and hands over.
///
/// Its template has the window "mContent" with the child "mContentRows", and may have "mVScrollbar" and "mHScrollbar".
/// Rows written into the layout under "data" join on the first frame. Scroll positions are design pixels: 0 at the
/// start, negative toward the end. Rows take their places as they are added; the list's own length (a dynamic list's)
/// and its bars are fitted to all the rows added since at the next frame, or at the first call that reads or moves
/// them.
class FXListBox : public FXElement {
public:
    static constexpr std::string_view TYPE = "listbox";

    static constexpr PropertyKey PROPERTY_DIRECTION = "direction";
    /// The list takes the size of its rows instead of scrolling.
    static constexpr PropertyKey PROPERTY_DYNAMIC = "dynamic";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";

    static constexpr const char* SELECTION_CHANGED = "selectionChanged";
    /// Every press that the list follows, even one that never moves.
    static constexpr const char* DRAG_SCROLL_STARTED = "dragScrollStarted";
    /// The release of a press that moved too far to be a tap.
    static constexpr const char* DRAG_SCROLL_FINISHED = "dragScrollFinished";
    static constexpr const char* HSCROLL_CHANGED = "hScrollChanged";

    enum Focus { FOCUS_FRONT, FOCUS_CENTER, FOCUS_BACK };

    struct SortOptions {
        bool descending = false;
        bool numeric = false;
    };

    explicit FXListBox(const Ref<FXLibrary>& library = {}) : FXElement(library) { setCullingKind(CullingKind::LIST); }

    std::string_view getType() const override { return TYPE; }

    // Settings of all list boxes.
    static void setMouseWheelScrollDeltaMultiplier(double multiplier);
    static void setDragDeltaScrollThreshold(int stagePixels);
    static void setOnlyHideScrollThumb(bool onlyThumb);

    std::string direction() const { return std::string(textProperty(PROPERTY_DIRECTION)); }
    bool isDynamic() const { return truthyProperty(PROPERTY_DYNAMIC); }
    Ref<FXElement> content();

    // Rows. Removing one does not dispose it.

    /// A row or a column, by the direction.
    void add(const Ref<FXElement>& element);
    void addRow(const Ref<FXElement>& row) { addRowAt(row, getNumRows()); }
    void addRowAt(const Ref<FXElement>& row, int index);
    void addColumn(const Ref<FXElement>& column) { addColumnAt(column, getNumRows()); }
    void addColumnAt(const Ref<FXElement>& column, int index);
    void removeRow(int index);
    void removeColumn(int index);
    void clearData(bool disposeRows = true);
    /// Stacks the rows again after their heights changed.
    void updateSize();
    /// Every row must be an `ISortObject`. Later keys decide between rows that earlier ones find equal.
    void sortOn(bool sortRows, const std::vector<std::string>& keys, SortOptions options);

    const std::vector<Ref<FXElement>>& getRows() const { return mEntries; }
    /// Null when there is no such row.
    Ref<FXElement> getRow(int index) const;
    int getRowIndex(const Ref<FXElement>& row) const;
    int getNumRows() const { return static_cast<int>(mEntries.size()); }
    int getContainerIndex(const Ref<FXElement>& element) { return rowContainer()->getChildIndex(element); }

    // Scrolling.

    double getScrollX() { return rowContainer()->x(); }
    double getScrollY() { return rowContainer()->y(); }
    void setScrollX(double position);
    void setScrollY(double position);
    /// By stage pixels, which also become the fling's velocity: 0 stops a fling.
    void scrollVertical(double delta);
    /// By design pixels.
    void scrollHorizontal(double delta);
    void focusElementX(int index, Focus focus = FOCUS_CENTER);
    void focusElementY(int index, Focus focus = FOCUS_BACK);
    /// Whether the row's leading edge is inside the window.
    bool isElementVisible(int index);
    /// The stacked width and height, where the next column or row goes.
    double getOffsetX() const { return mOffsetX; }
    double getOffsetY() const { return mOffsetY; }
    void setOffsetX(double offset);
    void setOffsetY(double offset);
    /// Room below the last row that the list scrolls into, so that what stands over the window's foot hides no row.
    void setBottomRoom(double room);
    /// Whether the press that is held has moved too far to be a tap.
    bool isDragScrollActive() const;
    /// The window on the stage, as of the last frame; all zero for a dynamic list.
    Rect getContentClipRect() const { return mContentClipRect; }

    // Scroll bars; each does nothing without its bar.

    void showVScrollbar() { setBarShown(verticalBar(), true); }
    void showHScrollbar() { setBarShown(horizontalBar(), true); }
    void hideVScrollbar() { setBarShown(verticalBar(), false); }
    void hideHScrollbar() { setBarShown(horizontalBar(), false); }
    void updateVScrollbarVisibility();
    void updateHScrollbarVisibility();
    bool isVScrollbarVisible();
    bool isHScrollbarVisible();
    double getHScrollbarProgress();

    // Selection.

    /// Lets taps select rows, and the pointer highlight them.
    void setAllowSelection(bool allow) { mAllowSelection = allow; }
    void setAllowSameSelection(bool allow) { mAllowSameSelection = allow; }
    /// The screen is told in any case; `report` decides on the event.
    void selectRow(int index, bool report = true);
    Ref<FXElement> getSelectedRow() const { return getRow(mSelectedRowIdx); }
    int getSelectedRowIdx() const { return mSelectedRowIdx; }
    Ref<FXElement> getPreviousSelectedRow() const { return getRow(mPreviousSelectedRowIdx); }
    int getPreviousSelectedRowIdx() const { return mPreviousSelectedRowIdx; }
    void clearSelection();
    void clearHighlight();

    void onAddToStage() override;
    void update(double delta = 0) override;
    void calc() override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOver(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) override;
    void onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) override;
    void dispose() override;

private:
    static constexpr int NO_ROW = -1;

    Ref<FXElement> rowContainer();
    Ref<FXScrollbar> verticalBar() const;
    Ref<FXScrollbar> horizontalBar() const;
    static void setBarShown(const Ref<FXScrollbar>& bar, bool shown);
    /// How far down the rows scroll: the stacked height and the room below it.
    int verticalReach() const { return mOffsetY + mBottomRoom; }
    static bool isBarShown(const Ref<FXScrollbar>& bar);
    static void fitBar(const Ref<FXScrollbar>& bar, double window, double stacked);

    void insertEntry(const Ref<FXElement>& entry, int index);
    Ref<FXElement> takeEntry(int index);
    void fitToRows();
    void fitToColumns();
    void fitPending();
    void adoptLayoutRows();
    void cullRows();
    int indexOfRowHolding(FXElement& element) const;
    void highlightRowHolding(FXElement& element);
    void resetRowIn(int index, std::string_view state);
    void reportEmptied();

    void onPointerMove(Event& event);
    void onPointerUp();
    void onBarScroll(Event& event);

    std::vector<Ref<FXElement>> mEntries;
    Ref<FXElement> mContainer;
    Ref<FXElement> mRowContainer;
    Ref<FXElement> mDataElement;
    Rect mContentClipRect;
    int mOffsetX = 0;
    int mOffsetY = 0;
    int mBottomRoom = 0;
    /// Rows or columns were added since the list last fitted its length and its bar to them.
    bool mRowsToFit = false;
    bool mColumnsToFit = false;

    int mSelectedRowIdx = NO_ROW;
    int mPreviousSelectedRowIdx = NO_ROW;
    int mHighlightedRowIdx = NO_ROW;
    bool mAllowSelection = false;
    bool mAllowSameSelection = false;

    ScrollDrag mDrag;
    Point mTotalDragOffset;
    bool mMouseButtonDown = false;
    /// The fling's velocity.
    int mDeltaY = 0;
};
