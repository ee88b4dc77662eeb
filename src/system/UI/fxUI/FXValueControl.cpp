/*
 * Keeps a number within two bounds, shows it in a text and changes it by a plus and a minus button
 * or by typing. A button press only records a direction and a time; `update` then does the
 * stepping until the release. New values go through `setValue`, which clamps them, adjusts the
 * buttons, rewrites the text and tells listeners. The speed-up is a separate chain of delayed
 * calls that raises the step and restores it at the end.
 */
#include "system/UI/fxUI/FXValueControl.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cmath>

FXValueControl::FXValueControl(const Ref<FXElement>& skin, double value, double minimum, double maximum, double step)
    : mUp(skin->require<FXButton>("mBtPlus")), mDown(skin->require<FXButton>("mBtMinus")),
      mText(skin->require("mValue")), mMin(minimum), mMax(maximum), mStep(step), mStepSave(step),
      mSpeedUpLimit(toInt32(maximum)) {
    setClickable(false);
    for (const Ref<FXButton>& button : {mUp, mDown}) {
        registerEventListener(button, FXButton::BUTTON_DOWN, {this, &FXValueControl::onButtonDown});
        registerEventListener(button, FXButton::BUTTON_UP, {this, &FXValueControl::onButtonUp});
        // Sliding off a button ends the hold just as a release does.
        registerEventListener(button, FXButton::BUTTON_OUT, {this, &FXValueControl::onButtonUp});
    }
    if (mText.as<FXTextInput>()) {
        registerEventListener(mText, FXTextInput::CHANGE_EVENT, {this, &FXValueControl::onTyped});
        registerEventListener(mText->getParentScreen(), FXTextInput::FOCUS_OUT, {this, &FXValueControl::onTypingEnded});
    }
    setValue(value);
}

void FXValueControl::dispose() {
    mUp = nullptr;
    mDown = nullptr;
    mText = nullptr;
    FXElement::dispose();
}

void FXValueControl::setValue(double value) {
    value = std::min(std::max(value, mMin), mMax);
    const bool changes = value != std::exchange(mValue, value);
    enableButtonsByValue();
    // Rewritten even when the value is the same, so that typed text which was clamped or malformed
    // is replaced.
    mText->setText(Locale::number(mValue));
    if (changes)
        dispatchEvent(UPDATE_EVENT);
}

// Clamps the present value again: at 80, a new maximum of 50 brings it to 50 and dispatches
// `UPDATE_EVENT`.
void FXValueControl::setMaxValue(double maximum) {
    mMax = maximum;
    setValue(mValue);
}

void FXValueControl::enableButtonsByValue() {
    mUp->setEnable(mValue < mMax);
    mDown->setEnable(mValue > mMin);
}

void FXValueControl::enableButtons(bool enable, bool reset) {
    mText->setEnable(enable);
    if (!enable) {
        mUp->setEnable(false);
        mDown->setEnable(false);
        return;
    }
    enableButtonsByValue();
    if (reset) {
        mButtonDownCounter = 0;
        mValueControlDirection = 0;
        mButtonDownTime = nowMs();
        stopSpeedUp();
    }
}

void FXValueControl::enableUp(bool enable) {
    mUp->setEnable(enable);
    mButtonState = enable ? ButtonState::UP_DOWN : ButtonState::NONE;
}

void FXValueControl::enableDown(bool enable) {
    mDown->setEnable(enable);
    mButtonState = enable ? ButtonState::DOWN_DOWN : ButtonState::NONE;
}

void FXValueControl::onButtonDown(Event& event) {
    const bool isPlus = event.target() == mUp;
    mButtonDownCounter = 0;
    mButtonDownTime = nowMs();
    mValueControlDirection = isPlus ? 1 : -1;
    mButtonState = isPlus ? ButtonState::UP_DOWN : ButtonState::DOWN_DOWN;
}

void FXValueControl::onButtonUp() {
    mButtonDownCounter = 0;
    mValueControlDirection = 0;
    mButtonState = ButtonState::NONE;
}

void FXValueControl::update(double delta) {
    if (mButtonState != ButtonState::NONE)
        stepWhileHeld();
    // A step can dispatch `UPDATE_EVENT`, and a listener may dispose the control.
    if (isValid())
        FXElement::update(delta);
}

void FXValueControl::stepWhileHeld() {
    // Kept in a local, since a listener told by `setValue` may dispose the control, which clears
    // `mUp` and `mDown`.
    const Ref<FXButton> held = mButtonState == ButtonState::UP_DOWN ? mUp : mDown;
    // The first update after a press steps at once; further steps wait until
    // `MOUSE_TIME_CONSTRAINT` has passed since the press, then come with every update.
    if (++mButtonDownCounter == 1 || nowMs() - mButtonDownTime >= MOUSE_TIME_CONSTRAINT)
        setValue(mValue + toInt32(mStep * mValueControlDirection));
    // A disabled button reports no release of its own.
    if (!held->enabled())
        held->dispatchEvent(FXButton::BUTTON_UP);
}

double FXValueControl::stepFor(double value) {
    struct StepBelow {
        double limit;
        double step;
    };
    // The rows must ascend, as the first limit above the value wins: 99,999 gives 1000, 100,000
    // gives 5000, and 10,000,000 is past the table and gives 1,000,000.
    constexpr StepBelow STEPS[] = {{100'000, 1000}, {250'000, 5000}, {1'000'000, 10'000}, {10'000'000, 100'000}};
    constexpr double LARGEST_STEP = 1'000'000;
    const auto* fitting = std::ranges::find_if(STEPS, [&](const StepBelow& row) { return value < row.limit; });
    return fitting == std::end(STEPS) ? LARGEST_STEP : fitting->step;
}

void FXValueControl::startSpeedUp() {
    // Drops a pending tick, so that two chains do not run at once.
    releaseDelayCall();
    mSpeedUpTicks = 0;
    delayCall(SPEED_UP_PERIOD_MS, {this, &FXValueControl::onSpeedUpTick});
}

void FXValueControl::onSpeedUpTick() {
    // Each tick adds 1: a step of 10 is 15 after five ticks, and `stopSpeedUp` takes it back to
    // 10.
    ++mStep;
    if (++*mSpeedUpTicks == mSpeedUpLimit || mValue == mMax || mValue <= mMin)
        stopSpeedUp();
    else
        delayCall(SPEED_UP_PERIOD_MS, {this, &FXValueControl::onSpeedUpTick});
}

void FXValueControl::stopSpeedUp() {
    if (!mSpeedUpTicks)
        return;
    releaseDelayCall();
    mSpeedUpTicks.reset();
    mStep = mStepSave;
}

std::string FXValueControl::typedDigitsAnd(std::string_view others) const {
    std::string typed = mText->text();
    std::erase_if(typed, [&](char character) {
        const bool isDigit = character >= '0' && character <= '9';
        return !isDigit && !(character == '-' && mMin < 0) && !contains(others, {&character, 1});
    });
    return typed;
}

void FXValueControl::onTyped() {
    mText->setText(typedDigitsAnd(",."));
}

void FXValueControl::onTypingEnded() {
    // Separators are dropped here, so "1,250" is read as 1250. With a negative minimum a lone "-"
    // can remain; it is no number, counts as 0 and is then clamped.
    const double typed = parseNumber(typedDigitsAnd(""));
    setValue(std::isnan(typed) ? 0 : typed);
}
