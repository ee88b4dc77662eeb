#pragma once

#include "system/basic/RootObject.h"

#include <optional>

class FXElement;
class FXScrollbar;
class FXTextInput;

/// Makes a stepper for a bounded number of a layout group: the input "mValue", the buttons "mBtPlus" and "mBtMinus",
/// and perhaps the scroll bar "mSlider".
class ValueControl final : public RootObject {
public:
    enum Type { TYPE_NUMBER, TYPE_CURRENCY };

    /// The value was set, or the field's text has changed: ask `isValid` before acting on it.
    static constexpr const char* VALUE_CHANGED = "valueChanged";

    ValueControl(const Ref<FXElement>& valueControlGroup, double min, double max, double step, double value,
                 Type type = TYPE_NUMBER, int precision = 0);

    double getValue() const { return mValue; }
    void setValue(double value);
    /// Sets the value, but lets the field show the number even when it is out of bounds.
    void setFakeValue(double value);
    /// Whether the field holds a number and the player has finished typing it.
    bool isValid() const { return !mConfirmationStillRequired && typedNumber(); }

    int getMinValue() const;
    int getMaxValue() const;
    /// The value stays until it is next set.
    void setRange(double min, double max);
    void setStep(double step) { mStep = step; }
    /// Chooses a step that suits the size of the value.
    void autoAdjustStep();
    void enable(bool enable);

    void dispose() override;

private:
    static constexpr int HOLD_DELAY_MS = 500;
    static constexpr int REPEAT_MS = 100;

    void showInField(double value);
    void updateButtons();
    std::optional<double> typedNumber() const;

    void onPressAnywhere(Event& event);
    void onRelease() { releaseDelayCall(); }
    void stepHeldButton(int delayMs);
    void onRepeat() { stepHeldButton(REPEAT_MS); }
    void onFieldChange();
    void onFieldConfirmed();
    void onSliderScroll();

    Ref<FXTextInput> mValueText;
    Ref<FXElement> mBtIncrease;
    Ref<FXElement> mBtDecrease;
    Ref<FXScrollbar> mSlider;
    Ref<FXElement> mHeldButton;
    double mMin;
    double mMax;
    double mStep;
    double mValue = 0;
    Type mType;
    int mPrecision;
    bool mEnabled = true;
    bool mConfirmationStillRequired = false;
    bool mIsWritingField = false;
};
