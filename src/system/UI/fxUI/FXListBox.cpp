/*
 * Stacks entries downward or side by side in a row container, and scrolls by moving that container
 * inside a clipped window. `mOffsetX` and `mOffsetY` hold the length stacked so far: they place
 * the next entry and set the scroll limits. Adding an entry only marks the list for fitting;
 * `fitPending` does the work in the next frame or before a call that depends on the result, so new
 * methods that read sizes or scroll must call it first. Scroll positions run from 0 down to a
 * negative limit. Drags, the wheel and the scroll bars all end in moving the container.
 */
#include "system/UI/fxUI/FXListBox.h"

#include "base/Numbers.h"
#include "base/Teardown.h"
#include "platform/display/DisplayContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/ISortObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by all lists, so a change applies to those already on screen too.
struct ListBoxSettings {
    double mouseWheelScrollDeltaMultiplier = 10;
    int dragDeltaScrollThreshold = 5;
    bool onlyHideScrollThumb = false;
};

ListBoxSettings sListSettings;

ListBoxSettings& listSettingsToChange() {
    // Changed settings go back to their defaults at teardown, so that they do not carry over into
    // a later run.
    atTeardown([] { sListSettings = {}; });
    return sListSettings;
}

/// Where to scroll so that an entry, given by the length before it and its own, sits at that place in the window.
double focusPosition(FXListBox::Focus focus, double before, double length, double window) {
    // With 300 before the entry, a length of 50 and a window of 200, the front gives -300, the
    // centre -300 + 75 = -225 and the back -300 + 150 = -150. The scroll methods clamp the result
    // afterwards.
    const double share = focus == FXListBox::FOCUS_CENTER ? 0.5 : focus == FXListBox::FOCUS_BACK ? 1 : 0;
    return -before + (window - length) * share;
}

} // namespace

void FXListBox::setMouseWheelScrollDeltaMultiplier(double multiplier) {
    listSettingsToChange().mouseWheelScrollDeltaMultiplier = multiplier;
}

void FXListBox::setDragDeltaScrollThreshold(int stagePixels) {
    listSettingsToChange().dragDeltaScrollThreshold = stagePixels;
}

void FXListBox::setOnlyHideScrollThumb(bool onlyThumb) {
    listSettingsToChange().onlyHideScrollThumb = onlyThumb;
}

// Parts

Ref<FXElement> FXListBox::content() {
    if (!mContainer) {
        // The parts come from the template, so it has to be worked out before "mContent" can be
        // found.
        calcTemplate();
        mContainer = require("mContent");
    }
    return mContainer;
}

Ref<FXElement> FXListBox::rowContainer() {
    if (!mRowContainer)
        mRowContainer = content()->require("mContentRows");
    return mRowContainer;
}

// A list may have no such bar. Code that uses the result tests it, or asks `isVScrollbarVisible`
// first, which is false without a bar.
Ref<FXScrollbar> FXListBox::verticalBar() const {
    return get<FXScrollbar>("mVScrollbar");
}

Ref<FXScrollbar> FXListBox::horizontalBar() const {
    return get<FXScrollbar>("mHScrollbar");
}

void FXListBox::onAddToStage() {
    calc();
    // Called for its effect: it fills the cached `mRowContainer`, which `update` and
    // `indexOfRowHolding` read directly.
    rowContainer();
    updateVScrollbarVisibility();
    updateHScrollbarVisibility();
    registerEventListener(verticalBar(), FXScrollbar::SCROLL, {this, &FXListBox::onBarScroll});
    registerEventListener(horizontalBar(), FXScrollbar::SCROLL, {this, &FXListBox::onBarScroll});
    registerEventListener(FXUI::getInstance(), FXUI::UP_EVENT, {this, &FXListBox::onPointerUp});
    registerEventListener(FXUI::getInstance(), FXUI::MOVE_EVENT, {this, &FXListBox::onPointerMove});
    mDataElement = getChildByName("data");
    FXElement::onAddToStage();
}

