/*
 * Turns a length in seconds into a fixed end on the clock and works out what is left from it at
 * each look, so late ticks do not add up to an error. A repeating timer polls for changes; a poll
 * rewrites the text and reports an update only when the whole seconds differ from those written
 * last. The poll that finds none left stops the timer and then reports the end.
 */
#include "utils/timer/CountDown.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

CountDown::CountDown(double seconds, const Ref<FXElement>& fxElement, CountDownFormat format)
    : mFxElement(fxElement), mFormat(std::move(format)) {
    start(seconds);
    writeText();
    mTimerTick = TimerManager::getInstance()->addRepeatingTimer(TIMER_TICK_DELAY, {this, &CountDown::onTick});
}

void CountDown::start(double seconds) {
    // Widened to 64 bits before the multiplication, as about 25 days in milliseconds already
    // overflow an int.
    mEndTime = nowMs() + std::int64_t{std::max(0, toInt32(seconds))} * MS_PER_SECOND;
}

int CountDown::getRemainingSeconds() const {
    return static_cast<int>(std::max<std::int64_t>(0, mEndTime - nowMs()) / MS_PER_SECOND);
}

void CountDown::setSeconds(double seconds) {
    // Still counts to the old end. While the timer runs, the next tick finds the new seconds,
    // writes them and reports the update.
    writeText();
    start(seconds);
}

void CountDown::onTick() {
    if (writeText())
        dispatchEvent(UPDATE_EVENT);
    // A listener to the update may have disposed this countdown, and then no end is reported.
    if (!isDisposed() && getRemainingSeconds() == 0) {
        mTimerTick = kill(mTimerTick);
        dispatchEvent(FINISHED_EVENT);
    }
}

bool CountDown::writeText() {
    const int remaining = getRemainingSeconds();
    // The -1 it starts with never equals a remaining time, so the first call writes even a zero.
    if (remaining == std::exchange(mOldValue, remaining))
        return false;
    if (!mFxElement || !mFxElement->isValid())
        return true;
    if (mFormat.stringID.empty()) {
        mFxElement->setText(timeText(remaining));
    } else {
        ValueList params = mFormat.params;
        // A position past the end appends: 5 among two parameters becomes 2.
        params.insert(params.begin() + std::min<std::size_t>(mFormat.pos, params.size()), timeText(remaining));
        mFxElement->setText(Locale::translate(mFormat.stringID, params));
    }
    return true;
}

std::string CountDown::timeText(int seconds) const {
    const auto duration = [&](bool daysAsHours) {
        return Utils::formatTime(seconds, mFormat.useUnits, mFormat.showSeconds, daysAsHours);
    };
    switch (mFormat.format) {
    case CountDownFormat::FORMAT_DAYS:
        return duration(false);
    case CountDownFormat::FORMAT_HOURS:
        return duration(true);
    case CountDownFormat::FORMAT_DYNAMIC:
        return seconds > SECONDS_PER_DAY ? split(duration(false), ",").front() : duration(true);
    case CountDownFormat::FORMAT_NONE:
        break;
    }
    return std::to_string(seconds);
}

void CountDown::dispose() {
    mTimerTick = kill(mTimerTick);
    mFxElement = nullptr;
    mFormat = {};
    RootObject::dispose();
}
