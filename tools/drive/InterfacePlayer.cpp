/*
 * Finds, uncovers and scrolls to elements, and feeds presses and moves to the Stage. The game
 * advances only through mRunFrame, so waits are counted in frames and have a limit. The usual path
 * is reach, which resolves the query, waits for rest, scrolls and checks for obstacles, followed
 * by a tap or drag at the point it returns. That point describes the layout of the moment, so it
 * should be used before more frames pass.
 */
#include "drive/InterfacePlayer.h"

#include "platform/display/DisplayContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScrollArea.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace drive {
namespace {

constexpr int FRAMES_TO_SHOW = 30 * EventLoop::FRAMES_PER_SECOND;
/// How long a shown element is given to come out from under a loading screen.
constexpr int FRAMES_TO_UNCOVER = 3 * EventLoop::FRAMES_PER_SECOND;
// One second; waitForRest then gives up without an error, because an endless animation would never
// rest.
constexpr int FRAMES_TO_REST = EventLoop::FRAMES_PER_SECOND;
// A drag moves the content by at most a third of the window, so 30 of them span up to ten windows.
constexpr int MAX_SCROLL_DRAGS = 30;

/// Changes for as long as one of the elements slides, grows or fades.
std::vector<double> poseOf(const Elements& elements) {
    std::vector<double> pose;
    for (const Ref<FXElement>& element : elements) {
        const Rect bounds = element->getAbsoluteBounds();
        const Ref<DisplayContainer> container = element->getLayer2DDisplayContainer();
        // Six numbers for each element, so an element that appears or vanishes changes the length
        // and counts as motion too. A missing container counts as alpha 0.
        pose.insert(pose.end(), {bounds.x, bounds.y, bounds.width, bounds.height, element->getAbsoluteAlpha(),
                                 container ? container->alpha() : 0});
    }
    return pose;
}

Elements withAncestors(Ref<FXElement> element) {
    // The element comes first and the root last; null gives an empty chain.
    Elements chain;
    for (; element; element = element->parent())
        chain.push_back(element);
    return chain;
}

/// How far an element has to move to stand in the middle of a window; 0 in a direction in which it is inside.
Point offsetInto(const Rect& window, const Rect& bounds) {
    // For a window from y = 0 to 100 and an element from 120 to 140, the offset is 50 - 130 = -80:
    // the element has to move up by 80.
    const Point offset = window.center() - bounds.center();
    return {bounds.x < window.x || bounds.right() > window.right() ? offset.x : 0,
            bounds.y < window.y || bounds.bottom() > window.bottom() ? offset.y : 0};
}

Ref<FXElement> requireShown(std::string_view query) {
    if (const Ref<FXElement> element = findShown(query))
        return element;
    throw std::runtime_error(whyNotShown(query));
}

} // namespace

Point InterfacePlayer::reach(std::string_view query) {
    mRunFrame(); // what the last command changed is laid out now
    const Ref<FXElement> element = requireShown(query);
    // The reference keeps the element alive while frames run, even if the game takes it off the
    // screen. That is why its validity is tested after scrolling.
    waitForRest([&] { return withAncestors(element); });
    scrollIntoView(*element);
    if (!element->isValid() || visibleArea(*element).isEmpty())
        throw std::runtime_error(fmt::format("{} is out of view", query));
    if (const Ref<FXElement> obstacle = obstacleTo(*element))
        throw std::runtime_error(obstacle->parent() ? fmt::format("{} is covered by {}", query, describe(*obstacle))
                                                    : fmt::format("{} takes no input", query));
    // Worked out again after the scrolling, and from the visible part, so that a half-clipped
    // element is pressed where it shows.
    return visibleArea(*element).center();
}

void InterfacePlayer::tapAt(Point point, int framesHeld) {
    Stage::getInstance()->pressPointer(point);
    waitFrames(framesHeld);
    Stage::getInstance()->releasePointer(point);
    waitFrames(2); // a screen that the tap opened loads in the first and is laid out in the second
}

