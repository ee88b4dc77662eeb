/*
 * Keeps one number within bounds and mirrors it in a text field, two step buttons and an optional
 * slider. Input from any of them ends in setValue, which clamps, writes the number back to the
 * slider and field, refreshes the buttons and dispatches VALUE_CHANGED. Typing is the exception:
 * while the field has focus the stored value stays as it was, and only confirmation or loss of
 * focus takes the typed number over. A VALUE_CHANGED listener may dispose this object, which is
 * why some methods check for that after setValue.
 */
#include "screens/controls/ValueControl.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/FXValueControl.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <cctype>

ValueControl::ValueControl(const Ref<FXElement>& valueControlGroup, double min, double max, double step, double value,
                           Type type, int precision)
    : mMin(min), mMax(max), mStep(step), mType(type), mPrecision(precision) {
    valueControlGroup->calcTemplate();
    mValueText = valueControlGroup->require<FXTextInput>("mValue");
    mBtIncrease = valueControlGroup->require("mBtPlus");
    mBtDecrease = valueControlGroup->require("mBtMinus");
    mSlider = valueControlGroup->search<FXScrollbar>("mSlider");
    mValueText->setRestrict("0123456789");
    // Runs before the listeners below exist, so these first writes do not come back as input.
    setValue(value);

    // Presses and releases are heard on the root, so letting go outside a button also ends its
    // repeat.
    registerEventListener(FXUI::getInstance(), FXUI::SELECTION, {this, &ValueControl::onPressAnywhere});
    registerEventListener(FXUI::getInstance(), FXUI::UP_EVENT, {this, &ValueControl::onRelease});
    registerEventListener(mSlider, FXScrollbar::SCROLL, {this, &ValueControl::onSliderScroll});
    registerEventListener(mValueText, FXTextInput::CHANGE_EVENT, {this, &ValueControl::onFieldChange});
    registerEventListener(mValueText, FXTextInput::RETURN_EVENT, {this, &ValueControl::onFieldConfirmed});
    registerEventListener(mValueText->getParentScreen(), FXTextInput::FOCUS_OUT,
                          {this, &ValueControl::onFieldConfirmed});
}

void ValueControl::dispose() {
    mValueText = nullptr;
    mBtIncrease = mBtDecrease = mHeldButton = nullptr;
    mSlider = nullptr;
    RootObject::dispose();
}

int ValueControl::getMinValue() const {
    return toInt32(mMin);
}

int ValueControl::getMaxValue() const {
    return toInt32(mMax);
}

// The slider and buttons keep their state too, until setValue runs or, for the buttons, enable.
void ValueControl::setRange(double min, double max) {
    mMin = min;
    mMax = max;
}

void ValueControl::autoAdjustStep() {
    mStep = FXValueControl::stepFor(mValue);
}

void ValueControl::setValue(double value) {
    // With bounds 0 and 200, 250 becomes 200; a value of 50 then puts the slider at 0.25. Equal
    // bounds give 0, as the division would be by zero.
    mValue = std::min(std::max(value, mMin), mMax);
    if (mSlider)
        mSlider->setScrollProgress(mMin == mMax ? 0 : (mValue - mMin) / (mMax - mMin));
    showInField(mValue);
    updateButtons();
    dispatchEvent(VALUE_CHANGED);
}

// With a maximum of 100, 150 stores 100 but leaves 150 in the field. The field is written again
// after setValue, unless a listener has disposed this object meanwhile.
void ValueControl::setFakeValue(double value) {
    setValue(value);
    if (!isDisposed())
        showInField(value);
}

void ValueControl::showInField(double value) {
    // The flag makes onFieldChange ignore the change event that our own setText raises.
    mIsWritingField = true;
    mValueText->setText(mType == TYPE_CURRENCY ? Locale::currency(value) : toFixed(value, mPrecision));
    mIsWritingField = false;
    mConfirmationStillRequired = false;
}

void ValueControl::enable(bool enable) {
    mEnabled = enable;
    mValueText->setEnable(enable);
    if (mSlider)
        mSlider->setEnable(enable);
    updateButtons();
}

void ValueControl::updateButtons() {
    // A button works only if a whole step fits: at 9 with a step of 3 and a maximum of 10, plus is
    // off, though 10 can still be typed.
    mBtIncrease->setEnable(mEnabled && mValue + mStep <= mMax);
    mBtDecrease->setEnable(mEnabled && mValue - mStep >= mMin);
}

/// Only digits can be typed, so anything else in the field is the currency sign or a separator that we wrote.
std::optional<double> ValueControl::typedNumber() const {
    std::string digits = mValueText->text();
    // Cuts off the fraction, because the filter below drops the point and would read 12.50 as
    // 1250.
    if (mType == TYPE_NUMBER)
        digits = split(digits, ".").front();
    const bool isNegative = contains(digits, "-");
    std::erase_if(digits, [](unsigned char character) { return !std::isdigit(character); });
    if (digits.empty())
        return std::nullopt;
    return isNegative ? -parseNumber(digits) : parseNumber(digits);
}

void ValueControl::onPressAnywhere(Event& event) {
    releaseDelayCall();
    const auto pressed = event.getParam().as<FXElement>();
    mHeldButton = mBtIncrease->isDescendant(pressed)   ? mBtIncrease
                  : mBtDecrease->isDescendant(pressed) ? mBtDecrease
                                                       : nullptr;
    // The first step comes at once, the second after 600 ms, and further ones every 100 ms.
    stepHeldButton(HOLD_DELAY_MS + REPEAT_MS);
}

void ValueControl::stepHeldButton(int delayMs) {
    if (!mHeldButton || !mHeldButton->enabled())
        return;
    // Scheduled before setValue, whose listeners may dispose this object. At a bound setValue
    // disables the button, so the next repeat stops at the check above.
    delayCall(delayMs, {this, &ValueControl::onRepeat});
    setValue(mHeldButton == mBtIncrease ? mValue + mStep : mValue - mStep);
}

void ValueControl::onFieldChange() {
    if (mIsWritingField)
        return;
    const std::optional<double> typed = typedNumber();
    // A number still being typed may be incomplete, so it is announced but not stored, and isValid
    // stays false.
    mConfirmationStillRequired = mValueText->hasFocus();
    if (mConfirmationStillRequired || !typed)
        dispatchEvent(VALUE_CHANGED);
    else if (*typed != mValue)
        setValue(*typed);
}

void ValueControl::onFieldConfirmed() {
    const std::optional<double> typed = typedNumber();
    // An empty field leaves the stored value alone; isValid reports false because there is no
    // number.
    if (!typed) {
        dispatchEvent(VALUE_CHANGED);
        return;
    }
    setValue(*typed);
    if (mValueText && mValueText->hasFocus())
        mValueText->removeFocus();
}

void ValueControl::onSliderScroll() {
    // Lands on whole numbers: bounds 1 and 10 at half way give 5.5, hence 6, and setValue moves
    // the slider to match.
    setValue(roundHalfUp(mMin + (mMax - mMin) * mSlider->getScrollProgress()));
    dispatchEvent(VALUE_CHANGED);
}
