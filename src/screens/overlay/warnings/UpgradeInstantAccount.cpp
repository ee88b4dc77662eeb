#include "screens/overlay/warnings/UpgradeInstantAccount.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "platform/io/SecureStore.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowPreloader.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/lumerd/Lumerd.h"

namespace {

/// Without the social buttons and their divider the form is shorter, and fits under the status bar with its three
/// error lines.
constexpr double UPGRADE_PANEL_HEIGHT = 780;

} // namespace

void UpgradeInstantAccount::onLoadComplete() {
    StartFlowRegister::onLoadComplete();
    for (const char* name :
         {"mBtSkip", "mBtFacebookLogin", "mBtGoogleLogin", "mImgDivider", "mTextConnectWith", "mBtMainMenu"})
        if (const Ref<FXElement> element = searchElementByName(name))
            element->setVisible(false);
    // The social buttons' row gives up its room too, so that the form does not scroll into an empty band.
    const Ref<FXElement> social = require("mGroupSocial");
    social->setVisible(false);
    social->setHeight(0);
    // The way back to the menu is hidden as well, and already left out of this height.
    fitPanel(UPGRADE_PANEL_HEIGHT, false);
    const Ref<FXElement> registerButton = require("mBtRegister");
    registerButton->setHalign("center");
    registerButton->setX(0);
    validateForm();
}

void UpgradeInstantAccount::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRegister") && validateForm()) {
        button.setEnable(false);
        registerAcc();
        mPreloader->show();
    } else if (button.hasName("mBtTerms") || button.hasName("mBtConditions")) {
        StartFlowRegister::onButtonClick(button);
    } else if (button.hasName(STD_CLOSE_BUTTON_NAME)) {
        core()->gameOverlay()->killActiveScreen();
    }
}

void UpgradeInstantAccount::registerAcc() {
    const Form typed = form();
    Lumerd::getInstance()->upgradeAccount(typed.email, typed.password, StartFlow::deviceId(), {},
                                          {this, &UpgradeInstantAccount::onAccCreated},
                                          {this, &UpgradeInstantAccount::onLumerdFail});
}

void UpgradeInstantAccount::onAccCreated() {
    if (require<FXCheckBox>("mChkNewsletter")->isPressed())
        Lumerd::getInstance()->setAccountData(
            Value::record({{"newsletter", Value::list({Lumerd::NEWSLETTER_CHANNEL})}}));
    SecureStore::setItem(StartFlow::GUEST_TOKEN, "");
    core()->accountManager()->setInstantAuthToken("");
    mPreloader->hide();
    if (const Ref<EventList> strip = core()->gameOverlay()->getEventList()) {
        strip->updateList();
        Lumerd::getInstance()->getAccountData(
            {strip.get(), [list = strip.get()](const Value& answer) { list->onADSuccess(answer); }});
    }
    core()->gameOverlay()->killActiveScreen();
}
