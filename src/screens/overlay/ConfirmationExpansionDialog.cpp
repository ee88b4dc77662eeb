/*
 * Asks the player to confirm a payment that shortens or ends a wait, and carries out the answer.
 * Ending a train's wait first requests its price from the server; other actions load the layout at
 * once and take the price from MtxActionManager. Both ways meet in onLoadComplete, which fills in
 * the offer and sets up the buttons. From there a click leads to pay, askToCancel or dispose. One
 * dialog exists at a time, found through the weak sInstance, and dispose empties the callbacks, so
 * whatever still needs them must run or copy them before.
 */
#include "screens/overlay/ConfirmationExpansionDialog.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/MtxActionManager.h"
#include "region/trains/Train.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

void ConfirmationExpansionDialog::showConfirmationExpansion(int actionId, const Callback<int>& successCB,
                                                            const Callback<>& cancelCB, const Callback<>& failCB,
                                                            const ExpansionData& data, bool coupon, bool isEventMtx) {
    // A dialog that is still alive is used again with its old action, callbacks and data; the new
    // arguments are then dropped.
    Ref<ConfirmationExpansionDialog> dialog = sInstance.lock();
    if (!dialog)
        dialog = make<ConfirmationExpansionDialog>(actionId, successCB, cancelCB, failCB, data, coupon, isEventMtx);
    sInstance = dialog;
    // Removing and adding again puts a reused dialog on top of the other children.
    dialog->removeFromParent();
    FXUI::getInstance()->addChild(dialog);
}

ConfirmationExpansionDialog::ConfirmationExpansionDialog(int actionId, const Callback<int>& successCB,
                                                         const Callback<>& cancelCB, const Callback<>& failCB,
                                                         const ExpansionData& data, bool coupon, bool isEventMtx)
    : AbstractMTXDialog(actionId, successCB, failCB), mSuccessCB(successCB), mCancelCB(cancelCB), mFailCB(failCB),
      mSecondsLeft(data.countdown), mCoupon(coupon), mIsEventMtx(isEventMtx) {
    // Without a request, mServerPrice stays 0, and showOffer falls back to the listed price.
    if (actionId != MtxActions::TRAIN_CANCEL_WAIT) {
        loadXML(sharedLayout("MTXDialog"));
        return;
    }
    requestAndLoad(sharedLayout("MTXDialog"), "Train", "cancelWaitCosts", {});
    if (data.train)
        registerEventListener(data.train, Train::EVENT_STOP_WAITING, {this, &ConfirmationExpansionDialog::dispose});
}

void ConfirmationExpansionDialog::onRequestAndLoadComplete(const DataObject& answer) {
    // The price must be stored before onLoadComplete, because showOffer reads it there.
    mServerPrice = answer.value.toInt();
    onLoadComplete();
}

void ConfirmationExpansionDialog::onLoadComplete() {
    AbstractMTXDialog::onLoadComplete();
    showOffer();
    const Ref<FXElement> goldButton = require("mBtMTX");
    if (core()->gameManager()->isGameOver()) {
        goldButton->setEnable(false);
        goldButton->setClickable(false);
    }
    if (mCancelCB) {
        // Cancel on the left and the payment on the right, each as wide, as in every other question.
        const Ref<FXElement> cancel = require("mBtCancel");
        cancel->setVisible(true);
        for (const Ref<FXElement>& pay : {goldButton, require("mBtMTXCoupon")}) {
            pay->setHalign("right");
            pay->setWidth(cancel->width());
        }
    }
    SitterRightsHelper::prepareForSitterMode(goldButton);
    SitterRightsHelper::prepareForSitterMode(require("mBtMTXCoupon"));
}

