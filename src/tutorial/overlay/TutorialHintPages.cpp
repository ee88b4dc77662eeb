#include "tutorial/overlay/TutorialHint.h"

#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "tutorial/overlay/TutorialHintLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using TutorialHintLayout::EDGE_SLACK;

/// In design pixels, a row and a bit: a scrolling window that would be left shorter keeps its height when it gives way
/// to him.
constexpr double MIN_WINDOW_HEIGHT = 120;
/// Kept on a window: how far it ends higher for him, and the height of his head that it was measured for.
constexpr PropertyKey ROOM_GIVEN = "conductorRoom";
constexpr PropertyKey ROOM_MEASURED_FOR = "conductorRoomFor";
/// Kept on a window: the height of its lines, in layout units, and where its top stood, when it was measured.
constexpr PropertyKey ROOM_MEASURED_LINES = "conductorRoomLines";
constexpr PropertyKey ROOM_MEASURED_TOP = "conductorRoomTop";
/// Kept on a window, in layout units: the room below its content that a window too short to end above him gets, and
/// the room that lets it scroll on until a line's top stands at its top edge.
constexpr PropertyKey ROOM_BELOW = "conductorRoomBelow";
constexpr PropertyKey ROOM_TO_LINE = "lineRoomBelow";
/// Kept on a window that has scrolled to bring a line to its top since it was last measured.
constexpr PropertyKey ROOM_SCROLLED = "lineScrolled";
/// Kept on a window: that he hears of its drags, where a press left it, and that the player has scrolled it since a
/// lesson last did.
constexpr PropertyKey SCROLLS_WATCHED = "scrollsWatched";
constexpr PropertyKey SCROLL_AT_PRESS = "scrollAtPress";
constexpr PropertyKey SCROLLED_BY_PLAYER = "scrolledByPlayer";

/// A section's heading, which goes with the first row below it.
bool isHeading(const FXElement& line) {
    for (Ref<FXElement> source = line.appliedTemplate(); source; source = source->appliedTemplate()) {
        if (source->hasName("tUISectionHead"))
            return true;
    }
    return false;
}

/// The lines that a window scrolls: a list's rows, or the parts of a page's content.
std::vector<Ref<FXElement>> linesOf(const FXElement& window) {
    if (const Ref<FXListBox> list = Ref<FXElement>(const_cast<FXElement*>(&window)).as<FXListBox>())
        return list->getRows();
    const Ref<FXElement> content = window.searchElementByName("data");
    return content ? content->getChildren() : std::vector<Ref<FXElement>>();
}

/// The top of the highest and the foot of the lowest of those lines that a level on the stage cuts in two. A block
/// taller than a row, such as a page's group of figures, is cut only by its own lines; a list's row, however tall,
/// such as a train's card, is one line.
std::optional<std::pair<double, double>> linesAcross(const std::vector<Ref<FXElement>>& lines, double level, bool rows,
                                                     double scale) {
    std::optional<std::pair<double, double>> across;
    const auto add = [&across](double top, double foot) {
        across =
            across ? std::pair(std::min(across->first, top), std::max(across->second, foot)) : std::pair(top, foot);
    };
    for (const Ref<FXElement>& line : lines) {
        const Rect bounds = line->getAbsoluteBounds();
        if (!line->visible() || bounds.y >= level - EDGE_SLACK || bounds.bottom() <= level + EDGE_SLACK)
            continue;
        if (!rows && bounds.height > MIN_WINDOW_HEIGHT * scale && !line->getChildren().empty()) {
            const Ref<FXListBox> list = line.as<FXListBox>();
            if (const auto inner = linesAcross(list ? list->getRows() : line->getChildren(), level, bool(list), scale))
                add(inner->first, inner->second);
            continue;
        }
        add(bounds.y, bounds.bottom());
    }
    return across;
}

/// The room below the window's content: what it gives him and what lets it scroll on to a line.
void applyRoomBelow(FXElement& window) {
    const double room = window.numberProperty(ROOM_BELOW) + window.numberProperty(ROOM_TO_LINE);
    const Ref<FXElement> self(&window);
    if (const Ref<FXListBox> list = self.as<FXListBox>())
        list->setBottomRoom(room);
    else if (const Ref<FXContainer> area = self.as<FXContainer>())
        area->setBottomRoom(room);
}

void setRoomBelow(FXElement& window, PropertyKey kind, double room) {
    if (window.numberProperty(kind) == room)
        return;
    window.setPropertyAndInvalidate(kind, room);
    applyRoomBelow(window);
}

} // namespace

