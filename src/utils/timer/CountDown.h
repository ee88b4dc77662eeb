#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class TimerObject;

/// How a `CountDown` writes the time that is left.
struct CountDownFormat {
    enum Form {
        /// Days, then hours, minutes and seconds.
        FORMAT_DAYS,
        /// The days are counted into the hours.
        FORMAT_HOURS,
        /// Only the days while there is more than one, then as `FORMAT_HOURS`.
        FORMAT_DYNAMIC,
        /// The bare number of seconds.
        FORMAT_NONE,
    };

    /// A sentence that takes the time as one of its parameters; without one, the time stands alone.
    std::string stringID;
    /// The sentence's other parameters, and where among them the time goes.
    ValueList params;
    int pos = 0;
    /// Unit words instead of the clock form.
    bool useUnits = false;
    bool showSeconds = true;
    Form format = FORMAT_DAYS;
};

/// Counts seconds down from the moment it is made and writes what is left into an element. Without an element it is
/// a plain timer. It runs until it ends or is disposed.
class CountDown final : public RootObject {
public:
    /// The whole seconds have changed.
    static constexpr const char* UPDATE_EVENT = "CountDown_Update";
    /// Less than a second is left.
    static constexpr const char* FINISHED_EVENT = "CountDown_Finished";

    /// Less than nothing counts as nothing.
    explicit CountDown(double seconds, const Ref<FXElement>& fxElement = {}, CountDownFormat format = {});

    int getRemainingSeconds() const;
    /// Moves the end. A countdown that has ended stays ended.
    void setSeconds(double seconds);

    void dispose() override;

private:
    static constexpr int TIMER_TICK_DELAY = 100;

    void start(double seconds);
    void onTick();
    /// False when the whole seconds are those written last.
    bool writeText();
    std::string timeText(int seconds) const;

    Ref<FXElement> mFxElement;
    CountDownFormat mFormat;
    std::int64_t mEndTime = 0;
    int mOldValue = -1;
    Ref<TimerObject> mTimerTick;
};
