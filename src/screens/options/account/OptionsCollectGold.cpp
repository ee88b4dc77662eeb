/*
 * Asks the server for the transfer overview along with the layout, then shows one of three states:
 * gold to collect, gold that belongs elsewhere, or nothing at all. Collecting runs from the button
 * through a confirmation popup to the "download" call, whose answer refreshes the profile and the
 * accounts and closes the screen.
 */
#include "screens/options/account/OptionsCollectGold.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/options/account/AccountRules.h"
#include "screens/options/account/TransferRows.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

OptionsCollectGold::OptionsCollectGold(bool useBackButton) : Screen(useBackButton) {
    requestAndLoad(sharedLayout("OptionsCollectGold"), "Transfer", "getOverview", {});
}

void OptionsCollectGold::onRequestAndLoadComplete(const DataObject& data) {
    Screen::onRequestAndLoadComplete(data);
    const Ref<GameManager> game = core()->gameManager();
    const AccountRules::Collectable waiting =
        AccountRules::collectable(data.value["transfer"], game->getLoginUrlCountry(), game->isMultiLanguageServer());
    const Ref<FXElement> button = require("mBtCollectGold");
    // The button stays disabled unless there is gold. Premium time alone does not enable it: 0
    // gold with 3600 seconds goes on to the states below.
    button->setEnable(false);
    if (waiting.gold > 0) {
        TransferRows::add(*this, *require<FXListBox>("mLbTransferOptions"), waiting.gold, waiting.premiumSeconds);
        // The hint has nothing to say then.
        require("mActionBar.mHint")->setVisible(false);
        button->setEnable(true);
        return;
    }
    const Ref<FXElement> heading = require("mTextLabelYourAccount");
    heading->setHeight(0);
    heading->setVisible(false);
    require("mLbTransferOptions")->setHeight(0);
    const Ref<FXElement> bar = require("mActionBar");
    // Here the button stays visible but disabled, and the hint explains why. In the other case the
    // bar, the button and the footer all go.
    if (waiting.elsewhere) {
        bar->require("mHint.mLabel")->setText("IDS_COLLECT_GOLD_OTHER_COUNTRY");
    } else {
        bar->require("mHint")->setVisible(false);
        bar->setHeight(0);
        button->setVisible(false);
        require("mGroupFooter")->setVisible(false);
        // Without the hint and the button the page would be empty but for its introduction.
        require("mTextNothing")->setVisible(true);
    }
}

void OptionsCollectGold::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCollectGold")) {
        // The local name hides the method of the same name, so the call inside needs "this->".
        const auto onCollected = [this](const DataObject&) { this->onCollected(); };
        // The answer handler is captured by copy because the popup calls back after onButtonClick
        // has returned and its locals are gone.
        const Callback<> confirmed{this, [this, onCollected] {
                                       serverCall("Transfer", "download", {}, {this, onCollected});
                                   }};
        Popup::showPopup("IDS_COLLECT_GOLD_POPUP_CONFIRMATION", {.okCB = confirmed,
                                                                 .screenFile = "ConfirmationDeleteAvatar.xml",
                                                                 .okLabel = "IDS_OK",
                                                                 .cancelLabel = "IDS_CANCEL"});
    }
    Screen::onButtonClick(button);
}

void OptionsCollectGold::onCollected() {
    // Both managers are asked to refresh before the screen goes, as the collected gold and premium
    // time change what they hold.
    core()->profileManager()->update();
    core()->accountManager()->updateAccounts();
    dispose();
}
