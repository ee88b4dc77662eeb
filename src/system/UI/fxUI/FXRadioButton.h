#pragma once

#include "system/UI/fxUI/FXCheckBox.h"

/// A check box that deselects the other radio buttons of its parent. With "pressedStates" N, clicks cycle it through
/// the states "selected1" to "selectedN".
class FXRadioButton : public FXCheckBox {
public:
    static constexpr std::string_view TYPE = "radiobutton";
    static constexpr PropertyKey PROPERTY_DESELECTABLE = "deselectable";
    static constexpr PropertyKey PROPERTY_PRESSED_STATES = "pressedStates";

    explicit FXRadioButton(const Ref<FXLibrary>& library = {}) : FXCheckBox(library) {}

    std::string_view getType() const override { return TYPE; }

    int pressedStates() const { return getProperty(PROPERTY_PRESSED_STATES).toInt(); }
    void setPressedStates(int count) { setPropertyAndInvalidate(PROPERTY_PRESSED_STATES, count); }
    bool deselectable() const { return truthyProperty(PROPERTY_DESELECTABLE); }
    void setDeselectable(bool deselectable) { setPropertyAndInvalidate(PROPERTY_DESELECTABLE, deselectable); }
    /// The numbered state; 0 is none.
    int getPressedState() const { return mPressedState; }
    void setPressedState(int value) { mPressedState = value; }

    /// Reports a change to the screen, and leaves the siblings alone.
    void setButtonState(bool state) override;
    void mouseUp() override;
    std::vector<Ref<FXRadioButton>> getSiblings() const;

private:
    std::string chooseState() override;

    int mPressedState = 0;
};
