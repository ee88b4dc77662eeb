#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "platform/display/Animator.h"

#include <vector>

class DisplayObject;

enum class Easing { LINEAR, EASE_OUT_BACK };

/// Moves properties of a display object to end values over a time, starting from the values they have when the tween
/// first advances. It runs once added to an `Animator`, and stops silently when the target is disposed.
class Tween final : public Object, public Animatable {
public:
    enum class Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA };

    Tween(const Ref<DisplayObject>& target, double seconds, Easing easing = Easing::LINEAR);

    void animate(Property property, double endValue);
    void setOnComplete(Callback<> callback) { mOnComplete = std::move(callback); }
    bool advanceTime(double seconds) override;

private:
    struct Track {
        Property property;
        double from;
        double to;
    };

    Weak<DisplayObject> mTarget;
    double mDuration;
    Easing mEasing;
    double mElapsed = 0;
    bool mStarted = false;
    std::vector<Track> mTracks;
    Callback<> mOnComplete;
};
