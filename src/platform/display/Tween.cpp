/*
 * Eases a set of properties of one display object toward end values. Calls to `animate` collect
 * tracks; `advanceTime` then adds up the time, computes the value of each track and writes it
 * through a table of getters and setters indexed by property.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace {

struct TweenAccessors {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of `Tween::Property`.
constexpr TweenAccessors TWEEN_ACCESSORS[] = {
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
};

double readProperty(const DisplayObject& object, Tween::Property property) {
    const auto get = TWEEN_ACCESSORS[int(property)].get;
    return (object.*get)();
}

void writeProperty(DisplayObject& object, Tween::Property property, double value) {
    const auto set = TWEEN_ACCESSORS[int(property)].set;
    (object.*set)(value);
}

double eased(Easing easing, double share) {
    if (easing == Easing::LINEAR)
        return share;
    constexpr double OVERSHOOT = 1.70158; // peaks a tenth beyond the end
    const double rest = share - 1;
    // Ends exactly at 1, where `rest` is 0, and passes it on the way: share 0.5 gives 0.25 *
    // 0.35079 + 1, about 1.09.
    return rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT) + 1;
}

} // namespace

Tween::Tween(const Ref<DisplayObject>& target, double seconds, Easing easing)
    : mTarget(target), mDuration(seconds), mEasing(easing) {}

void Tween::animate(Property property, double endValue) {
    // The 0 stands in until the first advance reads the real start value, so tracks belong before
    // that call.
    mTracks.push_back({property, 0, endValue});
}

bool Tween::advanceTime(double seconds) {
    DisplayObject* const target = mTarget.get();
    if (!target || target->isDisposed())
        return false;
    if (!std::exchange(mStarted, true)) {
        for (Track& track : mTracks)
            track.from = readProperty(*target, track.property);
    }
    mElapsed += seconds;
    // When done, end values are written without easing, so a duration of 0 never reaches the
    // division below.
    const bool done = mElapsed >= mDuration;
    for (const Track& track : mTracks) {
        const double value =
            done ? track.to : track.from + (track.to - track.from) * eased(mEasing, mElapsed / mDuration);
        writeProperty(*target, track.property, value);
    }
    // Comes after the loop, so the callback finds the end values already written.
    if (done)
        mOnComplete();
    return !done;
}
