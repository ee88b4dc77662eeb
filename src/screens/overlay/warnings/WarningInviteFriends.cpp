/*
 * Offers to open the invitation screen and records that the offer was made. Any button ends in
 * dispose, whether or not it opened that screen, so the option is written on either way out.
 */
#include "screens/overlay/warnings/WarningInviteFriends.h"

#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"

WarningInviteFriends::WarningInviteFriends() {
    loadXML(sharedLayout("WarningInviteFriends"));
}

void WarningInviteFriends::onButtonClick(FXButton& button) {
    if (button.hasName("mBtScenario"))
        core()->gameOverlay()->addScreen(FeatureScreens::inviteFriends());
    dispose();
}

// The option is written only on the first, regular close: once isClosing() holds, the manager is
// not even asked for, and a null one is tolerated.
void WarningInviteFriends::dispose() {
    // A restart closes it too, and may find the options gone.
    if (const Ref<OptionsManager> options = isClosing() ? nullptr : core()->optionsManager())
        options->setOption(OptionTypes::VISUAL_INVITE_FRIEND_POPUP_SHOWN, true, true);
    Screen::dispose();
}
