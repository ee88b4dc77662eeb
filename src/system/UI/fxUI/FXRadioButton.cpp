/*
 * Turns a check box into one choice of a group, optionally with several numbered pressed states.
 * mouseUp works out the new state, applies it through setButtonState, clears the siblings the same
 * way and then reports the click to the screen, while chooseState turns the number into a state
 * name.
 */
#include "system/UI/fxUI/FXRadioButton.h"

#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

void FXRadioButton::setButtonState(bool state) {
    const bool changes = state != isPressed();
    FXCheckBox::setButtonState(state);
    if (changes && isValid())
        getParentScreen()->onChangeElement(*this);
}

void FXRadioButton::mouseUp() {
    const int count = pressedStates();
    if (!enabled() || (isPressed() && !deselectable() && count <= 0))
        return;
    if (count > 0) {
        // With a count of 3 the number runs 0, 1, 2, 3, 0; if deselecting is not allowed, 3 leads
        // to 1.
        mPressedState = (mPressedState + 1) % (count + 1);
        if (mPressedState == 0 && !deselectable())
            mPressedState = 1;
        setButtonState(mPressedState != 0);
    } else {
        setButtonState(!isPressed());
    }
    for (const Ref<FXRadioButton>& other : getSiblings())
        other->setButtonState(false);
    // Change hooks have run by now and may have disposed the button.
    if (isValid())
        getParentScreen()->onElementClick(*this);
}

std::vector<Ref<FXRadioButton>> FXRadioButton::getSiblings() const {
    std::vector<Ref<FXRadioButton>> siblings;
    if (const Ref<FXElement> holder = parent())
        for (const Ref<FXElement>& child : holder->getChildren())
            if (const Ref<FXRadioButton> other = child.as<FXRadioButton>(); other && other != this)
                siblings.push_back(other);
    return siblings;
}

std::string FXRadioButton::chooseState() {
    const std::string state = FXCheckBox::chooseState();
    if (state == FXLayout::STATE_DISABLED || state == FXLayout::STATE_NORMAL)
        mPressedState = 0;
    const int count = pressedStates();
    if (state != FXLayout::STATE_SELECTED || count <= 0)
        return state;
    // A button pressed by code may still have number 0 and gets 1; with a count of 3, a 5 becomes
    // 3.
    mPressedState = std::clamp(mPressedState, 1, count);
    return state + std::to_string(mPressedState);
}
