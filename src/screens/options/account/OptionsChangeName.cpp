/*
 * Renames the player, either free or for gold. The profile answer decides the mode, since it tells
 * how long ago the last change was, and a countdown switches from paid to free when the time runs
 * out. Both buttons meet in confirm(), which checks the entry; a paid change passes through the
 * MTX dialog before send(). After the server agrees, the new name is handed to the profile, the
 * card, the association's chat, the overlay and the caller, and the screen closes.
 */
#include "screens/options/account/OptionsChangeName.h"

#include "base/Text.h"
#include "enums/vestrel/ServerExceptions.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/ChatController.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/options/account/AccountRules.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

namespace {

constexpr int NAME_TAKEN = 0;
constexpr int NAME_NOT_ALLOWED = 32;

struct Refusal {
    std::string_view type;
    int number;
    const char* text;
};

// A refusal is known by type and number together, as a number has its meaning only within its
// type. The first matching row gives the text.
constexpr Refusal REFUSALS[] = {
    {ServerExceptions::ACCOUNT, NAME_TAKEN, "IDS_ERROR_CODE_10031"},
    {ServerExceptions::GAME, NAME_NOT_ALLOWED, "IDS_NAME_NOT_ALLOWED"},
};

} // namespace

OptionsChangeName::OptionsChangeName(const Renamed& onRenamed) : Screen(true), mOnRenamed(onRenamed) {
    loadXML(sharedLayout("OptionsChangeName"));
}

std::string OptionsChangeName::refusalText(const Value& exception) {
    for (const Refusal& refusal : REFUSALS) {
        if (exception["type"].toString() == refusal.type && exception["number"].toInt() == refusal.number)
            return refusal.text;
    }
    return {};
}

void OptionsChangeName::onLoadComplete() {
    Screen::onLoadComplete();
    const auto input = require<FXDefaultTextInput>("mInpNameNew");
    // The input itself limits characters and greatest length, so confirm() tests only for an empty
    // or too short name.
    input->setRestrict(AccountRules::NAME_CHARACTERS);
    input->setMaxChars(ProfileManager::MAX_NAME_CHARS);
    require("mTextNameOld")->setLiteralText(core()->profileManager()->getUserName());
    serverCall("Profile", "getProfile", {core()->profileManager()->getUserID()}, {this, &OptionsChangeName::onProfile});
}

void OptionsChangeName::onProfile(const DataObject& answer) {
    const Value meta = answer.value["meta"];
    if (!meta.isRecord())
        return;
    // With a last change ten days ago, 1728000 seconds are left and the paid mode opens; after
    // more than thirty days, or with no change at all, there is no value and the free mode opens.
    if (const std::optional<int> left = AccountRules::paidRenameSeconds(meta["lastNameChanged"]))
        showPaidMode(*left);
    else
        showFreeMode();
}

// Also the handler for the end of the countdown, so the free button takes over while the screen is
// still open.
void OptionsChangeName::showFreeMode() {
    mCountDown = kill(mCountDown);
    require("mBtConfirm")->setVisible(true);
    require("mBtConfirmMTX")->setVisible(false);
    require("mHint")->setVisible(false);
}

void OptionsChangeName::showPaidMode(int secondsLeft) {
    const int price = MtxActionManager::getActionCosts(MtxActions::CHANGE_NAME, false);
    require("mBtConfirm")->setVisible(false);
    const Ref<FXElement> paid = require("mBtConfirmMTX");
    paid->setVisible(true);
    paid->require("mValue")->setText(Locale::number(price));
    const Ref<FXElement> hint = require("mHint");
    hint->setVisible(true);
    hint->require("mLabel")->setText(Locale::translate("IDS_TT_CHANGE_NAME", {price}));
    // A countdown still running would later call showFreeMode at its own, outdated time.
    kill(mCountDown);
    mCountDown = make<CountDown>(secondsLeft, hint->require("mClock.mSkin.mLabel"),
                                 CountDownFormat{.format = CountDownFormat::FORMAT_DYNAMIC});
    registerEventListener(mCountDown, CountDown::FINISHED_EVENT, {this, &OptionsChangeName::showFreeMode});
}

void OptionsChangeName::onButtonClick(FXButton& button) {
    if (button.hasName("mBtConfirm"))
        confirm(false);
    else if (button.hasName("mBtConfirmMTX"))
        confirm(true);
    Screen::onButtonClick(button);
}

void OptionsChangeName::confirm(bool paid) {
    const std::string name = require<FXDefaultTextInput>("mInpNameNew")->enteredText();
    const Ref<FXElement> error = require("mTextError");
    if (name.empty())
        return error->setText("IDS_FILL_IN_NAME");
    // Counts UTF-16 units and not the bytes of the string, in which one letter can take several.
    if (utf16Length(name) < ProfileManager::MIN_NAME_CHARS)
        return error->setText("IDS_NAME_TOO_SHORT");
    // Removes the complaint about an earlier entry before the new attempt.
    error->setText("");
    if (!paid)
        return send(false);
    // Nothing is sent yet: the paid call waits for the dialog's callback.
    MTXDialog::showMTXPopup(MtxActions::CHANGE_NAME, {this, [this](int) { send(true); }});
}

void OptionsChangeName::send(bool paid) {
    const std::string name = require<FXDefaultTextInput>("mInpNameNew")->enteredText();
    // The name also travels as additional data, so that onChanged uses the name that was sent,
    // even if the input has been edited since.
    serverCall("Profile", "changeUserName", {name, paid}, {this, &OptionsChangeName::onChanged},
               {this, &OptionsChangeName::onRefused}, name);
}

void OptionsChangeName::onChanged(const DataObject& answer) {
    const std::string name = answer.getAdditionalData().toString();
    const Ref<ProfileManager> profile = core()->profileManager();
    // Set first, so that whatever reads the profile during the updates below finds the new name.
    profile->setUserName(name);
    core()->vcardManager()->reloadVCard(profile->getUserID());
    // A player without an association has no members to tell, and the chat message is left out.
    if (const Ref<CorporationManager> association = core()->corporationManager()) {
        core()->chatController()->sendChatInfoObject(association->getMembers(false, true),
                                                     Value::record({{"text", CoreEvents::EVENT_VCARD}}));
    }
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->updateUI({.type = GameModel::UPDATE_USERNAME, .object = name});
    core()->smsWidget()->addIndividualSMS(Locale::translate("IDS_NOTIFICATION_NAME_CHANGED"), SMSData::SMS_SCREEN_GREEN,
                                          {}, SMSData::NOTIFICATION_AVATARITEM_CHANGED);
    // Must come before dispose(), which empties the callback.
    if (mOnRenamed)
        mOnRenamed(name);
    dispose();
}

void OptionsChangeName::onRefused(const DataObject& answer) {
    require("mTextError")->setText(refusalText(answer.value));
}

void OptionsChangeName::dispose() {
    // Ends the countdown with the screen, so that it cannot call showFreeMode on elements that are
    // gone.
    mCountDown = kill(mCountDown);
    mOnRenamed = {};
    Screen::dispose();
}
