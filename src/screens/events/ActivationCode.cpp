/*
 * Passes the entered code and both callbacks to Lumerd on confirmation and disposes the dialog
 * without waiting for the answer; cancelling disposes it without sending anything.
 */
#include "screens/events/ActivationCode.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"

ActivationCode::ActivationCode(Lumerd::Success onActivated, Lumerd::Failure onRefused)
    : mOnActivated(std::move(onActivated)), mOnRefused(std::move(onRefused)) {
    loadXML(sharedLayout("ActivationCode"));
}

void ActivationCode::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk")) {
        const std::string code = require<FXDefaultTextInput>("mInpCode")->enteredText();
        Lumerd::getInstance()->activate(code, mOnActivated, mOnRefused);
        return dispose();
    }
    if (button.hasName("mBtCancel"))
        return dispose();
    // Buttons other than these two are left to the base screen.
    Screen::onButtonClick(button);
}
