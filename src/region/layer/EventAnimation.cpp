/*
 * Moves a sign in a cycle of two tweens and a pause: playAnimation stretches it upwards, fall
 * brings it back, and rest starts the next round by a timer. Each step is the completion callback
 * of the one before, and mStop is read only in rest, so a hop once begun is finished.
 */
#include "region/layer/EventAnimation.h"

#include "platform/display/Tween.h"
#include "utils/timer/TimerManager.h"

namespace {

constexpr double HOP_HEIGHT = 10;
constexpr double HOP_PHASE_SECONDS = 0.5;
constexpr Point HOP_STRETCH{0.8, 1.2};
constexpr int HOP_PAUSE_MS = 1500;

} // namespace

EventAnimation::EventAnimation(Ref<Texture> texture) : Image(std::move(texture)) {
    setPivot(width() / 2, height());
    setTouchable(false);
}

void EventAnimation::playAnimation(bool afterStop) {
    mStop = afterStop;
    move(-HOP_HEIGHT, HOP_STRETCH, Easing::LINEAR, {this, &EventAnimation::fall});
}

void EventAnimation::fall() {
    move(HOP_HEIGHT, {1, 1}, Easing::EASE_OUT_BACK, {this, &EventAnimation::rest});
}

void EventAnimation::rest() {
    if (!mStop)
        TimerManager::getInstance()->addTimer(HOP_PAUSE_MS, {this, [this] { playAnimation(); }});
}

void EventAnimation::move(double dy, Point scale, Easing easing, const Callback<>& onComplete) {
    const auto tween = make<Tween>(this, HOP_PHASE_SECONDS, easing);
    // The goal is relative to the present place: from 200 the sign goes to 190 and then back to
    // 200.
    tween->animate(Tween::Property::Y, y() + dy);
    tween->animate(Tween::Property::SCALE_X, scale.x);
    tween->animate(Tween::Property::SCALE_Y, scale.y);
    tween->setOnComplete(onComplete);
    Animator::shared().add(tween);
}