void FXListBox::calc() {
    // Laid out directly, the list has its new length already.
    fitPending();
    FXElement::calc();
}

void FXListBox::dispose() {
    // Cleared first, so that no waiting fit reaches for the content once it is gone.
    mRowsToFit = mColumnsToFit = false;
    mDrag.release();
    mEntries.clear();
    mContainer = nullptr;
    mRowContainer = nullptr;
    mDataElement = nullptr;
    FXElement::dispose();
}

// Rows

Ref<FXElement> FXListBox::getRow(int index) const {
    return index >= 0 && index < getNumRows() ? mEntries[index] : nullptr;
}

int FXListBox::getRowIndex(const Ref<FXElement>& row) const {
    const auto found = std::find(mEntries.begin(), mEntries.end(), row);
    return found == mEntries.end() ? NO_ROW : static_cast<int>(found - mEntries.begin());
}

void FXListBox::add(const Ref<FXElement>& element) {
    // Any direction other than vertical adds a column.
    if (textProperty(PROPERTY_DIRECTION) == DIRECTION_VERTICAL)
        addRow(element);
    else
        addColumn(element);
}

void FXListBox::insertEntry(const Ref<FXElement>& entry, int index) {
    // An index equal to the number of rows is allowed and appends.
    if (index < 0 || index > getNumRows())
        throw std::out_of_range("no such place in the list " + name());
    mEntries.insert(mEntries.begin() + index, entry);
    rowContainer()->addChildAt(entry, index);
    // The entry is laid out here because the callers read its height or width right afterwards to
    // move the rest along.
    entry->calc();
}

// Takes an entry out of the list and the container but does not dispose it, and leaves the offsets
// and the other entries' positions to the caller. An index out of range throws.
Ref<FXElement> FXListBox::takeEntry(int index) {
    const Ref<FXElement> entry = mEntries.at(index);
    mEntries.erase(mEntries.begin() + index);
    // A row taken out while it was hidden must show again wherever it is used next. Rows that
    // `clearData` has just disposed have nothing left to show.
    if (entry->isValid())
        entry->getLayer2DDisplayContainer()->setVisible(true);
    rowContainer()->removeChild(entry);
    return entry;
}

void FXListBox::addRowAt(const Ref<FXElement>& row, int index) {
    // Read before the insertion, after which `getRow(index)` would be the new row itself. Past the
    // end there is no such row, and the stacked length gives the place. With two rows of 40, a row
    // of 30 put at index 1 gets y 40, the second moves from 40 to 70, and `mOffsetY` grows from 80
    // to 110.
    row->setY(getRow(index) ? getRow(index)->y() : mOffsetY);
    row->setX(mOffsetX);
    insertEntry(row, index);
    const double rowHeight = row->height();
    mOffsetY = toInt32(mOffsetY + rowHeight);
    for (int later = index + 1; later < getNumRows(); ++later)
        mEntries[later]->setY(mEntries[later]->y() + rowHeight);
    mRowsToFit = true;
    // A row put at or before the selected one pushes it down by one, so the index follows it.
    if (mAllowSelection && index <= mSelectedRowIdx)
        ++mSelectedRowIdx;
}

void FXListBox::addColumnAt(const Ref<FXElement>& column, int index) {
    column->setX(getRow(index) ? getRow(index)->x() : mOffsetX);
    column->setY(mOffsetY);
    insertEntry(column, index);
    const double columnWidth = column->width();
    mOffsetX = toInt32(mOffsetX + columnWidth);
    for (int later = index + 1; later < getNumRows(); ++later)
        mEntries[later]->setX(mEntries[later]->x() + columnWidth);
    mColumnsToFit = true;
}

