#include "screens/startflow/StartFlowRegister.h"

#include "base/Text.h"
#include "manager/core/NetConnectionCheck.h"
#include "platform/io/Settings.h"
#include "screens/base/DirtyHackUI.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowInstantAccountPopUp.h"
#include "screens/startflow/StartFlowPreloader.h"
#include "screens/utils/NavigateToUrlUtil.h"
#include "system/UI/fxUI/FXCheckBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXTextInput.h"
#include "system/lumerd/Lumerd.h"
#include "utils/Utils.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* ACCOUNT_COUNTRY = "EN";
constexpr double MARGIN_WITHOUT_MENU_BUTTON = 32;
/// The row of the terms and privacy links, at the foot of the form.
constexpr double LINKS_ROW_HEIGHT = 64;

/// The field that each error speaks of.
constexpr std::pair<std::string_view, std::string_view> FIELD_OF_ERROR[] = {
    {"IDS_ERROR_EMAIL", "mInpMail"},
    {"IDS_WARNING_PROVIDE_PASSWORD", "mInpPassword"},
    {"IDS_ERROR_CODE_5421", "mInpPassword"},
    {"IDS_WARNING_PASSWORD_DONT_MATCH", "mInpPasswordAgain"},
    {"IDS_WARNING_TERMS_AND_CONDITIONS", "mChkAGB"},
};

} // namespace

StartFlowRegister::StartFlowRegister() {
    loadXML(isPortrait() ? "startflow/StartFlowRegisterMOB.xml" : "startflow/StartFlowRegister.xml");
}

void StartFlowRegister::onLoadComplete() {
    Screen::onLoadComplete();
    // The form is opened from the tutorial's end as well, where the game's design size holds.
    if (!isUpgrade())
        StartFlow::keepStartDesignSize(*this);
    require("mTextErrors")->setVisible(false);
    require("mTextErrors")->setHeight(0);
    require("mBtRegister")->setEnable(false);
    for (const char* input : {"mInpPassword", "mInpPasswordAgain"})
        require<FXTextInput>(input)->setShowAsPassword(true);
    require<FXCheckBox>("mChkNewsletter")->setButtonState(true);
    require("mBtTerms")->setVisible(!Settings::current().termsUrl.empty());
    require("mBtConditions")->setVisible(!Settings::current().privacyUrl.empty());

    const bool isGuest = StartFlow::ctrl()->instantAccount();
    require("mBtFacebookLogin")->setEnable(!isGuest);
    require("mBtGoogleLogin")->setEnable(!isGuest);
    require("mBtMainMenu")->setEnable(isGuest);
    require("mBtMainMenu")->setVisible(isGuest);
    if (!isGuest)
        require("mGroupContent")->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, MARGIN_WITHOUT_MENU_BUTTON);
    // The layout's height has room for the margin that takes the way back's place, which a guest's form, showing the
    // way back, does not need.
    fitPanel(require("mImgPanel")->rawHeight(), !isGuest, isGuest ? MARGIN_WITHOUT_MENU_BUTTON : 0);
    mPreloader = make<StartFlowPreloader>();
}

/// What the form hides at its foot (links without an address, the way back when `withoutMainMenu`) leaves no empty
/// band: the panel, `panelHeight` high with all of it, ends below what it shows, and grows back into that room for the
/// error texts.
void StartFlowRegister::fitPanel(double panelHeight, bool withoutMainMenu, double spareHeight) {
    mPanelHeight = panelHeight;
    mUnusedHeight = spareHeight;
    // The hidden rows also give up their room in the form, which would otherwise scroll into an empty band.
    if (!require("mBtTerms")->visible() && !require("mBtConditions")->visible()) {
        mUnusedHeight += LINKS_ROW_HEIGHT;
        require("mGroupLinks")->setHeight(0);
    }
    if (withoutMainMenu) {
        mUnusedHeight += require("mBtMainMenu")->height() + MARGIN_WITHOUT_MENU_BUTTON;
        require("mBtMainMenu")->setHeight(0);
        // The margin that stands in for the way back lies over the footer's own gap, not as a band above it.
        const Ref<FXElement> body = require("mGroupBody");
        body->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM,
                                       body->numberProperty(PROPERTY_MARGIN_BOTTOM) - MARGIN_WITHOUT_MENU_BUTTON);
    }
    // The errors come and go as the player types: their room is kept from the start, so that no control moves under
    // a finger on its way to it.
    mErrorsRoom = errorsRoom();
    require("mTextErrors")->setHeight(mErrorsRoom);
    fitPanelToErrors(mErrorsRoom);
}

