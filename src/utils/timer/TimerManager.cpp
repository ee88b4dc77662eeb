/*
 * Holds single-shot and repeating timers in two lists and fires those that are due at each frame
 * event of the loop, single shots first. Both passes walk a copy of the list, because a callback
 * may add or remove timers while they run. A single shot is removed after it has fired, while a
 * repeating timer stays in place and gets a new end time.
 */
#include "utils/timer/TimerManager.h"

#include "base/Clock.h"
#include "base/Teardown.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/FaultBarrier.h"

#include <algorithm>

TimerObject::TimerObject(std::int64_t endTime, const TimerCallback& cb, int delay, const Value& cbData, bool repeat)
    : mEndTime(endTime), mDelayTime(delay), mCb(cb), mCbData(cbData), mRepeat(repeat) {}

void TimerObject::dispose() {
    mCb = nullptr;
    mCbData = {};
    Object::dispose();
}

void TimerObject::fire() const {
    // A copy, as the callback may remove this timer.
    runGuarded("a timer", [this, data = mCbData] { mCb(data); });
}

TimerManager::TimerManager() {
    EventLoop::instance()->addEventListener(EventLoop::ENTER_FRAME, {this, &TimerManager::onEnterFrame});
}

Ref<TimerManager> TimerManager::getInstance() {
    if (Singleton<TimerManager>::instance()->isDisposed())
        Singleton<TimerManager>::reset();
    return Singleton<TimerManager>::instance();
}

Ref<TimerObject> TimerManager::addTimer(int milliSeconds, const TimerCallback& cb, const Value& cbData, bool repeat) {
    const auto timer = make<TimerObject>(nowMs() + milliSeconds, cb, milliSeconds, cbData, repeat);
    Timers& timers = repeat ? mTimersRepeating : mTimersSingle;
    // Clears out timers whose callback can no longer run; a single shot would otherwise stay until
    // its end time.
    std::erase_if(timers, [](const Ref<TimerObject>& other) { return other->isSilenced(); });
    // Before those that end at the same time, so that they fire in the order added.
    const auto place =
        std::ranges::find_if(timers, [&](const Ref<TimerObject>& other) { return other->mEndTime <= timer->mEndTime; });
    // With ends of 300, 200 and 100 from front to back, a new 200 goes ahead of the old one, and
    // the walk from the back meets the old one first.
    timers.insert(place, timer);
    return timer;
}

Ref<TimerObject> TimerManager::addRepeatingTimer(int milliSeconds, const TimerCallback& cb) {
    return addTimer(milliSeconds, cb, {}, true);
}

bool TimerManager::removeTimer(const Ref<TimerObject>& timerObject) {
    // A reference of its own, as the argument may be the very list entry that the erase
    // overwrites.
    const Ref<TimerObject> timer = timerObject;
    if (!timer || std::erase(timer->repeat() ? mTimersRepeating : mTimersSingle, timer) == 0)
        return false;
    timer->dispose();
    return true;
}

void TimerManager::dispose() {
    for (Timers* timers : {&mTimersSingle, &mTimersRepeating}) {
        // The list is emptied before its timers are disposed, so a removal made meanwhile finds
        // nothing in it.
        for (const Ref<TimerObject>& timer : std::exchange(*timers, {}))
            timer->dispose();
    }
    Object::dispose();
}

void TimerManager::onEnterFrame() {
    fireSingleShots();
    fireRepeating();
}

void TimerManager::fireSingleShots() {
    const std::int64_t now = nowMs();
    Timers due;
    for (auto timer = mTimersSingle.rbegin(); timer != mTimersSingle.rend() && (*timer)->mEndTime <= now; ++timer)
        due.push_back(*timer);
    for (const Ref<TimerObject>& timer : due) {
        timer->fire();
        removeTimer(timer);
    }
}

void TimerManager::fireRepeating() {
    const std::int64_t now = nowMs();
    const Timers soonestFirst(mTimersRepeating.rbegin(), mTimersRepeating.rend());
    // Looks at all of them and does not stop at the first that is not due, since new end times are
    // set below without sorting the list again.
    for (const Ref<TimerObject>& timer : soonestFirst) {
        if (timer->isSilenced()) {
            removeTimer(timer);
        } else if (timer->mEndTime <= now) {
            timer->fire();
            // Due at 1000 with a delay of 100 and met by a frame at 1250, it is next due at 1350;
            // the turns at 1100 and 1200 are not made up.
            timer->mEndTime = now + timer->mDelayTime;
        }
    }
}