/// A screen adds its rows one after the other. Fitting the list to each would size the bar again each time, and a list
/// that takes the length of its rows would mark itself and every row that it holds for layout again: the fit waits for
/// the next frame (a list is updated in every frame), or for the first call that reads or moves what it gives.
void FXListBox::fitPending() {
    // The flag is cleared before the fit, so that a call back into this method during the fit
    // finds nothing to do.
    if (std::exchange(mRowsToFit, false))
        fitToRows();
    if (std::exchange(mColumnsToFit, false))
        fitToColumns();
}

void FXListBox::fitToRows() {
    if (isDynamic()) {
        // Keeps whatever the list has around its content. A list of 120 with a content of 100 and
        // rows of 180 becomes 120 + 180 - 100 = 200 high.
        setHeight(height() + mOffsetY - content()->rawHeight());
        hideVScrollbar();
    } else {
        fitBar(verticalBar(), content()->rawHeight(), verticalReach());
    }
}

void FXListBox::fitToColumns() {
    if (isDynamic()) {
        setWidth(width() + mOffsetX - content()->rawWidth());
        hideHScrollbar();
    } else {
        fitBar(horizontalBar(), content()->rawWidth(), mOffsetX);
    }
}

void FXListBox::removeRow(int index) {
    // A fit still waiting is done while the offsets match the rows, since the height and the bar
    // are read below.
    fitPending();
    const double rowHeight = mEntries.at(index)->height();
    takeEntry(index);
    mOffsetY = toInt32(mOffsetY - rowHeight);
    for (int later = index; later < getNumRows(); ++later)
        mEntries[later]->setY(mEntries[later]->y() - rowHeight);
    fitToRows();
    // No gap may open below the last row.
    if (!isVScrollbarVisible())
        setScrollY(getScrollY());
    else if (std::abs(getScrollY()) + verticalBar()->height() > verticalReach())
        setScrollY(getScrollY() + rowHeight);

    if (mAllowSelection && index == mSelectedRowIdx && mEntries.empty())
        reportEmptied();
}

void FXListBox::removeColumn(int index) {
    fitPending();
    const double columnWidth = mEntries.at(index)->width();
    takeEntry(index);
    mOffsetX = toInt32(mOffsetX - columnWidth);
    for (int later = index; later < getNumRows(); ++later)
        mEntries[later]->setX(mEntries[later]->x() - columnWidth);
    if (mOffsetX > content()->rawWidth())
        fitBar(horizontalBar(), content()->rawWidth(), mOffsetX);

    if (!mAllowSelection || index != mSelectedRowIdx)
        return;
    if (mEntries.empty())
        reportEmptied();
    else
        selectRow(std::min(index, getNumRows() - 1));
}

void FXListBox::reportEmptied() {
    // The selection is already empty when the screen and the listeners are told, so they read the
    // new state.
    mPreviousSelectedRowIdx = std::exchange(mSelectedRowIdx, NO_ROW);
    getParentScreen()->onChangeElement(*this);
    dispatchEvent(SELECTION_CHANGED);
}

void FXListBox::clearData(bool disposeRows) {
    // Settles a waiting fit while the offsets still count the rows; they are zeroed below.
    fitPending();
    const Ref<FXElement> rows = rowContainer();
    if (disposeRows) {
        // Ends only because a disposed row leaves its parent. `mEntries` still holds the rows, and
        // the next loop drops them.
        while (rows->getNumChildren() > 0)
            rows->getChildren().back()->dispose();
        // Rows that are kept leave the selected index as it was; `sortOn` counts on that.
        mSelectedRowIdx = NO_ROW;
    }
    while (!mEntries.empty())
        takeEntry(getNumRows() - 1);
    // Takes out whatever the container held besides the entries.
    rows->removeChildren();
    mOffsetX = mOffsetY = 0;
    rows->setX(0);
    rows->setY(0);
    mHighlightedRowIdx = NO_ROW;
    if (const Ref<FXScrollbar> bar = verticalBar()) {
        hideVScrollbar();
        bar->setScrollProgress(0);
    }
}