double StartFlowRegister::errorsRoom() {
    const Ref<FXText> text = require<FXText>("mTextErrors");
    double room = 0;
    for (const char* password :
         {"IDS_WARNING_PROVIDE_PASSWORD", "IDS_ERROR_CODE_5421", "IDS_WARNING_PASSWORD_DONT_MATCH"}) {
        text->setText(join(
            {translate("IDS_ERROR_EMAIL"), translate(password), translate("IDS_WARNING_TERMS_AND_CONDITIONS")}, "\n"));
        room = std::max(room, DirtyHackUI::getTextHeight(*text, text->rawWidth()));
    }
    text->setText("");
    return room;
}

void StartFlowRegister::fitPanelToErrors(double errorsHeight) {
    require("mImgPanel")->setHeight(mPanelHeight - std::max(0.0, mUnusedHeight - errorsHeight));
}

StartFlowRegister::Form StartFlowRegister::form() const {
    return {StartFlow::typedText(*this, "mInpMail"), StartFlow::typedText(*this, "mInpPassword"),
            StartFlow::typedText(*this, "mInpPasswordAgain"), require<FXCheckBox>("mChkAGB")->isPressed()};
}

std::vector<std::string> StartFlowRegister::errorsOf(const Form& form) {
    std::vector<std::string> errors;
    if (!Utils::isEmailValid(form.email))
        errors.emplace_back("IDS_ERROR_EMAIL");
    if (form.password.empty())
        errors.emplace_back("IDS_WARNING_PROVIDE_PASSWORD");
    else if (utf16Length(form.password) < MIN_PASSWORD_LENGTH)
        errors.emplace_back("IDS_ERROR_CODE_5421");
    else if (form.password != form.passwordAgain)
        errors.emplace_back("IDS_WARNING_PASSWORD_DONT_MATCH");
    if (!form.acceptsTerms)
        errors.emplace_back("IDS_WARNING_TERMS_AND_CONDITIONS");
    return errors;
}

void StartFlowRegister::onCheckboxClick(FXCheckBox& box) {
    mEdited.insert(box.name());
    validateForm();
}

void StartFlowRegister::onTextInputChange(FXTextInput& input) {
    mEdited.insert(input.name());
    validateForm();
}

/// Only what the player has already filled in is wrong yet: a form that opens or is half filled in names no error
/// of a field still to come.
std::vector<std::string> StartFlowRegister::shownErrors(const std::vector<std::string>& errors) const {
    // Once every box to type in is filled in, the form is at its end and names all that still keeps it from
    // registering, such as terms that are not accepted yet.
    const bool isAtItsEnd = std::ranges::all_of(std::array{"mInpMail", "mInpPassword", "mInpPasswordAgain"},
                                                [this](const char* input) { return mEdited.contains(input); });
    std::vector<std::string> shown;
    for (const std::string& error : errors) {
        const auto field =
            std::ranges::find(FIELD_OF_ERROR, error, &std::pair<std::string_view, std::string_view>::first);
        if (isAtItsEnd || field == std::end(FIELD_OF_ERROR) || mEdited.contains(field->second))
            shown.push_back(translate(error));
    }
    return shown;
}

bool StartFlowRegister::validateForm() {
    const std::vector<std::string> errors = errorsOf(form());
    const std::vector<std::string> shown = shownErrors(errors);
    const bool isValid = errors.empty();
    const Ref<FXText> text = require<FXText>("mTextErrors");
    text->setText(join(shown, "\n"));
    text->setVisible(!shown.empty());
    text->setHeight(std::max(mErrorsRoom, shown.empty() ? 0 : DirtyHackUI::getTextHeight(*text, text->rawWidth())));
    fitPanelToErrors(text->rawHeight());
    require("mBtRegister")->setEnable(isValid);
    require("mScrollableArea")->invalidate();
    return isValid;
}

