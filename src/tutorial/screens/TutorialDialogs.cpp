#include "tutorial/screens/TutorialDialogs.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"

namespace {

/// A text id, or a text that has been translated already.
std::string shown(const std::string& text) {
    return Locale::exists(text) ? Locale::translate(text) : text;
}

void showConductor(bool show) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr)
        show ? hint->showConductor() : hint->hideConductor();
}

} // namespace

// The text dialog

TutorialSteps::TutorialSteps(std::string text) : mText(std::move(text)) {
    loadXML(tutorialLayout("TutorialSteps"));
}

void TutorialSteps::onLoadComplete() {
    require("mTutorialText")->setText(shown(mText));
    TutorialScreen::onLoadComplete();
}

void TutorialSteps::onButtonClick(FXButton& button) {
    if (button.hasName(STD_CLOSE_BUTTON_NAME))
        button.setName("mBtOK");
    TutorialScreen::onButtonClick(button);
}

void TutorialSteps::onBack() {
    reportToTutorial(*make<FXButton>(nullptr, "mBtOK"));
    // The back key has taken it off the closeable screens.
    if (!isClosing())
        FXUI::getInstance()->addCloseableScreen(this);
}

// The result dialog

TutorialResult::TutorialResult(std::string text, std::string secondText, bool isFinal)
    : mText(std::move(text)), mSecondText(std::move(secondText)), mFinal(isFinal) {
    loadXML(tutorialLayout("TutorialResult"));
}

void TutorialResult::onLoadComplete() {
    require("mTutorialText")->setText(shown(mText));
    if (mFinal) {
        removeUnused(searchElementByName("mBtSteps"));
        require("mBtOK")->setText(translate("IDS_START_NOW"));
    }
    TutorialScreen::onLoadComplete();
    showConductor(false);
}

void TutorialResult::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOK") && mFinal) {
        if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->tutorialCtrl())
            tutorial->tutorialCtrl()->finishTutorial();
    } else if (button.hasName("mBtSteps")) {
        if (const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay())
            hud->addScreen(make<TutorialSteps>(mSecondText));
        if (!isClosing())
            dispose();
    }
    TutorialScreen::onButtonClick(button);
}

// The failed challenge

TutorialChallengeFail::TutorialChallengeFail(std::string text, std::string, const Callback<>& onRetry,
                                             const Callback<>& onSkip, bool useBackButton)
    : TutorialScreen(useBackButton), mText(std::move(text)), mOnRetry(onRetry), mOnSkip(onSkip) {
    loadXML(tutorialLayout("TutorialResult"));
}

void TutorialChallengeFail::onLoadComplete() {
    // The result dialog praises; a lost challenge says that its time ran out.
    require("mTextTitle")->setText(translate("IDS_TUTORIAL_TIME_UP"));
    require("mImgResult")->setImage("Icons/IcoHourglass-64");
    require("mTutorialText")->setText(shown(mText));
    require("mBtOK")->setText(translate("IDS_NO_TO_NEXT_CHAPTER"));
    require("mBtSteps")->setText(translate("IDS_RETRY"));
    TutorialScreen::onLoadComplete();
    showConductor(false);
}

void TutorialChallengeFail::onButtonClick(FXButton& button) {
    // The tap is told before the answer moves the lessons on, or the step that a skip shows, which waits for an
    // "mBtOK" too, would take it as its own.
    const Callback<> answer = button.hasName("mBtOK") ? mOnSkip : button.hasName("mBtSteps") ? mOnRetry : Callback<>();
    TutorialScreen::onButtonClick(button);
    answer();
    if (!isClosing())
        dispose();
}

void TutorialChallengeFail::dispose() {
    if (isClosing())
        return;
    mOnRetry = {};
    mOnSkip = {};
    showConductor(true);
    TutorialScreen::dispose();
}
