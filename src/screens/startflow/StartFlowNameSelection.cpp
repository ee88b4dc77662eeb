/*
 * Takes a player name, checks it and has the world's server create the account, then logs in to
 * the world again. The OK button doubles as the lock against sending twice: submit works only
 * while it is enabled and disables it first. With a broken avatar the request is skipped and the
 * login follows at once.
 */
#include "screens/startflow/StartFlowNameSelection.h"

#include "base/Text.h"
#include "screens/base/Popup.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/startflow/StartFlowRegionCtrl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXTextInput.h"

namespace {

// Weak, so that it finds the open screen without keeping a closed one alive.
Weak<StartFlowNameSelection> sOpenNameSelection;

} // namespace

StartFlowNameSelection::StartFlowNameSelection(bool brokenAvatar) : mBrokenAvatar(brokenAvatar) {
    loadXML("startflow/StartFlowNameSelection.xml");
}

void StartFlowNameSelection::open(bool brokenAvatar) {
    kill(sOpenNameSelection.lock());
    StartFlowRegionCtrl::close();
    if (!StartFlowBackgroundScreen::getInstance())
        StartFlow::ctrl()->createStartFlowBG();
    const auto screen = make<StartFlowNameSelection>(brokenAvatar);
    sOpenNameSelection = screen;
    StartFlow::show(screen);
}

bool StartFlowNameSelection::hasForbiddenCharacter(std::string_view name) {
    constexpr std::string_view PATTERN = R"(+*!$?=~%&\.;:(){}"',<>#)";
    // The paragraph sign takes two bytes in UTF-8, and find_first_of compares single bytes. Within
    // PATTERN it would also match half of other letters, such as "ç", which shares its second
    // byte.
    return name.find_first_of(PATTERN) != std::string_view::npos || contains(name, "§");
}

void StartFlowNameSelection::onLoadComplete() {
    const auto input = require<FXTextInput>("mInputName");
    input->setMaxChars(MAX_NAME_CHARS);
    // The return key goes the same way as the OK button.
    registerEventListener(input, FXTextInput::RETURN_EVENT, {this, &StartFlowNameSelection::submit});
    require("mBtOk")->setEnable(false);
    Screen::onLoadComplete();
}

void StartFlowNameSelection::onTextInputChange(FXTextInput& input) {
    // Counts UTF-16 units, not bytes: "ab" keeps the button off and "abc" turns it on, while an
    // emoji outside the basic plane counts as two.
    require("mBtOk")->setEnable(utf16Length(input.text()) >= MIN_NAME_CHARS);
}

void StartFlowNameSelection::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk"))
        submit();
    else
        Screen::onButtonClick(button);
}

void StartFlowNameSelection::submit() {
    const Ref<FXElement> okButton = require("mBtOk");
    // The return key arrives here even when the button is off, so the minimum length and the lock
    // are checked again.
    if (!okButton->enabled())
        return;
    okButton->setEnable(false);
    // Slashes are dropped silently, which is why hasForbiddenCharacter does not list them.
    mName = replaceAll(StartFlow::typedText(*this, "mInputName"), "/", "");
    if (hasForbiddenCharacter(mName))
        Popup::showPopupInfo("IDS_ERROR_INVALID_CHARACTER",
                             {.okCB = {this, [this] { require("mInputName")->setText(""); }}});
    else if (mBrokenAvatar)
        onAccountCreated();
    else
        serverCall("Account", "createAccount", {mName}, {this, &StartFlowNameSelection::onAccountCreated},
                   {this, &StartFlowNameSelection::onAccountRefused});
}

void StartFlowNameSelection::onAccountRefused() {
    // An error that leads elsewhere has replaced this screen by now; one that the game passes over leaves the player
    // here, free to send the same name again.
    require("mBtOk")->setEnable(utf16Length(StartFlow::typedText(*this, "mInputName")) >= MIN_NAME_CHARS);
}

void StartFlowNameSelection::onAccountCreated() {
    // Must come before the login, which reads the step at its end to choose the start map.
    StartFlow::setStep(StartFlowState::STATE_CITY_SELECTION);
    StartFlow::ctrl()->loginToGameWorld(true, mName);
    dispose();
}

// Without a name the player cannot enter this world, so closing leads back to the choice of
// worlds.
void StartFlowNameSelection::onClose() {
    Screen::onClose();
    StartFlow::ctrl()->createStartFlowWorldSelection();
}