void TutorialHint::makeRoomOnPage(FXElement& page) {
    if (!isPortrait() || !mConductor)
        return;
    const auto same = [&page](const Weak<FXElement>& known) { return known.get() == &page; };
    if (std::ranges::none_of(mPages, same))
        mPages.push_back(Ref<FXElement>(&page));
}

bool TutorialHint::giveWayOnPage(const FXElement& page) const {
    const std::optional<double> head = roomTop();
    if (!head)
        return false;
    const double top = *head;
    // The depth that a window reaches under him, from its own foot: the room it gave him before does not count. It
    // ends below the last of its lines that ends above his head, so that at rest none is cut in two.
    const auto covered = [top](const FXElement& window, const std::vector<Ref<FXElement>>& lines, bool isList) {
        const double scale = window.getAbsoluteScaleY();
        const double bottom = window.getAbsoluteBounds().bottom() + window.numberProperty(ROOM_GIVEN) * scale;
        // The window's lines; a block taller than a row that reaches down to him, such as a page's group of figures, by
        // its own lines, while a list's row, however tall, such as a train's card, is one line.
        std::vector<Rect> parts;
        std::vector<Rect> headings;
        const std::function<void(const std::vector<Ref<FXElement>>&, bool)> findParts =
            [&](const std::vector<Ref<FXElement>>& candidates, bool rows) {
                for (const Ref<FXElement>& line : candidates) {
                    const Rect bounds = line->getAbsoluteBounds();
                    if (!line->visible() || bounds.bottom() <= window.getAbsoluteY())
                        continue;
                    if (rows || bounds.y >= top || bounds.bottom() <= top ||
                        bounds.height <= MIN_WINDOW_HEIGHT * scale) {
                        parts.push_back(bounds);
                        if (isHeading(*line))
                            headings.push_back(bounds);
                    } else if (const Ref<FXListBox> list = line.as<FXListBox>())
                        findParts(list->getRows(), true);
                    else
                        findParts(line->getChildren(), false);
                }
            };
        findParts(lines, isList);
        // It ends above each line that it would cut in two, and above the lines beside those, such as a figure's
        // label beside its icon; lines that all end above him, wherever the window has scrolled them to, let it reach
        // down to his words.
        // A heading does not stand at its foot without the first row it heads: it goes below with that row.
        double end = top;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& line : parts) {
                if (line.y < end - EDGE_SLACK && line.bottom() > end + EDGE_SLACK) {
                    end = line.y;
                    moved = true;
                }
            }
            const auto above = [end](const Rect& line) { return line.bottom() <= end + EDGE_SLACK; };
            const auto last = std::ranges::max_element(parts, {}, [&](const Rect& line) {
                return above(line) ? line.bottom() : -std::numeric_limits<double>::infinity();
            });
            const bool cutBelow = std::ranges::any_of(parts, [&](const Rect& line) { return !above(line); });
            if (last != parts.end() && above(*last) && cutBelow && last->y < end - EDGE_SLACK &&
                std::ranges::any_of(headings, [&](const Rect& heading) { return heading == *last; })) {
                end = last->y;
                moved = true;
            }
        }
        return scale > 0 ? std::max(0.0, (bottom - end) / scale) : 0.0;
    };
    // Once for each place where he stands and each change of the window's lines (a list whose rows are filled anew,
    // such as a free slot that a bought train takes), and only once it shows: a window measured while hidden has no
    // foot yet.
    const auto measured = [top](FXElement& window, const std::vector<Ref<FXElement>>& lines) {
        if (!window.getAbsoluteVisibility() || window.getAbsoluteHeight() <= 0)
            return true;
        // What the lines take, wherever the window has scrolled them to.
        double reach = 0;
        for (const Ref<FXElement>& line : lines) {
            if (line->visible())
                reach += std::round(line->height());
        }
        // A window that moved, such as a list whose page folded what stood above it, reaches elsewhere under him.
        const double windowTop = std::round(window.getAbsoluteY());
        const bool same = window.numberProperty(ROOM_MEASURED_FOR) == top &&
                          window.numberProperty(ROOM_MEASURED_LINES) == reach &&
                          window.numberProperty(ROOM_MEASURED_TOP) == windowTop;
        // Scrolled to bring a line to its top, its foot is measured again where its lines now stand.
        const bool scrolled = window.numberProperty(ROOM_SCROLLED) > 0;
        if (same && !scrolled)
            return true;
        window.setPropertyAndInvalidate(ROOM_MEASURED_FOR, top);
        window.setPropertyAndInvalidate(ROOM_MEASURED_LINES, reach);
        window.setPropertyAndInvalidate(ROOM_MEASURED_TOP, windowTop);
        window.setPropertyAndInvalidate(ROOM_SCROLLED, 0);
        // Measured for another place of his or other lines, it scrolls no further on than its own foot until the
        // arrow or the dim brings a line to its top again.
        if (!same)
            window.setPropertyAndInvalidate(ROOM_TO_LINE, 0);
        return false;
    };
    // Returns whether the window now ends above him.
    const auto endsAboveHim = [](FXElement& window, double depth) {
        const double given = window.numberProperty(ROOM_GIVEN);
        const double shortened = depth > 0 && window.rawHeight() + given - depth >= MIN_WINDOW_HEIGHT ? depth : 0;
        if (shortened != given) {
            window.setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM,
                                            window.numberProperty(FXElement::PROPERTY_MARGIN_BOTTOM) - given +
                                                shortened);
            window.setPropertyAndInvalidate(ROOM_GIVEN, shortened);
        }
        return shortened > 0;
    };
    const auto giveRoomBelow = [](FXElement& window, double room) {
        window.setPropertyAndInvalidate(ROOM_BELOW, room);
        applyRoomBelow(window);
    };
    bool measuredAnew = false;
    // A page scrolls in its container, and the lists on it that do not grow with their rows scroll by themselves.
    const std::function<void(const FXElement&)> visit = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (const Ref<FXListBox> list = child.as<FXListBox>()) {
                if (list->isDynamic() || list->direction() == "horizontal" || measured(*list, list->getRows()))
                    continue;
                measuredAnew = true;
                const double depth = covered(*list, list->getRows(), true);
                giveRoomBelow(*list, endsAboveHim(*list, depth) ? 0 : depth);
            } else if (const Ref<FXContainer> area = child.as<FXContainer>()) {
                if (!measured(*area, linesOf(*area))) {
                    measuredAnew = true;
                    const double depth = covered(*area, linesOf(*area), false);
                    giveRoomBelow(*area, endsAboveHim(*area, depth) ? 0 : depth);
                }
                if (area->numberProperty(ROOM_GIVEN) <= 0)
                    visit(*child);
            } else {
                visit(*child);
            }
        }
    };
    visit(page);
    return measuredAnew;
}

