/*
 * Shows a message in place of the layout's own text; the message is kept from construction until
 * the layout has loaded.
 */
#include "screens/overlay/warnings/IGM.h"

#include "system/UI/fxUI/FXButton.h"

IGM::IGM(std::string messageText) : mMessageText(std::move(messageText)) {
    loadXML(sharedLayout("WarningIGM"));
}

void IGM::onLoadComplete() {
    Screen::onLoadComplete();
    if (!mMessageText.empty())
        require("mText01")->setText(mMessageText);
}

void IGM::onButtonClick(FXButton& button) {
    if (button.hasName("mBtContinuePlaying"))
        dispose();
    Screen::onButtonClick(button);
}
