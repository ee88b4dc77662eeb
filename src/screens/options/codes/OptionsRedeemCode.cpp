/*
 * Sends the typed code to be checked and acts on the answer: a refusal is written to the status
 * text, an acceptance opens the dialog with its advantages. At most one dialog is open at a time,
 * held in mDialog until it reports its own disposal or the page closes.
 */
#include "screens/options/codes/OptionsRedeemCode.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/overlay/warnings/WarningConvertCode.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"

OptionsRedeemCode::OptionsRedeemCode() {
    loadXML(sharedLayout("OptionsConvertCode"));
}

void OptionsRedeemCode::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextCodeStatus")->setVisible(false);
}

void OptionsRedeemCode::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRedeem")) {
        // As typed: a code may hold blanks.
        const std::string code = require<FXDefaultTextInput>("tUITextInput")->enteredText();
        // The code that was checked is the one redeemed, whatever the entry holds by the time of the answer.
        const auto onChecked = [this, code](const DataObject& answer) { showChecked(answer, code); };
        core()->profileManager()->paymentCheckCoupon({code}, {this, onChecked});
    }
    Screen::onButtonClick(button);
}

void OptionsRedeemCode::showChecked(const DataObject& answer, const std::string& code) {
    const Value& body = answer.value;
    // The error is looked at before the list, so a refusal never reaches the dialog.
    if (body["error"].toBool()) {
        showRefusal(body);
        return;
    }
    // A refusal of an earlier code is hidden even if the dialog is already open and this answer is
    // dropped below.
    require("mTextCodeStatus")->setVisible(false);
    // Two quick clicks can bring two acceptances; the second is ignored so that the open dialog is
    // not replaced.
    if (mDialog)
        return;
    // An acceptance that is no list holds no advantages.
    ValueList advantages;
    if (body.isList())
        for (const Value& advantage : body.items())
            advantages.push_back(advantage);
    mDialog = make<WarningConvertCode>(std::move(advantages), code);
    registerEventListener(mDialog, SCREEN_DISPOSED, {this, &OptionsRedeemCode::onDialogDisposed});
    addChild(mDialog);
}

void OptionsRedeemCode::showRefusal(const Value& answer) {
    const Ref<FXElement> status = require("mTextCodeStatus");
    status->setVisible(true);
    switch (answer["error"].toInt()) {
    case CODE_ALREADY_USED:
        status->setText("IDS_CONVERT_CODE_NOT_ACCEPTED");
        break;
    case PACKET_ALREADY_USED:
        status->setText("IDS_CONVERT_CODE_ALREADY_USED");
        break;
    case TOO_MUCH_POINTS:
        // This refusal alone carries a figure: an error of -3 with an "addition" of 500 puts the
        // formatted 500 into the text.
        status->setText(Locale::translate("IDS_CONVERT_CODE_NOT_ACCEPTED_PRESTIGE",
                                          {Locale::number(answer["addition"].toDouble())}));
        break;
    default:
        break;
    }
}

void OptionsRedeemCode::onDialogDisposed(Event& event) {
    // The reference is given up only for the dialog held here; the disposal of another screen
    // leaves it alone.
    if (event.getParam().as<FXScreen>() != mDialog)
        return;
    // The listener is released while mDialog still names the dialog, so this must come before the
    // reference is cleared.
    releaseEventListener(mDialog, SCREEN_DISPOSED, {this, &OptionsRedeemCode::onDialogDisposed});
    mDialog = nullptr;
}

void OptionsRedeemCode::dispose() {
    mDialog = kill(mDialog);
    Screen::dispose();
}