void InterfacePlayer::drag(Point from, Point to, int frames) {
    Stage::getInstance()->pressPointer(from);
    for (int frame = 1; frame <= frames; ++frame) {
        mRunFrame();
        // Four frames from 0 to 100 give 25, 50, 75 and 100, so the last move lands exactly on the
        // target. A frame runs before each move, which lets the game see the press first.
        Stage::getInstance()->movePointer(from + (to - from) * frame / frames);
    }
    Stage::getInstance()->releasePointer(to);
    mRunFrame();
}

void InterfacePlayer::waitFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        mRunFrame();
}

void InterfacePlayer::waitFor(std::string_view query, const FXElement* over) {
    for (int frame = 0; frame < FRAMES_TO_SHOW && !findShown(query); ++frame)
        mRunFrame();
    // Looked up once more, because the loop also ends when its frames run out; this throws if the
    // element still does not show.
    const Ref<FXElement> element = requireShown(query);
    // Running out of frames here is no error: an element that stays covered is reported by reach.
    for (int frame = 0; frame < FRAMES_TO_UNCOVER && isCovered(*element, over); ++frame)
        mRunFrame();
    waitForRest([&] { return withAncestors(element); });
}

void InterfacePlayer::waitUntilHidden(std::string_view query) {
    for (int frame = 0; frame < FRAMES_TO_SHOW && findShown(query); ++frame)
        mRunFrame();
    if (findShown(query))
        throw std::runtime_error(fmt::format("{} is still shown", query));
}

void InterfacePlayer::waitForRest() {
    waitForRest(&shownElements);
}

void InterfacePlayer::waitForRest(const std::function<Elements()>& watched) {
    // Two still frames, as a motion that starts in one frame shows in the layout of the next.
    std::vector<double> pose = poseOf(watched());
    // Any change sets the count back to 0, so even a resting interface costs two frames.
    for (int frame = 0, still = 0; frame < FRAMES_TO_REST && still < 2; ++frame) {
        mRunFrame();
        std::vector<double> next = poseOf(watched());
        still = next == pose ? still + 1 : 0;
        pose = std::move(next);
    }
}

void InterfacePlayer::scrollIntoView(FXElement& element) {
    // Goes from the innermost window outwards and stops once the whole element is visible. An
    // element larger than its window never gets there, so its ancestors are all tried.
    for (const Ref<FXElement>& window : withAncestors(element.parent())) {
        if (visibleArea(element) == element.getAbsoluteBounds())
            return;
        scrollWindow(*window, element);
    }
}

void InterfacePlayer::scrollWindow(FXElement& window, const FXElement& element) {
    const auto offsetWithin = [&](const Rect& area) { return offsetInto(area, element.getAbsoluteBounds()); };
    // Lists and containers are scrolled by setting their position, scroll areas by dragging. Other
    // ancestors, which do not scroll, are passed over.
    if (auto* list = dynamic_cast<FXListBox*>(&window); list && !list->isDynamic()) {
        const Point offset = offsetWithin(list->getContentClipRect());
        // The offset is in absolute units and the scroll position in the list's own: at scale 2,
        // an offset of -80 changes it by -40.
        list->setScrollX(list->getScrollX() + offset.x / list->getAbsoluteScaleX());
        list->setScrollY(list->getScrollY() + offset.y / list->getAbsoluteScaleY());
        waitFrames(2);
    } else if (auto* container = dynamic_cast<FXContainer*>(&window);
               container && container->searchElementByName("data")) {
        container->setScrollY(container->getScrollY() +
                              offsetWithin(visibleArea(window)).y / window.getAbsoluteScaleY());
        waitFrames(2);
    } else if (dynamic_cast<FXScrollArea*>(&window)) { // only a finger moves it
        const Rect area = visibleArea(window);
        // Ends as soon as the middle of the element is inside, or after the last drag; reach then
        // checks what is visible.
        for (int drags = 0; drags < MAX_SCROLL_DRAGS && !area.contains(element.getAbsoluteBounds().center()); ++drags) {
            const Point offset = offsetWithin(area);
            // Limited to a third so that a drag from the middle stays inside the window: at a
            // height of 300, an offset of -250 becomes a step of -100, and the next round does
            // more.
            const Point step = {std::clamp(offset.x, -area.width / 3, area.width / 3),
                                std::clamp(offset.y, -area.height / 3, area.height / 3)};
            drag(area.center(), area.center() + step, 4);
        }
    }
}

} // namespace drive
