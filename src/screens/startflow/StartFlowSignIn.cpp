/*
 * Signs a player in with e-mail and password, and fills both in from what this device kept of the
 * last time. The mail lies in the local data and the password, if the player wants it remembered,
 * in `SecureStore`. An empty stored password stands for none, and the checkbox, the text inputs
 * and `submit` all keep to that. Each way out disposes the screen, and the controller of the flow
 * does the login itself.
 */
#include "screens/startflow/StartFlowSignIn.h"

#include "platform/io/LocalStore.h"
#include "platform/io/SecureStore.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowForgotPassword.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "utils/Utils.h"

StartFlowSignIn::StartFlowSignIn() {
    loadXML(isPortrait() ? "startflow/StartFlowSignInMOB.xml" : "startflow/StartFlowSignIn.xml");
}

void StartFlowSignIn::onLoadComplete() {
    Screen::onLoadComplete();
    const auto mailInput = require<FXTextInput>("mInpMail");
    const auto passwordInput = require<FXTextInput>("mInpPassword");
    mRemember = require<FXCheckBox>("mChkRemember");
    require("mBtnSignUp")->setEnable(false);
    passwordInput->setShowAsPassword(true);

    if (const Value lastMail = StartFlow::localData()->get(StartFlow::MAIL))
        mailInput->setText(lastMail.toString());
    // The return key in either field reaches `submit` without passing the button, which is why
    // `submit` tests for an empty password itself.
    for (const auto& input : {mailInput, passwordInput})
        registerEventListener(input, FXTextInput::RETURN_EVENT, {this, &StartFlowSignIn::submit});
    if (const std::string remembered = SecureStore::getItem(StartFlow::SAVED_PASSWORD); !remembered.empty()) {
        mRemember->setButtonState(true);
        passwordInput->setText(remembered);
    }
}

std::string StartFlowSignIn::mail() const {
    return StartFlow::typedText(*this, "mInpMail");
}

std::string StartFlowSignIn::password() const {
    return StartFlow::typedText(*this, "mInpPassword");
}

void StartFlowSignIn::onCheckboxClick(FXCheckBox& box) {
    // Unticking overwrites the stored password with an empty string, so the next `onLoadComplete`
    // leaves the box and the field alone.
    SecureStore::setItem(StartFlow::SAVED_PASSWORD, box.isPressed() ? password() : "");
}

void StartFlowSignIn::onTextInputChange(FXTextInput& input) {
    if (input.hasName("mInpPassword"))
        require("mTextErrorPassword")->setText("");
    else if (StartFlow::localData()->get(StartFlow::MAIL) != mail())
        forgetPassword();
    require("mBtnSignUp")->setEnable(Utils::isEmailValid(mail()) && !password().empty());
}

void StartFlowSignIn::forgetPassword() {
    if (!password().empty())
        require("mInpPassword")->setText("");
    if (mRemember->isPressed()) {
        // The box is unticked before its handler is called, because the handler reads the box's
        // state to decide what to store.
        mRemember->setButtonState(false);
        onCheckboxClick(*mRemember);
    }
}

void StartFlowSignIn::onButtonClick(FXButton& button) {
    if (button.hasName("mBtnSignUp")) {
        submit();
    } else if (button.hasName("mBtnForgotPassword")) {
        StartFlow::show(make<StartFlowForgotPassword>());
        dispose();
    } else if (button.hasName("mBtGoogleLogin")) {
        dispose();
        StartFlow::ctrl()->signInWithGoogle();
    } else if (button.hasName("mBtFacebookLogin")) {
        dispose();
        StartFlow::ctrl()->signInWithFacebook();
    } else {
        Screen::onButtonClick(button);
    }
}

void StartFlowSignIn::submit() {
    if (password().empty())
        return require("mTextErrorPassword")->setText("IDS_ENTER_PASSWORD");
    StartFlow::localData()->set(StartFlow::MAIL, mail());
    // Ticking the box stored what was typed at that moment; this stores the password as it is
    // finally sent.
    if (mRemember->isPressed())
        SecureStore::setItem(StartFlow::SAVED_PASSWORD, password());
    // The state is switched to this account before the login starts. `dispose` comes last, as
    // `mail` and `password` read the fields of the screen.
    StartFlow::useStateOf(mail());
    StartFlow::ctrl()->login(mail(), password());
    dispose();
}

void StartFlowSignIn::onBack() {
    StartFlow::ctrl()->createStartFlowMenu();
    dispose();
}

void StartFlowSignIn::onClose() {
    StartFlow::ctrl()->clearNetConnection();
    onBack();
}

void StartFlowSignIn::dispose() {
    mRemember = nullptr;
    if (const Ref<IStartFlowCtrl> flow = StartFlow::ctrl(); flow && !isClosing())
        flow->disposeStartFlowSign();
    Screen::dispose();
}