// Stacks the rows anew from the top by their present heights, for use after rows have changed
// size.
void FXListBox::updateSize() {
    fitPending();
    mOffsetX = mOffsetY = 0;
    for (const Ref<FXElement>& row : mEntries) {
        row->setY(mOffsetY);
        row->setX(0);
        mOffsetY = toInt32(mOffsetY + row->height());
    }
    if (!mEntries.empty() && (isDynamic() || verticalReach() > content()->rawHeight()))
        fitToRows();
}

void FXListBox::sortOn(bool sortRows, const std::vector<std::string>& keys, SortOptions options) {
    ValueList records;
    // Each row must be an `ISortObject`, or the cast throws, and its record must name the row
    // itself under "container", from which the list is filled again.
    for (const Ref<FXElement>& row : mEntries)
        records.push_back(dynamic_cast<ISortObject&>(*row).getSortObject());

    const auto isBefore = [&](const Value& first, const Value& second) {
        // The choice matters for numbers: as text "10" comes before "9", as numbers after it.
        return options.numeric ? first.toDouble() < second.toDouble() : first.toString() < second.toString();
    };
    // The keys count in order, a later one deciding only where the earlier ones are equal. Rows
    // equal in all keys keep their order, also when descending, because the comparison is turned
    // round rather than the result.
    std::stable_sort(records.begin(), records.end(), [&](const Value& first, const Value& second) {
        for (const std::string& key : keys) {
            if (isBefore(first[key], second[key]))
                return !options.descending;
            if (isBefore(second[key], first[key]))
                return options.descending;
        }
        return false;
    });

    clearData(false);
    // Put aside during the refill, since `addRowAt` raises the selected index for a row placed at
    // or before it.
    const int selected = std::exchange(mSelectedRowIdx, NO_ROW);
    for (const Value& record : records) {
        if (sortRows)
            addRow(record["container"].as<FXElement>());
        else
            addColumn(record["container"].as<FXElement>());
    }
    mSelectedRowIdx = selected;
}

// The frame

void FXListBox::update(double delta) {
    // Before the pass, which then lays the list out with its new length.
    fitPending();
    runPendingPass();
    if (mDataElement)
        adoptLayoutRows();
    // Once the button is up, the last distance given to `scrollVertical` carries on as a fling.
    // Each frame slows it, and it ends when the whole number reaches 0.
    if (mRowContainer && mDeltaY != 0 && !mMouseButtonDown) {
        setScrollY(getScrollY() + mDeltaY);
        mDeltaY = toInt32(slowedFling(mDeltaY, delta));
    }
    FXElement::update(delta);
    // After the children's pass, so that the window is right in the very frame in which it changes.
    if (mRowContainer && !isDynamic()) {
        // Taken anew in each frame, since the clip is in absolute coordinates and moves with any
        // parent. A dynamic list shows all its rows and needs neither clip nor culling.
        mContentClipRect = mContainer->getAbsoluteBounds();
        mContainer->setClipRect(mContentClipRect);
        cullRows();
    }
}

void FXListBox::adoptLayoutRows() {
    const Ref<FXElement> holder = std::exchange(mDataElement, nullptr);
    if (holder->getNumChildren() == 0) {
        // The holder has no rows yet, so it is kept and looked at again in the next frame.
        mDataElement = holder;
        return;
    }
    // Goes through a copy, because adding a row to the list moves it out of the holder's children.
    for (const Ref<FXElement>& row : std::vector(holder->getChildren())) {
        if (getRowIndex(row) == NO_ROW)
            add(row);
    }
    holder->dispose();
}

/// Spares the renderer the rows that the clip would drop anyway. A row may reach a little beyond its bounds.
void FXListBox::cullRows() {
    const Rect nearby = mContentClipRect.inflated(mContentClipRect.width / 2, mContentClipRect.height / 2);
    for (const Ref<FXElement>& row : mEntries) {
        if (!row->isValid())
            continue;
        const Rect bounds = row->getAbsoluteBounds();
        // Edges that just touch count as near, so a row is culled only when it lies wholly outside
        // the widened window.
        const bool isNearby = bounds.bottom() >= nearby.y && bounds.y <= nearby.bottom() &&
                              bounds.right() >= nearby.x && bounds.x <= nearby.right();
        row->setDrawingCulled(!isNearby);
    }
}

