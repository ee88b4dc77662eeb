/*
 * Sends the typed email to the lobby with the player's portal, so that a reset code can be mailed.
 * The send button follows the validity of the email on each change of the text. Success closes the
 * form and returns to the menu, while a refusal leaves it open under the fault message.
 */
#include "screens/startflow/StartFlowForgotPassword.h"

#include "base/Text.h"
#include "screens/base/Popup.h"
#include "screens/startflow/StartFlow.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lumerd/Lumerd.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

// A language outside this list still gives its own country id, but the portal of "gb".
constexpr std::string_view PORTALS[] = {"cz", "fr", "de", "gr", "it", "jp", "nl", "pl", "ro", "ru", "tr", "ua",
                                        "gb", "us", "ii", "dk", "ar", "es", "no", "br", "pt", "fi", "se"};

} // namespace

StartFlowForgotPassword::StartFlowForgotPassword() {
    loadXML("startflow/StartFlowForgotPassword.xml");
}

StartFlowForgotPassword::Portal StartFlowForgotPassword::portalOf(const std::string& locale) {
    const std::string language = split(locale, "-").front();
    const std::string key = language == "en" ? "gb" : language;
    // "en-US" gives "gb" and "portal-gb", "de-AT" gives "de" and "portal-de", "sv" gives "sv" and
    // "portal-gb", and an empty key gives "com" and "portal-gb".
    return {key.empty() ? "com" : key, "portal-" + (std::ranges::count(PORTALS, key) > 0 ? key : "gb")};
}

void StartFlowForgotPassword::onLoadComplete() {
    updateSendButton();
    Screen::onLoadComplete();
}

void StartFlowForgotPassword::updateSendButton() {
    require("mBtnSignUp")->setEnable(Utils::isEmailValid(StartFlow::typedText(*this, "mInpMail")));
}

void StartFlowForgotPassword::onButtonClick(FXButton& button) {
    if (!button.hasName("mBtnSignUp"))
        return Screen::onButtonClick(button);
    // Stops a second click from sending a second request; a change of the text enables the button
    // again.
    button.setEnable(false);
    const Portal portal = portalOf(StartFlow::storedLanguage());
    Lumerd::getInstance()->sendPasswordResetCode(
        StartFlow::typedText(*this, "mInpMail"), portal.countryId, portal.portalId,
        {this, &StartFlowForgotPassword::onSent},
        {this, [](int code, const std::string& text) { StartFlow::showLobbyFault(code, text); }});
}

void StartFlowForgotPassword::onSent(const Value& answer) {
    // The form has done its part: the notice stands alone over the start menu, not over the form.
    onClose();
    if (answer[0])
        Popup::showPopupInfo("IDS_PASSWORD_RESET_SUCCESSFULL");
}

void StartFlowForgotPassword::onClose() {
    StartFlow::ctrl()->createStartFlowMenu();
    dispose();
}
