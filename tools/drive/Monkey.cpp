#include "drive/Monkey.h"

#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace drive {
namespace {

constexpr double CONTROL_TAP_SHARE = 0.75;
/// The pause after an input is anything up to this, so that some inputs land in the middle of an animation.
constexpr int MAX_PAUSE_FRAMES = 24;
constexpr const char* MONKEY_TEXTS[] = {"a",      "Zarventhal", "42",       "-1",         " ",
                                        "<b>&\"", "ÄÖÜ 鉄道",   "IDS_NONE", "99999999999"};

bool isListRow(const Ref<FXElement>& element) {
    const Ref<FXListBox> list = element->getParentListbox();
    return list && list->getRowIndex(element) >= 0;
}

bool isLiveTarget(const Ref<FXElement>& element) {
    return (isControl(*element) || isListRow(element)) && element->getAbsoluteEnabled() &&
           !visibleArea(*element).isEmpty() && !obstacleTo(*element);
}

} // namespace

std::string Monkey::step() {
    noteLayouts();
    const std::string action = act();
    mPlayer.waitFrames(mRandom.between(1, MAX_PAUSE_FRAMES));
    noteLayouts();
    return action;
}

std::string Monkey::act() {
    const Ref<Stage> stage = Stage::getInstance();
    if (stage->isTextInputActive() && mRandom.chance(0.5)) {
        const std::string text = mRandom.pick(MONKEY_TEXTS);
        stage->typeText(text);
        return "type " + text;
    }
    if (const std::string tapped = mRandom.chance(CONTROL_TAP_SHARE) ? tapControl() : ""; !tapped.empty())
        return "tap " + tapped;

    const Point point = randomPoint();
    switch (mRandom.below(4)) {
    case 0:
        mPlayer.tapAt(point);
        return fmt::format("tap-at {} {}", point.x, point.y);
    case 1: {
        const Point end = randomPoint();
        mPlayer.drag(point, end, mRandom.between(2, MAX_PAUSE_FRAMES));
        return fmt::format("drag {} {} {} {}", point.x, point.y, end.x, end.y);
    }
    case 2:
        stage->movePointer(point);
        stage->turnWheel(mRandom.between(-3, 3) * PointerEvent::WHEEL_NOTCH);
        return fmt::format("wheel at {} {}", point.x, point.y);
    default:
        stage->pressKey(KeyCode::BACK);
        stage->releaseKey(KeyCode::BACK);
        return "back";
    }
}

/// Returns the control's description; empty when there is no live one.
std::string Monkey::tapControl() {
    Elements targets = shownElements();
    std::erase_if(targets, [](const Ref<FXElement>& element) { return !isLiveTarget(element); });
    if (targets.empty())
        return "";
    mRandom.shuffle(targets);
    const Ref<FXElement> target = *std::ranges::min_element(
        targets, {}, [this](const Ref<FXElement>& element) { return mTaps[describe(*element)]; });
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

void Monkey::noteLayouts() {
    for (const Ref<FXElement>& element : shownElements())
        if (const Ref<FXScreen> screen = element.as<FXScreen>(); screen && !screen->fileName().empty())
            mLayouts.insert(screen->fileName());
}

} // namespace drive