// Scrolling

void FXListBox::setOffsetX(double offset) {
    mOffsetX = toInt32(offset);
}

void FXListBox::setOffsetY(double offset) {
    mOffsetY = toInt32(offset);
}

void FXListBox::setBottomRoom(double room) {
    // A list that grows with its rows, or lays them out side by side, has no foot to scroll past.
    mBottomRoom = isDynamic() || direction() == "horizontal" ? 0 : toInt32(room);
    // More room can make the bar necessary, and less can leave the list scrolled too far, so the
    // bar and the position are both brought up to date.
    updateVScrollbarVisibility();
    setScrollY(getScrollY());
}

void FXListBox::setScrollY(double position) {
    fitPending();
    // Negative when the rows are longer than the window: 200 - 500 = -300. A position of -150 then
    // gives the bar -150 / -300 = 0.5. Returning early for 0 and above keeps the clamp's bounds in
    // order and the division away from zero.
    const int limit = toInt32(content()->rawHeight() - verticalReach());
    if (limit >= 0) {
        rowContainer()->setY(0);
        return;
    }
    rowContainer()->setY(std::clamp<double>(position, limit, 0));
    if (const Ref<FXScrollbar> bar = verticalBar())
        bar->setScrollProgress(getScrollY() / limit);
}

// The distance is in stage pixels and is divided by the scale: 10 at scale 2 moves the rows by 5.
// It is also kept undivided as the step for the fling in `update`.
void FXListBox::scrollVertical(double delta) {
    mDeltaY = toInt32(delta);
    setScrollY(getScrollY() + delta / getAbsoluteScaleY());
}

void FXListBox::setScrollX(double position) {
    fitPending();
    // May be out of range for a moment; the call with 0 clamps it, sets the bar and tells the
    // listeners.
    rowContainer()->setX(position);
    scrollHorizontal(0);
}

void FXListBox::scrollHorizontal(double delta) {
    fitPending();
    const int limit = toInt32(content()->rawWidth() - mOffsetX);
    if (limit >= 0) {
        rowContainer()->setX(0);
        return;
    }
    rowContainer()->setX(std::clamp<double>(getScrollX() + delta, limit, 0));
    if (const Ref<FXScrollbar> bar = horizontalBar())
        bar->setScrollProgress(getScrollX() / limit);
    // Not sent when the columns fit, since the method has returned by then.
    dispatchEvent(HSCROLL_CHANGED);
}

// The index must name an entry: it is used without a check.
void FXListBox::focusElementX(int index, Focus focus) {
    fitPending();
    double before = 0;
    for (int earlier = 0; earlier < index; ++earlier)
        before += getRow(earlier)->width();
    setScrollX(focusPosition(focus, before, getRow(index)->width(), content()->rawWidth()));
}

void FXListBox::focusElementY(int index, Focus focus) {
    fitPending();
    double before = 0;
    for (int earlier = 0; earlier < index; ++earlier)
        before += getRow(earlier)->height();
    setScrollY(focusPosition(focus, before, getRow(index)->height(), content()->height()));
}

bool FXListBox::isElementVisible(int index) {
    fitPending();
    // Tests just the leading edge. A row that begins above the window counts as not visible, even
    // if its lower part shows.
    const auto isWithin = [](double edge, double window) { return edge >= 0 && edge < window; };
    if (direction() == DIRECTION_HORIZONTAL)
        return isWithin(getRow(index)->x() + getScrollX(), rowContainer()->width());
    return direction() == DIRECTION_VERTICAL && isWithin(getRow(index)->y() + getScrollY(), rowContainer()->height());
}

// Scroll bars

