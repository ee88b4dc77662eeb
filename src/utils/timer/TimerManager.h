#pragma once

#include "base/PendingCallback.h"
#include "base/Value.h"

/// Gets the timer's data, or leaves the argument out.
using TimerCallback = Callback<const Value&>;

/// One timer, and the handle with which it is removed. Disposing it stops it as well.
class TimerObject final : public Object {
public:
    TimerObject(std::int64_t endTime, const TimerCallback& cb, int delay, const Value& cbData, bool repeat);

    /// The clock reading at which the timer is due.
    std::int64_t endTime() const { return mEndTime; }
    int delayTime() const { return mDelayTime; }
    bool repeat() const { return mRepeat; }

    void dispose() override;

private:
    friend class TimerManager;

    void fire() const;
    bool isSilenced() const { return isDisposed() || (mCb && !mCb.isLive()); }

    std::int64_t mEndTime;
    int mDelayTime;
    PendingCallback<const Value&> mCb;
    Value mCbData;
    bool mRepeat;
};

/// Single-shot and repeating timers, tested once a frame. A timer ends by itself when its callback's owner is disposed.
class TimerManager final : public Object {
public:
    TimerManager();

    /// After `dispose`, which drops every timer, this makes a fresh manager.
    static Ref<TimerManager> getInstance();

    /// Fires on the first frame at least `milliSeconds` from now, never at once. A repeating timer fires at most once
    /// a frame and counts its next delay from that frame.
    Ref<TimerObject> addTimer(int milliSeconds, const TimerCallback& cb, const Value& cbData = {}, bool repeat = false);
    Ref<TimerObject> addRepeatingTimer(int milliSeconds, const TimerCallback& cb);
    /// A flag in third place would be taken for the data.
    template <class Flag>
    requires std::is_same_v<Flag, bool>
    void addTimer(int, const TimerCallback&, Flag) = delete;

    /// False when the timer is null or not pending.
    bool removeTimer(const Ref<TimerObject>& timerObject);

    void dispose() override;

private:
    using Timers = std::vector<Ref<TimerObject>>;

    void onEnterFrame();
    void fireSingleShots();
    void fireRepeating();

    /// The soonest timer is the last.
    Timers mTimersSingle;
    Timers mTimersRepeating;
};