void ConfirmationExpansionDialog::showOffer() {
    if (!mCoupon)
        mMTXCosts = mServerPrice != 0 ? mServerPrice : MtxActionManager::getActionCosts(mMtxID);
    const Ref<FXElement> goldButton = require("mBtMTX");
    goldButton->require("mValue")->setText(Locale::number(mMTXCosts));
    // The two payment buttons share one place in the dialog. A price of 3 shows the gold button, a
    // price of exactly 0 the coupon button.
    goldButton->setVisible(mMTXCosts > 0);
    require("mBtMTXCoupon")->setVisible(mMTXCosts == 0);

    const Ref<FXElement> question = require("mTextInfo");
    if (mMtxID == MtxActions::RAIL_FINISH) {
        question->setText(translate("IDS_IS_BEING_BUILT", {Locale::number(mMTXCosts)}));
        // Finishing a rail ends here, so it gets neither the other button label nor a countdown,
        // even if seconds were passed.
        return;
    }
    const bool endsWait = mMtxID == MtxActions::TRAIN_CANCEL_WAIT;
    question->setText(endsWait ? translate("IDS_CANCEL_WAIT_TEXT", {Locale::number(mMTXCosts)})
                               : translate("IDS_MESSAGE_TEXT_ASSIGN_BID"));
    goldButton->setText("IDS_MTX_POPUP");
    if (mSecondsLeft != 0) {
        CountDownFormat format;
        format.format = endsWait ? CountDownFormat::FORMAT_HOURS : CountDownFormat::FORMAT_DAYS;
        mCountDown = make<CountDown>(mSecondsLeft, require("mText"), format);
    }
}

void ConfirmationExpansionDialog::onButtonClick(FXButton& button) {
    if (button.hasName("mBtMTX") || button.hasName("mBtMTXCoupon")) {
        // True means that the helper has dealt with the click itself, so no payment may follow.
        if (!SitterRightsHelper::handleButtonClick(button))
            pay();
    } else if (button.hasName("mBtCancel")) {
        askToCancel();
    } else if (button.hasName(STD_CLOSE_BUTTON_NAME)) {
        dispose();
    }
}

// Most actions are paid through the base class, which closes the dialog through the callback given
// to handleMTX. RAIL_FINISH hands over to an MTXDialog instead, and this dialog closes right away.
void ConfirmationExpansionDialog::pay() {
    if (mMtxID != MtxActions::RAIL_FINISH) {
        handleMTX({this, &ConfirmationExpansionDialog::dispose});
        return;
    }
    MTXData data;
    data.mtx = mMTXCosts;
    // This has to come before dispose, which empties both callbacks.
    MTXDialog::showMTXPopup(mMtxID, mSuccessCB, mFailCB, data, mCoupon, mIsEventMtx);
    dispose();
}

// Only RAIL_FINISH asks a second time. Answering no there closes this dialog too, without calling
// mCancelCB.
void ConfirmationExpansionDialog::askToCancel() {
    if (mMtxID != MtxActions::RAIL_FINISH) {
        cancel();
        return;
    }
    Popup::showPopup("IDS_MESSAGE_TEXT_CANCEL_TRACK", {.okCB = {this, &ConfirmationExpansionDialog::cancel},
                                                       .noCB = {this, &ConfirmationExpansionDialog::dispose},
                                                       .screenFile = Popup::CONFIRMATION,
                                                       .okLabel = "IDS_YES",
                                                       .cancelLabel = "IDS_NO"});
}

void ConfirmationExpansionDialog::cancel() {
    // The copy outlives dispose, which empties mCancelCB. Calling it last also means that the
    // dialog is already gone when the callback opens something new.
    const Callback<> onCancelled = mCancelCB;
    dispose();
    onCancelled();
}

void ConfirmationExpansionDialog::dispose() {
    // The shared pointer is cleared only if it points here, so a late dispose of one dialog cannot
    // make showConfirmationExpansion forget another.
    if (sInstance.get() == this)
        sInstance = nullptr;
    mCountDown = kill(mCountDown);
    mSuccessCB = {};
    mCancelCB = {};
    mFailCB = {};
    AbstractMTXDialog::dispose();
}