void FXListBox::setBarShown(const Ref<FXScrollbar>& bar, bool shown) {
    if (bar)
        (sListSettings.onlyHideScrollThumb ? bar->control() : Ref<FXElement>(bar))->setVisible(shown);
}

bool FXListBox::isBarShown(const Ref<FXScrollbar>& bar) {
    return bar && (sListSettings.onlyHideScrollThumb ? bar->control()->visible() : bar->visible());
}

void FXListBox::fitBar(const Ref<FXScrollbar>& bar, double window, double stacked) {
    // Rows exactly as long as the window need no bar. A window of 200 over 500 gives a thumb of
    // 0.4; a hidden bar keeps its old thumb.
    setBarShown(bar, stacked > window);
    if (bar && stacked > window)
        bar->setThumbProportion(window / stacked);
}

void FXListBox::updateVScrollbarVisibility() {
    fitPending();
    fitBar(verticalBar(), content()->rawHeight(), verticalReach());
}

void FXListBox::updateHScrollbarVisibility() {
    fitPending();
    fitBar(horizontalBar(), content()->rawWidth(), mOffsetX);
}

bool FXListBox::isVScrollbarVisible() {
    fitPending();
    return isBarShown(verticalBar());
}

bool FXListBox::isHScrollbarVisible() {
    fitPending();
    return isBarShown(horizontalBar());
}

double FXListBox::getHScrollbarProgress() {
    return isHScrollbarVisible() ? horizontalBar()->getScrollProgress() : 0;
}

void FXListBox::onBarScroll(Event& event) {
    fitPending();
    const auto bar = event.target().as<FXScrollbar>();
    if (bar->isHorizontal())
        rowContainer()->setX((content()->rawWidth() - mOffsetX) * bar->getScrollProgress());
    else
        rowContainer()->setY((content()->rawHeight() - verticalReach()) * bar->getScrollProgress());
}

// Selection

void FXListBox::selectRow(int index, bool report) {
    // A missing or disabled row is ignored, so callers may pass on the result of a failed search.
    const Ref<FXElement> row = getRow(index);
    if (!row || !row->enabled() || (index == mSelectedRowIdx && !mAllowSameSelection))
        return;
    if (const Ref<FXElement> previous = getSelectedRow()) {
        // The old row is reset before the new one is marked. When the same row may be selected
        // again, the other order would leave it unmarked.
        previous->setState(FXLayout::STATE_NORMAL);
        mPreviousSelectedRowIdx = mSelectedRowIdx;
    }
    row->setState(FXLayout::STATE_SELECTED);
    mSelectedRowIdx = index;
    // The screen is told even when `report` is false; that flag holds back just the event.
    getParentScreen()->onChangeElement(*this);
    if (report)
        dispatchEvent(SELECTION_CHANGED);
}

void FXListBox::resetRowIn(int index, std::string_view state) {
    // A row that has taken another state in the meantime, such as disabled, keeps it.
    if (const Ref<FXElement> row = getRow(index); row && row->state() == state)
        row->setState(FXLayout::STATE_NORMAL);
}

// Forgets the selection quietly: neither the screen nor the listeners are told.
void FXListBox::clearSelection() {
    if (mAllowSelection)
        resetRowIn(std::exchange(mSelectedRowIdx, NO_ROW), FXLayout::STATE_SELECTED);
}

void FXListBox::clearHighlight() {
    if (mAllowSelection)
        resetRowIn(std::exchange(mHighlightedRowIdx, NO_ROW), FXLayout::STATE_HIGHLIGHTED);
}

// Climbs from the element to the ancestor that sits directly in the row container. Outside the
// rows the climb ends in null, which gives `NO_ROW`.
int FXListBox::indexOfRowHolding(FXElement& element) const {
    Ref<FXElement> row = &element;
    while (row && row->parent() != mRowContainer)
        row = row->parent();
    return getRowIndex(row);
}

