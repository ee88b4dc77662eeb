/*
 * Holds delayed calls in one list in arming order and scans it on each frame event, so a delay is
 * a minimum that is rounded up to the next frame.
 */
#include "system/basic/DelayQueue.h"

#include "base/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/FaultBarrier.h"
#include "system/basic/RootObject.h"

#include <algorithm>

DelayQueue::DelayQueue() {
    EventLoop::instance()->addEventListener(EventLoop::ENTER_FRAME, {this, &DelayQueue::onEnterFrame});
}

void DelayQueue::add(RootObject* parent, int delayMs, const Callback<>& callback) {
    mArmed.push_back({parent, callback, nowMs() + delayMs});
}

void DelayQueue::cleanByInstance(const RootObject* instance) {
    std::erase_if(mArmed, [instance](const DelayData& data) { return data.parent == instance; });
}

void DelayQueue::dispose() {
    mArmed.clear();
    Object::dispose();
}

void DelayQueue::onEnterFrame() {
    // The time is read once, so calls that come due while the callbacks run wait for a later
    // frame.
    const auto isDue = [now = nowMs()](const DelayData& data) { return data.dueTime <= now; };
    // Searched anew each time, as a callback may arm and cancel others.
    for (auto due = std::ranges::find_if(mArmed, isDue); due != mArmed.end();
         due = std::ranges::find_if(mArmed, isDue)) {
        // Taken out of the list before it runs, so the callback may change the list freely and the
        // entry fires once.
        const DelayData firing = std::move(*due);
        mArmed.erase(due);
        runGuarded("a delayed call", firing.callBack);
    }
}
