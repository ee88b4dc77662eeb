/*
 * Offers the ways into the game and hands the choice to the controller. Whether a guest token is
 * stored decides both the label and the action of the register button: with a token it signs the
 * guest in again, without one it opens the registration.
 */
#include "screens/startflow/StartFlowMenu.h"

#include "manager/core/NetConnectionCheck.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/utils/NavigateToUrlUtil.h"
#include "system/UI/fxUI/FXButton.h"

// Read once, so that the label and the later click go by the same token.
StartFlowMenu::StartFlowMenu() : mGuestToken(SecureStore::getItem(StartFlow::GUEST_TOKEN)) {
    StartFlow::ctrl()->setInstantAccount(false);
    loadXML(isPortrait() ? "startflow/StartFlowMenuMOB.xml" : "startflow/StartFlowMenu.xml");
}

void StartFlowMenu::onLoadComplete() {
    Screen::onLoadComplete();
    StartFlowBackgroundScreen::showTrainGuard();
    if (!mGuestToken.empty())
        require("mBtRegister")->setText("IDS_MENU_INSTANT_ACCOUNT");
    // A link without a configured url is hidden, so its click handler never gets an empty one.
    require("mBtWebsite")->setVisible(!Settings::current().websiteUrl.empty());
    require("mBtRankings")->setVisible(!Settings::current().rankingUrl.empty());
}

void StartFlowMenu::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSignIn")) {
        dispose();
        StartFlow::ctrl()->netConnection()->init();
        StartFlow::ctrl()->createStartFlowSignIn();
    } else if (button.hasName("mBtRegister")) {
        play();
    } else if (button.hasName("mBtWebsite")) {
        NavigateToUrlUtil::navigate(Settings::current().websiteUrl);
    } else if (button.hasName("mBtRankings")) {
        NavigateToUrlUtil::navigate(Settings::current().rankingUrl);
    }
}

void StartFlowMenu::play() {
    dispose();
    if (mGuestToken.empty())
        return StartFlow::ctrl()->createStartFlowRegister();
    // The guest's state is selected before the sign-in, because the world login later reads the
    // player's step from the state.
    StartFlow::useStateOf(StartFlowState::GUEST_KEY);
    StartFlow::ctrl()->instantLogin(mGuestToken);
}