void FXListBox::highlightRowHolding(FXElement& element) {
    const int index = indexOfRowHolding(element);
    if (index == NO_ROW || !getAbsoluteVisibility())
        return;
    // Forgotten first, so that moving onto a selected or disabled row leaves nothing highlighted.
    const int old = std::exchange(mHighlightedRowIdx, NO_ROW);
    if (const Ref<FXElement> row = getRow(index); row->state() != FXLayout::STATE_SELECTED && row->enabled()) {
        row->setState(FXLayout::STATE_HIGHLIGHTED);
        mHighlightedRowIdx = index;
    }
    const Ref<FXElement> oldRow = getRow(old);
    // When the pointer stays within one row, the old and new index are equal and the highlight is
    // not undone.
    if (oldRow && old != mHighlightedRowIdx && oldRow->state() != FXLayout::STATE_SELECTED)
        oldRow->setState(FXLayout::STATE_NORMAL);
}

// The pointer

bool FXListBox::isDragScrollActive() const {
    // Must exceed the threshold: with the default of 5, a path of exactly 5 still counts as a
    // click.
    return mTotalDragOffset.length() > sListSettings.dragDeltaScrollThreshold;
}

void FXListBox::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    // Stops the fling in `update` for as long as the button is held.
    mMouseButtonDown = true;
    mTotalDragOffset = {};
    // Of nested lists, the innermost finds the lock free.
    if ((mDrag.isActive() || !FXUI::getInstance()->isMouselocked()) && mDrag.press(pointer))
        dispatchEvent(DRAG_SCROLL_STARTED);
    FXElement::onDescendantMouseDown(element, pointer);
}

void FXListBox::onPointerMove(Event& event) {
    if (!mDrag.isActive())
        return;
    const Point moved = mDrag.move(event);
    scrollVertical(moved.y);
    scrollHorizontal(moved.x);
    // Distances add up without sign, so 3 down and 3 back up make 6 and count as a drag, though
    // the list is where it began.
    mTotalDragOffset = mTotalDragOffset + Point{std::abs(moved.x), std::abs(moved.y)};
}

void FXListBox::onPointerUp() {
    // Read before the offset is cleared, as it decides below whether a finished drag is reported.
    const bool hasMoved = isDragScrollActive();
    mTotalDragOffset = {};
    mMouseButtonDown = false;
    // Without a drag of its own, the list leaves the mouse lock alone, since another element may
    // hold it.
    if (!mDrag.release())
        return;
    FXUI::getInstance()->lockMouse(false, true);
    if (hasMoved)
        dispatchEvent(DRAG_SCROLL_FINISHED);
}

void FXListBox::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    // A button inside a row keeps its click to itself, and the end of a drag selects nothing. The
    // latter needs this to run before `onPointerUp`, which clears the drag distance.
    if (mAllowSelection && !element.isChildOf<FXButton>(true) && element.enabled() && !isDragScrollActive())
        selectRow(indexOfRowHolding(element));
    FXElement::onDescendantMouseUp(element, pointer);
}

void FXListBox::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    // While a drag moves the rows under the pointer, the highlight stays as it is.
    if (mAllowSelection && !mDrag.isActive())
        highlightRowHolding(element);
    FXElement::onDescendantMouseOver(element, pointer);
}

void FXListBox::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) {
    FXElement::onDescendantMouseOut(element, newElement, pointer);
    clearHighlight();
}

void FXListBox::onDescendantMouseWheel(FXElement& element, const FXPointer& pointer, int delta) {
    const double distance = delta * sListSettings.mouseWheelScrollDeltaMultiplier;
    // Downward lists pass through `scrollVertical`, so a wheel step also starts a fling; sideways
    // ones move by the step alone. With the default multiplier, a delta of 3 gives 30.
    if (direction() == DIRECTION_VERTICAL)
        scrollVertical(distance);
    else if (direction() == DIRECTION_HORIZONTAL)
        scrollHorizontal(distance);
    if (mAllowSelection)
        highlightRowHolding(element);
    FXElement::onDescendantMouseWheel(element, pointer, delta);
}