namespace {

double scrollOf(const FXElement& window) {
    const Ref<FXElement> self(const_cast<FXElement*>(&window));
    if (const Ref<FXListBox> list = self.as<FXListBox>())
        return list->getScrollY();
    const Ref<FXContainer> area = self.as<FXContainer>();
    return area ? area->getScrollY() : 0;
}

} // namespace

bool TutorialHint::scrolledByPlayer(const FXElement& window) {
    return window.numberProperty(SCROLLED_BY_PLAYER) > 0;
}

void TutorialHint::watchPlayersScrolls() {
    const std::function<void(const FXElement&)> visit = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if ((child.as<FXContainer>() || child.as<FXListBox>()) && child->numberProperty(SCROLLS_WATCHED) <= 0) {
                child->setProperty(SCROLLS_WATCHED, 1);
                registerEventListener(child, FXContainer::DRAG_SCROLL_STARTED, {this, &TutorialHint::onWindowPressed});
                registerEventListener(child, FXContainer::DRAG_SCROLL_FINISHED,
                                      {this, &TutorialHint::onWindowReleased});
            }
            visit(*child);
        }
    };
    for (const Weak<FXElement>& page : mPages) {
        if (const Ref<FXElement> shown = page.lock(); shown && !shown->isDisposed() && shown->getAbsoluteVisibility())
            visit(*shown);
    }
}

void TutorialHint::onWindowPressed(Event& event) {
    if (const Ref<FXElement> window = event.target().as<FXElement>())
        window->setProperty(SCROLL_AT_PRESS, scrollOf(*window));
}

void TutorialHint::onWindowReleased(Event& event) {
    const Ref<FXElement> window = event.target().as<FXElement>();
    if (window && std::abs(scrollOf(*window) - window->numberProperty(SCROLL_AT_PRESS)) > EDGE_SLACK)
        window->setProperty(SCROLLED_BY_PLAYER, 1);
}

