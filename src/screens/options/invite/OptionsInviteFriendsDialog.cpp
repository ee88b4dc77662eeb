#include "screens/options/invite/OptionsInviteFriendsDialog.h"

#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/lang/Locale.h"
#include "system/lumerd/Lumerd.h"

#include <algorithm>

namespace {

struct FaultField {
    std::string_view code;
    std::string_view errorText;
};

/// The lobby's codes for a malformed entry: the friend's name, the sender's own entries, the friend's address.
constexpr FaultField FAULT_FIELDS[] = {
    {"2001", "mTextErrorFriendName"}, {"2002", "mTextErrorFriendName"}, {"2003", "mTextErrorFriendName"},
    {"2011", "mTextErrorYourMail"},   {"2012", "mTextErrorYourMail"},   {"2013", "mTextErrorYourMail"},
    {"2021", "mTextErrorFriendMail"}, {"2022", "mTextErrorFriendMail"}, {"2023", "mTextErrorFriendMail"},
};

constexpr std::string_view ERROR_TEXTS[] = {"mTextErrorFriendName", "mTextErrorYourMail", "mTextErrorFriendMail"};

/// The lobby's refusals of an invitation that are shown in a message but lie among the codes of the transport.
constexpr std::string_view LOBBY_REFUSALS[] = {"2032", "2033", "2040", "2041", "2042", "2043"};

/// The lobby's words for a refusal, unless the game has its own. The codes of the entries and some of the others lie
/// among those of the transport, so the lobby's text is shown as it is, never as a lost connection.
std::string lobbyMessage(int code, const std::string& text) {
    const std::string textId = "IDS_ERROR_CODE_" + std::to_string(code);
    if (Locale::exists(textId))
        return Locale::translate(textId);
    return Locale::exists(text) ? Locale::translate(text) : text;
}

} // namespace

OptionsInviteFriendsDialog::OptionsInviteFriendsDialog() {
    loadXML(sharedLayout("OptionsInviteFriendsDialog"));
}

std::string_view OptionsInviteFriendsDialog::errorTextFor(std::string_view faultCode) {
    const auto field = std::ranges::find(FAULT_FIELDS, faultCode, &FaultField::code);
    return field != std::end(FAULT_FIELDS) ? field->errorText : std::string_view();
}

void OptionsInviteFriendsDialog::onButtonClick(FXButton& button) {
    if (button.hasName("mBtInvite"))
        sendInvitation();
    Screen::onButtonClick(button);
}

std::string OptionsInviteFriendsDialog::entry(std::string_view name) const {
    return require<FXDefaultTextInput>(name)->enteredText();
}

void OptionsInviteFriendsDialog::sendInvitation() {
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->addPreloaderToActiveScreen();
    const Ref<Lumerd> lobby = Lumerd::getInstance();
    const Ref<LumerdGameWorld> world = lobby->getSelectedGameWorld();
    lobby->sendInvitation(world ? world->getAvatarID() : std::string(), entry("mInpFriendMail"),
                          entry("mInpFriendName"), entry("mInpYourName"), entry("mInpYoutText"),
                          {this, [this](const Value&) { onSent(); }}, {this, &OptionsInviteFriendsDialog::onRefused});
}

void OptionsInviteFriendsDialog::hideSpinner() {
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
}

void OptionsInviteFriendsDialog::onSent() {
    hideSpinner();
    if (const Ref<SMSWidget> notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_FRIEND_INVITATION_SENT);
    // The form is ready for the next friend, with its prompts; the sender's own name stays.
    for (const std::string_view name : {"mInpFriendName", "mInpFriendMail", "mInpYoutText"})
        require<FXDefaultTextInput>(name)->clear();
    for (const std::string_view name : ERROR_TEXTS)
        require(name)->setText("");
    // The page under the form lists the new invitation.
    core()->profileManager()->getInviteBoni();
}

void OptionsInviteFriendsDialog::onRefused(int code, const std::string& text) {
    hideSpinner();
    for (const std::string_view name : ERROR_TEXTS)
        require(name)->setText("");
    const std::string faultCode = std::to_string(code);
    const std::string_view errorText = errorTextFor(faultCode);
    const bool isLobbyRefusal =
        !errorText.empty() || std::ranges::find(LOBBY_REFUSALS, faultCode) != std::end(LOBBY_REFUSALS);
    const std::string message = isLobbyRefusal ? lobbyMessage(code, text) : Lumerd::faultMessage(code, text);
    if (errorText.empty()) {
        Popup::showPopupInfo(message);
        return;
    }
    const Ref<FXElement> shown = require(errorText);
    shown->setLiteralText(message);
    shown->setVisible(true);
}
