/*
 * Leads a guest either on without an account or to the registration, by way of the callback given
 * at construction.
 */
#include "screens/startflow/StartFlowInstantAccountPopUp.h"

#include "screens/startflow/StartFlow.h"
#include "system/UI/fxUI/FXButton.h"

StartFlowInstantAccountPopUp::StartFlowInstantAccountPopUp(const Callback<>& onRegister, bool useBackButton)
    : Screen(useBackButton), mOnRegister(onRegister) {
    loadXML("shared/WarningInstantAccount.xml");
}

void StartFlowInstantAccountPopUp::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSkip")) {
        StartFlow::signUpAsGuest(this);
    } else if (button.hasName("mBtRegister")) {
        // The callback is a member, so it runs before dispose gives up the screen that owns it.
        mOnRegister();
        dispose();
    } else {
        Screen::onButtonClick(button);
    }
}