void TutorialHint::bringIntoView(const FXElement& target, bool least) const {
    for (Ref<FXElement> window = target.parent(); window; window = window->parent()) {
        const Ref<FXContainer> area = window.as<FXContainer>();
        const Ref<FXListBox> list = window.as<FXListBox>();
        if (!area && !(list && !list->isDynamic() && list->direction() != "horizontal"))
            continue;
        // Where its lines stand at the scroll that it has now, which a window that changed its height in this frame
        // may have kept it from since the last pass.
        if (const Ref<FXElement> content = window->searchElementByName(list ? "mContentRows" : "data"))
            content->calc();
        const Rect bounds = target.getAbsoluteBounds();
        const Rect shown = window->getAbsoluteBounds();
        const double scale = window->getAbsoluteScaleY();
        if (scale <= 0)
            return;
        const double scrolled = area ? area->getScrollY() : list->getScrollY();
        // Its foot comes up into the window, but never its top out of it; one above it comes down.
        double offset = 0;
        if (bounds.y < shown.y)
            offset = shown.y - bounds.y;
        else if (bounds.bottom() > shown.bottom())
            offset = std::max(shown.bottom() - bounds.bottom(), shown.y - bounds.y);
        else if (least)
            offset = std::max(0.0, std::min(-scrolled * scale, shown.bottom() - bounds.bottom()));
        // No line stands cut in two under the window's top edge, as under a tab bar: the window goes back to the
        // line's top where what it brings stays whole in view, else on past its foot.
        if (const auto across = linesAcross(linesOf(*window), shown.y - offset, bool(list), scale)) {
            const double back = offset + (shown.y - offset - across->first);
            const double on = offset - (across->second - (shown.y - offset));
            if (bounds.bottom() + back <= shown.bottom() + EDGE_SLACK && scrolled + back / scale <= EDGE_SLACK)
                offset = back;
            else if (bounds.y + on >= shown.y - EDGE_SLACK)
                offset = on;
        }
        const double position = std::min(0.0, scrolled + offset / scale);
        window->setProperty(SCROLLED_BY_PLAYER, 0);
        // Scrolled on past the foot of its content, it keeps the room below that it scrolls into.
        const double reach =
            area ? area->getOffsetY() - window->numberProperty(ROOM_BELOW) - window->numberProperty(ROOM_TO_LINE)
                 : list->getOffsetY();
        // As laid out now, which a window that gave way to him in this frame may not have taken yet.
        const Ref<FXElement> frame = list ? list->getElementByName("mContent") : nullptr;
        const double height = (frame ? frame->getAbsoluteHeight() : shown.height) / scale;
        const double toLine = height - position - reach - window->numberProperty(ROOM_BELOW);
        setRoomBelow(*window, ROOM_TO_LINE, position < 0 ? std::max(0.0, std::round(toLine)) : 0);
        if (area)
            area->setScrollY(position);
        else
            list->setScrollY(position);
        // Its foot is measured again where its lines now stand, so that it ends below a whole one.
        if (std::abs((area ? area->getScrollY() : list->getScrollY()) - scrolled) > EDGE_SLACK)
            window->setPropertyAndInvalidate(ROOM_SCROLLED, 1);
        return;
    }
}

std::optional<double> TutorialHint::headHeight() const {
    if (!isPortrait() || !mConductor || !mConductor->visible())
        return std::nullopt;
    mConductor->calc();
    return mConductor->getAbsoluteBounds().y;
}

std::optional<double> TutorialHint::roomTop() const {
    std::optional<double> top = headHeight();
    if (!top)
        return top;
    // His words beside him, where they stand at rest: a bubble that rose over his head for a moment does not count,
    // or the page would give way to it and it would come down again.
    const auto wordsAt = [&top](const Ref<FXElement>& group, const Ref<FXElement>& bubble, double rise) {
        if (!group || !bubble || !group->getAbsoluteVisibility())
            return;
        bubble->calc();
        const double scale = bubble->height() > 0 ? bubble->getAbsoluteHeight() / bubble->height() : 0;
        top = std::min(*top, bubble->getAbsoluteBounds().y + rise * scale);
    };
    if (mBubbleFullscreen && mBubbleFullscreen->visible())
        wordsAt(mFullscreen, mBubbleFullscreen, 0);
    // Also while the step's words wait unseen for room beside him, which the page then gives them.
    if (mHoldsInstruction)
        wordsAt(mTooltip, mBubbleSmall, mBubbleRise);
    return top;
}

std::optional<double> TutorialHint::wordsRight() const {
    if (!headHeight() || !mBubbleSmall)
        return std::nullopt;
    mBubbleSmall->calc();
    return mBubbleSmall->getAbsoluteX() + mBubbleSmallWidth * mBubbleSmall->getAbsoluteScaleX();
}

void TutorialHint::standOnFloorOf(const Ref<FXElement>& page) {
    if (isPortrait() && page)
        mFloors.push_back(page);
}

void TutorialHint::standAbove(const Ref<FXElement>& bar) {
    if (isPortrait() && bar)
        mBars.push_back(bar);
}
