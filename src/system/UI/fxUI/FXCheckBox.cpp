/*
 * Flips the tick and updates the look before reporting the click.
 */
#include "system/UI/fxUI/FXCheckBox.h"

void FXCheckBox::setButtonState(bool state) {
    setPressed(state);
    updateState();
}

void FXCheckBox::mouseUp() {
    if (!enabled())
        return;
    setButtonState(!isPressed());
    reportClick();
}
