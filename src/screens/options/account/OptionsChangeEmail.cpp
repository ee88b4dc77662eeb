/*
 * Lets the player enter a new address twice and sends it to Lumerd. canSend holds the one rule for
 * both the state of the confirm button and the click on it, and the answer leads to a popup either
 * way: success closes the screen once confirmed, while a failure leaves it open for another try.
 */
#include "screens/options/account/OptionsChangeEmail.h"

#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lumerd/Lumerd.h"
#include "utils/Utils.h"

OptionsChangeEmail::OptionsChangeEmail() : Screen(true) {
    loadXML(sharedLayout("OptionsChangeMail"));
}

bool OptionsChangeEmail::canSend(std::string_view address, std::string_view repeated) {
    return address == repeated && Utils::isEmailValid(address);
}

void OptionsChangeEmail::onLoadComplete() {
    Screen::onLoadComplete();
    // Both inputs start without a checked address; onTextInputChange unlocks the button.
    require("mBtConfirm")->setEnable(false);
}

bool OptionsChangeEmail::entriesPass() const {
    return canSend(require<FXDefaultTextInput>("mInputNew")->enteredText(),
                   require<FXDefaultTextInput>("mInputConfirm")->enteredText());
}

void OptionsChangeEmail::onTextInputChange(FXTextInput& input) {
    Screen::onTextInputChange(input);
    require("mBtConfirm")->setEnable(entriesPass());
}

void OptionsChangeEmail::onButtonClick(FXButton& button) {
    // The entries are tested again at the click, so sending does not depend on the button's state
    // alone.
    if (button.hasName("mBtConfirm") && button.enabled() && entriesPass()) {
        const std::string address = require<FXDefaultTextInput>("mInputNew")->enteredText();
        Lumerd::getInstance()->setAccountData(Value::record({{"email", address}}),
                                              {this, &OptionsChangeEmail::onChanged},
                                              {this, &OptionsChangeEmail::onFailed});
    }
    Screen::onButtonClick(button);
}

void OptionsChangeEmail::onChanged(const Value& answer) {
    // Success needs a boolean true as the first element; a true-like number or text does not
    // count.
    if (answer[0].isBool() && answer[0].toBool())
        Popup::showPopupInfo("IDS_EMAIL_CHANGED", {.okCB = {this, [this] { dispose(); }}});
}

void OptionsChangeEmail::onFailed(int code, const std::string& text) {
    Popup::showPopupInfo(Lumerd::faultMessage(code, text));
}