void StartFlowRegister::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRegister")) {
        submit(button);
    } else if (button.hasName("mBtSkip")) {
        skip();
    } else if (button.hasName("mBtFacebookLogin")) {
        registerWith(SocialSignIn::Provider::FACEBOOK);
    } else if (button.hasName("mBtGoogleLogin")) {
        registerWith(SocialSignIn::Provider::GOOGLE);
    } else if (button.hasName("mBtTerms")) {
        NavigateToUrlUtil::navigate(Settings::current().termsUrl);
    } else if (button.hasName("mBtConditions")) {
        NavigateToUrlUtil::navigate(Settings::current().privacyUrl);
    } else if (button.hasName("mBtMainMenu")) {
        StartFlow::closeTutorial(this, &IStartFlowCtrl::returnToMainMenu);
        StartFlow::ctrl()->clearNetConnection();
    } else if (button.hasName(STD_CLOSE_BUTTON_NAME)) {
        StartFlow::ctrl()->clearNetConnection();
        Screen::onButtonClick(button);
    }
}

void StartFlowRegister::submit(FXButton& button) {
    if (!button.enabled() || !validateForm())
        return;
    StartFlow::ctrl()->netConnection()->init();
    button.setEnable(false);
    registerAcc();
    mPreloader->show();
}

void StartFlowRegister::registerAcc() {
    const Form typed = form();
    StartFlow::useStateOf(typed.email);
    Lumerd::getInstance()->createAccount(typed.email, typed.password, StartFlow::deviceId(), ACCOUNT_COUNTRY, "", {},
                                         {this, &StartFlowRegister::onAccCreated},
                                         {this, &StartFlowRegister::onLumerdFail});
}

void StartFlowRegister::registerWith(SocialSignIn::Provider provider) {
    const auto onToken = [this, provider](const SocialSignIn::Identity& identity) {
        registerSocial(provider, identity);
    };
    const auto onDeclined = [this, provider] {
        if (provider == SocialSignIn::Provider::GOOGLE)
            onClose();
    };
    kill(mSocialSignIn);
    mSocialSignIn =
        make<SocialSignIn>(Callback<const SocialSignIn::Identity&>(this, onToken), Callback<>(this, onDeclined));
    mSocialSignIn->start(provider);
}

void StartFlowRegister::registerSocial(SocialSignIn::Provider provider, const SocialSignIn::Identity& identity) {
    StartFlow::useStateOf(identity.userId);
    mPreloader->show();
    const auto request =
        provider == SocialSignIn::Provider::GOOGLE ? &Lumerd::registerGoogle : &Lumerd::registerFacebook;
    (*Lumerd::getInstance().*request)(identity.accessToken, StartFlow::deviceId(), {},
                                      {this, &StartFlowRegister::onAccCreated},
                                      {this, &StartFlowRegister::onLumerdFail});
}

void StartFlowRegister::onAccCreated() {
    mPreloader->hide();
    if (StartFlow::ctrl()->instantAccount())
        return StartFlow::closeTutorial(this, &IStartFlowCtrl::onTutorialClosed);
    if (require<FXCheckBox>("mChkNewsletter")->isPressed())
        Lumerd::getInstance()->setAccountData(
            Value::record({{"newsletter", Value::list({Lumerd::NEWSLETTER_CHANNEL})}}));
    startTutorial();
}

void StartFlowRegister::onLumerdFail(int code, const std::string& text) {
    mPreloader->hide();
    StartFlow::showLobbyFault(code, text);
}

void StartFlowRegister::skip() {
    if (StartFlow::ctrl()->instantAccount())
        return StartFlow::signUpAsGuest(this);
    StartFlow::ctrl()->setInstantAccount(true);
    StartFlow::useStateOf(StartFlowState::GUEST_KEY);
    startTutorial();
}

void StartFlowRegister::startTutorial() {
    StartFlow::clearUI();
    dispose();
    StartFlow::ctrl()->startTutorial();
}

void StartFlowRegister::onClose() {
    dispose();
    if (isUpgrade())
        return;
    const Ref<IStartFlowCtrl> flow = StartFlow::ctrl();
    if (flow->instantAccount())
        StartFlow::show(make<StartFlowInstantAccountPopUp>(Callback<>(flow, &IStartFlowCtrl::createStartFlowRegister)));
    else
        flow->createStartFlowMenu();
}

void StartFlowRegister::dispose() {
    mPreloader = kill(mPreloader);
    mSocialSignIn = kill(mSocialSignIn);
    if (const Ref<IStartFlowCtrl> flow = StartFlow::ctrl(); flow && !isClosing())
        flow->disposeStartFlowRegister();
    Screen::dispose();
}
