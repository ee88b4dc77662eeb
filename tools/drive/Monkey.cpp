/*
 * Plays the interface with random input, one act a step, and puts each act into words. An act
 * types a text, taps a live control or, failing these, taps, drags or turns the wheel at a random
 * point or presses back. The draws all come from the one seeded generator, and the tap counts last
 * from step to step, so an act depends on those before it. Areas to avoid are looked up anew for
 * each act, since the elements may have moved or gone.
 */
#include "drive/Monkey.h"

#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace drive {
namespace {

// The share of acts, typing aside, that try a control first. The others, and those that find no
// live control, go on to a random point.
constexpr double CONTROL_TAP_SHARE = 0.75;
/// The pause after an input is anything up to this, so that some inputs land in the middle of an animation.
constexpr int MAX_PAUSE_FRAMES = 24;
/// A random point that falls on an avoided element is drawn again, at most this often.
constexpr int MAX_POINT_DRAWS = 16;
// Among them are markup characters, letters outside ASCII and a number too large for 32 bits.
constexpr const char* MONKEY_TEXTS[] = {"a",      "Zarventhal", "42",       "-1",         " ",
                                        "<b>&\"", "ÄÖÜ 鉄道",   "IDS_NONE", "99999999999"};

// An element may lie in a list box without being one of its rows; its index is then negative.
bool isListRow(const Ref<FXElement>& element) {
    const Ref<FXListBox> list = element->getParentListbox();
    return list && list->getRowIndex(element) >= 0;
}

// A row counts even if it is no control itself. Whatever is disabled, out of sight or behind an
// obstacle is left out, since a tap would be wasted on it.
bool isLiveTarget(const Ref<FXElement>& element) {
    return (isControl(*element) || isListRow(element)) && element->getAbsoluteEnabled() &&
           !visibleArea(*element).isEmpty() && !obstacleTo(*element);
}

bool liesIn(Point point, const std::vector<Rect>& areas) {
    return std::ranges::any_of(areas, [point](const Rect& area) { return area.contains(point); });
}

} // namespace

std::string Monkey::step() {
    // Noted before the act as well as after the pause, so that a layout which the act closes is
    // counted along with one that it opens.
    noteLayouts();
    const std::string action = act();
    mPlayer.waitFrames(mRandom.between(1, MAX_PAUSE_FRAMES));
    noteLayouts();
    return action;
}

std::string Monkey::act() {
    const Ref<Stage> stage = Stage::getInstance();
    // Only half of the acts type while a text field is active, so that the others can leave the
    // field.
    if (stage->isTextInputActive() && mRandom.chance(0.5)) {
        const std::string text = mRandom.pick(MONKEY_TEXTS);
        stage->typeText(text);
        return "type " + text;
    }
    if (const std::string tapped = mRandom.chance(CONTROL_TAP_SHARE) ? tapControl() : ""; !tapped.empty())
        return "tap " + tapped;

    const std::vector<Rect> avoided = avoidedAreas();
    const auto allowedPoint = [&] {
        Point point = randomPoint();
        // One draw and up to 15 more. The last one may still fall on an avoided area, which is why
        // the point is tested again below.
        for (int draw = 1; draw < MAX_POINT_DRAWS && liesIn(point, avoided); ++draw)
            point = randomPoint();
        return point;
    };
    const Point point = allowedPoint();
    // Only where the avoided elements cover nearly all of the stage.
    if (liesIn(point, avoided))
        return pressBack();
    switch (mRandom.below(4)) {
    case 0:
        mPlayer.tapAt(point);
        return fmt::format("tap-at {} {}", point.x, point.y);
    case 1: {
        const Point end = allowedPoint();
        mPlayer.drag(point, end, mRandom.between(2, MAX_PAUSE_FRAMES));
        return fmt::format("drag {} {} {} {}", point.x, point.y, end.x, end.y);
    }
    case 2:
        // The pointer goes first, since the wheel is given only a distance and no place.
        stage->movePointer(point);
        stage->turnWheel(mRandom.between(-3, 3) * PointerEvent::WHEEL_NOTCH);
        return fmt::format("wheel at {} {}", point.x, point.y);
    default:
        return pressBack();
    }
}

// The key is released in the same act, so that it is not still held at the next one.
std::string Monkey::pressBack() {
    const Ref<Stage> stage = Stage::getInstance();
    stage->pressKey(KeyCode::BACK);
    stage->releaseKey(KeyCode::BACK);
    return "back";
}

/// Returns the control's description; empty when there is no live one.
std::string Monkey::tapControl() {
    Elements targets = shownElements();
    const std::vector<Rect> avoided = avoidedAreas();
    // Tested at the centre of the visible area, because that is where the tap goes. An avoided
    // element drops out by this test too, as its own centre lies in its own area.
    std::erase_if(targets, [&avoided](const Ref<FXElement>& element) {
        return !isLiveTarget(element) || liesIn(visibleArea(*element).center(), avoided);
    });
    if (targets.empty())
        return "";
    // min_element takes the first of equals, so the shuffle is what makes the choice among them
    // random. With counts of 2, 0 and 0, either of the last two may be tapped.
    mRandom.shuffle(targets);
    // A control not met before gets a count of 0 here. Counts go by description, so controls that
    // are described alike share one.
    const Ref<FXElement> target = *std::ranges::min_element(
        targets, {}, [this](const Ref<FXElement>& element) { return mTaps[describe(*element)]; });
    // Taken before the tap, which may change the control or remove it.
    const std::string description = describe(*target);
    ++mTaps[description];
    mPlayer.tapAt(visibleArea(*target).center());
    return description;
}

Point Monkey::randomPoint() {
    const Ref<Stage> stage = Stage::getInstance();
    return {static_cast<double>(mRandom.below(stage->stageWidth())),
            static_cast<double>(mRandom.below(stage->stageHeight()))};
}

// A query that finds nothing on show adds no area, so an absent element restricts nothing.
std::vector<Rect> Monkey::avoidedAreas() const {
    std::vector<Rect> areas;
    for (const std::string& query : mAvoided)
        if (const Ref<FXElement> element = findShown(query))
            areas.push_back(visibleArea(*element));
    return areas;
}

// A set, so a layout that shows again is not counted twice. Screens without a file name are passed
// over.
void Monkey::noteLayouts() {
    for (const Ref<FXElement>& element : shownElements())
        if (const Ref<FXScreen> screen = element.as<FXScreen>(); screen && !screen->fileName().empty())
            mLayouts.insert(screen->fileName());
}

} // namespace drive
