/*
 * Turns presses, moves and releases into pointer deltas for a scroller, pairing the mouse lock
 * taken on the first press with one release, and works out how a fling slows.
 */
#include "system/UI/fxUI/ScrollDrag.h"

#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>

bool ScrollDrag::press(const FXPointer& pointer) {
    mPointer = {static_cast<double>(pointer.globalX), static_cast<double>(pointer.globalY)};
    if (std::exchange(mActive, true))
        return false;
    FXUI::getInstance()->lockMouse(true);
    return true;
}

Point ScrollDrag::move(const Event& event) {
    const Point position{event.getParam()["x"].toDouble(), event.getParam()["y"].toDouble()};
    return position - std::exchange(mPointer, position);
}

bool ScrollDrag::release() {
    if (!std::exchange(mActive, false))
        return false;
    // After a forced unlock there is nothing to give back, and a count below zero would lock for good.
    if (const Ref<FXUI> root = FXUI::existing(); root && root->isMouselocked())
        root->lockMouse(false);
    return true;
}

double slowedFling(double velocity, double seconds) {
    constexpr double STAGE_PIXELS_PER_UNIT_OF_FRICTION = 102;
    // The loss is capped at the current speed, so a fling stops at zero and never reverses. On a
    // stage 1020 high, half a second takes off 5: 12 becomes 7, and -3 becomes 0.
    const double loss = Stage::getInstance()->stageHeight() / STAGE_PIXELS_PER_UNIT_OF_FRICTION * seconds;
    return velocity - std::copysign(std::min(std::abs(velocity), loss), velocity);
}
