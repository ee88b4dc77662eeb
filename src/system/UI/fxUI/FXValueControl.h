#pragma once

#include "system/UI/fxUI/FXElement.h"

/// A plus and minus stepper round a skin that the layout already holds: "mBtPlus", "mBtMinus" and "mValue", a text or
/// a text input. It draws nothing; add it to the screen so that it gets the frames in which a held button repeats.
class FXValueControl final : public FXElement {
public:
    static constexpr std::string_view TYPE = "valuecontrol";
    /// The value has changed, whatever the cause.
    static constexpr const char* UPDATE_EVENT = "ValueControlUpdate";

    explicit FXValueControl(const Ref<FXElement>& skin, double value = 1, double minimum = 1, double maximum = 100,
                            double step = 1);

    std::string_view getType() const override { return TYPE; }

    double getValue() const { return mValue; }
    double getMinValue() const { return mMin; }
    double getMaxValue() const { return mMax; }
    void setValue(double value);
    void setMaxValue(double maximum);
    /// Takes effect with the next `setValue`.
    void setMinValue(double minimum) { mMin = minimum; }

    void enableButtons(bool enable, bool reset = false);
    void enableUp(bool enable);
    void enableDown(bool enable);
    /// 1 while plus is held, -1 while minus is, else 0.
    int direction() const { return mValueControlDirection; }

    /// A step that suits the size of a value.
    static double stepFor(double value);
    void setStep() { mStep = stepFor(mValue); }
    /// Lets the step grow, until the value reaches a limit or `stopSpeedUp`.
    void startSpeedUp();
    void stopSpeedUp();

    void update(double delta = 0) override;
    void dispose() override;

private:
    enum class ButtonState { UP_DOWN, DOWN_DOWN, NONE };

    static constexpr int MOUSE_TIME_CONSTRAINT = 300;
    static constexpr int SPEED_UP_PERIOD_MS = 80;

    void enableButtonsByValue();
    void onButtonDown(Event& event);
    void onButtonUp();
    void stepWhileHeld();
    void onSpeedUpTick();
    void onTyped();
    void onTypingEnded();
    /// The input's text without what is neither a digit, nor a sign that the range allows, nor one of `others`.
    std::string typedDigitsAnd(std::string_view others) const;

    Ref<FXButton> mUp;
    Ref<FXButton> mDown;
    Ref<FXElement> mText;
    double mMin;
    double mMax;
    double mStep;
    double mStepSave;
    double mValue = 0;

    ButtonState mButtonState = ButtonState::NONE;
    int mValueControlDirection = 0;
    int mButtonDownCounter = 0;
    std::int64_t mButtonDownTime = 0;

    /// How many ticks a speed-up lasts; 0 is no limit.
    int mSpeedUpLimit;
    std::optional<int> mSpeedUpTicks;
};
