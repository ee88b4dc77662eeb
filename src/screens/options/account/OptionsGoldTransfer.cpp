/*
 * Loads the transfer overview and puts the page in one of three states: no gold, ready to
 * transfer, or locked by a recent payment. One button, "mBtSit", serves both the transfer and the
 * deletion, and each goes through a popup before the server is called. Both ways end in a restart
 * of the game. The list is looked up once on load and used by whichever state is shown, and the
 * countdown lives until it finishes or the screen is disposed.
 */
#include "screens/options/account/OptionsGoldTransfer.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "enums/vestrel/PaymentAccountTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/options/account/AccountRules.h"
#include "screens/options/account/TransferRows.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

OptionsGoldTransfer::OptionsGoldTransfer(bool useBackButton) : Screen(useBackButton) {
    requestAndLoad(sharedLayout("OptionsTransferGold"), "Transfer", "getOverview", {});
}

void OptionsGoldTransfer::onRequestAndLoadComplete(const DataObject& data) {
    Screen::onRequestAndLoadComplete(data);
    mList = require<FXListBox>("mLbTransferOptions");
    const int gold = core()->profileManager()->getMTXTransferable();
    const int premium = core()->accountManager()->getRemainingMtxAccountTime(PaymentAccountTypes::PLUS);
    // The lock is reckoned in whole seconds, so the milliseconds are cut down: 5999 becomes 5.
    const std::int64_t now = nowMs() / 1000;
    const int lockLeft = AccountRules::purchaseLockLeft(now, now, toInt32(data.value["lastPayment"].toNumber()));
    // Gold is tested before the lock, so a recent payment does not hold back a player with nothing
    // to transfer. With a lock of 86400 seconds, 0 gold offers the deletion and 50 gold shows the
    // countdown; 50 gold with no lock left shows the transfer.
    if (gold <= 0)
        showNoGold();
    else if (lockLeft <= 0)
        showTransfer(gold, premium);
    else
        showLock(lockLeft);
}

void OptionsGoldTransfer::showNoGold() {
    require("mBtSit")->setText("IDS_DELETE_ACCOUNT");
    require("mBtSit")->setEnable(true);
    const std::string hint = Locale::translate("IDS_TRANSFER_GOLD_NO_GOLD");
    // The blank line is replaced after translation because it is part of the translated text and
    // not of its ID. The first one alone becomes a space, so "a\n\nb\n\nc" turns into "a b\n\nc".
    require("mActionBar.mHint.mLabel")->setText(replaceFirst(hint, "\n\n", " "));
    const Ref<FXElement> heading = require("mTextLabelYourAccount");
    heading->setText("");
    heading->setVisible(false);
    mList->setHeight(0);
}

void OptionsGoldTransfer::showTransfer(int gold, int premiumSeconds) {
    TransferRows::add(*this, *mList, gold, premiumSeconds);
    require("mBtSit")->setEnable(true);
    require("mActionBar.mHint")->setVisible(false);
}

void OptionsGoldTransfer::showLock(int secondsLeft) {
    const Ref<FXElement> row = createElement("mTextRemainingTime");
    mList->addRow(row);
    // The countdown writes into the label of the row just added, and it is kept in a member so
    // that dispose can stop it if the page closes early.
    mLock = make<CountDown>(secondsLeft, row->require("mTextLabel"),
                            CountDownFormat{.stringID = "IDS_TRANSFER_GOLD_SEVEN_DAYS_DYNAMIC"});
    registerEventListener(mLock, CountDown::FINISHED_EVENT, {this, [this] { mLock = kill(mLock); }});
    require("mBtSit")->setText("IDS_DELETE_ACCOUNT");
    require("mBtSit")->setEnable(false);
    require("mActionBar.mHint")->setVisible(false);
}

void OptionsGoldTransfer::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSit")) {
        // The gold is read again at the click, so the action follows the profile as it is now and
        // not the amount found on load.
        if (core()->profileManager()->getMTXTransferable() <= 0)
            askToDelete();
        else
            askToTransfer();
    }
    Screen::onButtonClick(button);
}

void OptionsGoldTransfer::askToDelete() {
    // Nothing is captured here, as the restart goes through core() and needs nothing of the
    // screen.
    const auto onDeleted = [](const DataObject&) { core()->restartGame(true); };
    const Callback<> confirmed{this, [this, onDeleted] { serverCall("Account", "delete", {}, {this, onDeleted}); }};
    Popup::confirm("IDS_ERROR_MESSAGE_20004", confirmed);
}

void OptionsGoldTransfer::askToTransfer() {
    const Callback<> confirmed{
        this, [this] {
            serverCall("Transfer", "upload", {}, {this, [this](const DataObject&) { onUploaded(); }});
        }};
    Popup::showPopup("IDS_TRANSFER_GOLD_POPUP_TEXT", {.okCB = confirmed,
                                                      .screenFile = "ConfirmationGoldTransfer.xml",
                                                      .okLabel = "IDS_OK",
                                                      .cancelLabel = "IDS_CANCEL"});
}

void OptionsGoldTransfer::onUploaded() {
    // The restart waits for this popup. The screen is disposed first, and what follows touches
    // none of its members.
    const Callback<> leave{this, [this] {
                               dispose();
                               core()->restartGame(true);
                           }};
    Popup::confirm("IDS_TRANSFER_GOLD_POPUP_TEXT", leave);
}

void OptionsGoldTransfer::dispose() {
    // The countdown is stopped before the base class takes the screen down, as it still writes to
    // a label of this page.
    mLock = kill(mLock);
    mList = nullptr;
    Screen::dispose();
}
