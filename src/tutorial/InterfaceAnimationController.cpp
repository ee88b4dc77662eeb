/*
 * Turns elapsed clock time into values of one element property. `start` or `restart` stamps the
 * start time, and `update` then writes the interpolated value until the run's time is up. A run
 * without a loop ends with an event; a looping one goes through `reverse` and `restart` with its
 * two ends swapped. Durations come in as seconds and are kept in milliseconds.
 */
#include "tutorial/InterfaceAnimationController.h"

#include "base/Clock.h"
#include "system/UI/fxUI/FXElement.h"

#include <array>
#include <utility>

namespace {

constexpr double MS_PER_SECOND = 1000;

using Setter = void (FXElement::*)(double);
constexpr std::array<std::pair<std::string_view, Setter>, 5> PROPERTIES{{
    {"x", &FXElement::setX},
    {"y", &FXElement::setY},
    {"alpha", &FXElement::setAlpha},
    {"scaleX", &FXElement::setScaleX},
    {"scaleY", &FXElement::setScaleY},
}};

} // namespace

InterfaceAnimationController::InterfaceAnimationController(const Ref<FXElement>& target, double start, double stop,
                                                           double seconds, std::string property, bool loop)
    : mElement(target), mProperty(std::move(property)), mStart(start), mEnd(stop), mTime(seconds * MS_PER_SECOND),
      mLoop(loop) {}

void InterfaceAnimationController::start() {
    mStartTime = nowMs();
    mRunning = true;
    if (!mLoop)
        write(mStart);
}

void InterfaceAnimationController::update(double) {
    if (!mRunning || !mElement)
        return;
    mCurrentTick = nowMs();
    const double elapsed = static_cast<double>(mCurrentTick - mStartTime);
    // With 0 to 100 over 2 seconds, 500 ms give a share of 0.25 and the value 25. A time of zero
    // gives the share 1, so the first update writes the end value and ends the run.
    const double share = mTime > 0 ? elapsed / mTime : 1;
    write(mStart + (mEnd - mStart) * share);
    if (elapsed < mTime)
        return;
    // Cleared before the event goes out, so that a listener can call `restart` and keep its new
    // run.
    mRunning = false;
    if (mLoop)
        reverse();
    else
        dispatchEvent(ANIMATION_FINISHED, Value::record({{"element", Value(mElement)}}));
}

void InterfaceAnimationController::restart(const Ref<FXElement>& target, double start, double stop, double seconds,
                                           std::string property) {
    mStartTime = nowMs();
    mStart = start;
    mEnd = stop;
    mTime = seconds * MS_PER_SECOND;
    mProperty = std::move(property);
    mElement = target;
    if (!mLoop)
        write(mStart);
    mRunning = true;
}

void InterfaceAnimationController::reverse() {
    restart(mElement, mEnd, mStart, mTime / MS_PER_SECOND, mProperty);
}

void InterfaceAnimationController::write(double value) const {
    if (!mElement)
        return;
    // An unknown property name writes nothing, yet the run still ends as usual.
    for (const auto& [name, setter] : PROPERTIES)
        if (name == mProperty)
            return ((*mElement).*setter)(value);
}

void InterfaceAnimationController::dispose() {
    mElement = nullptr;
    mRunning = false;
    RootObject::dispose();
}
