/*
 * Runs two dialogs of the tutorial: the choice of a chapter and the introduction of a challenge.
 * Each fills its layout once it has loaded, drawing on the step machine's current step, and then
 * hides the conductor. The chapter dialog brings the conductor back at any click and leaves the
 * decision to quit to the step machine. The introduction follows the chain of lessons from the
 * current step to find the reward that it shows.
 */
#include "tutorial/screens/dialogs/TutorialCampaigns.h"

#include "base/Text.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/steps/TutorialStep.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

// Buttons are looked up for the numbers 1 to CHAPTERS. A number without a button in the layout is
// skipped, while a button with a higher number would keep the state that the layout gives it.
constexpr int CHAPTERS = 2;
/// The first challenge's money, for an introduction that leads to no challenge.
constexpr int CHALLENGE_REWARD = 150000;

Ref<TutorialHint> hint() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    return hud ? hud->tutorialHint() : nullptr;
}

std::string chapterButton(int chapter) {
    return "mBtnCampaign" + Utils::ndigits(chapter, 2);
}

} // namespace

TutorialCampaigns::TutorialCampaigns(std::string textId) : mTextId(std::move(textId)) {
    loadXML(tutorialLayout("TutorialCampaigns"));
}

void TutorialCampaigns::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    updateCurrentStep();
    // The conductor is sent off while the chapters show, so the dialog says what the step asks below the chapter's
    // words.
    std::string text = translate(mTextId);
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> lessons = tutorial ? tutorial->tutorialCtrl() : nullptr;
    // The step's words are added only when there is a step and it has some; otherwise the
    // chapter's text stands alone, without the blank line.
    if (const Ref<TutorialStep> step = lessons ? lessons->currentStep() : nullptr; step && !step->bubbleText().empty())
        text += "\n\n" + step->bubbleText();
    require("mTutorialText")->setText(text);
    const std::string picture =
        isPortrait() ? "images/ImgBackgroundTutorialMOB.atf" : "images/ImgBackgroundTutorial.atf";
    if (const Ref<FXImage> background = search<FXImage>("mImgBackground"))
        background->setPng(TutorialCore::getInstance()->appURL() + picture);
    const Ref<TutorialAccount> account = TutorialCore::getInstance()->tutorialAccount();
    // Chapters count from 1. An account still at 0 is raised to 1, as is a missing account, or the
    // first chapter would be locked as well and none could be chosen.
    showChapters(account ? std::max(account->currentChapter(), 1) : 1);
    if (const Ref<TutorialHint> conductor = hint())
        conductor->hideConductor();
}

/// The chapters after the current one are locked, and those before it are done.
void TutorialCampaigns::showChapters(int chapter) {
    for (int shown = 1; shown <= CHAPTERS; ++shown) {
        const Ref<FXElement> button = searchElementByName(chapterButton(shown));
        if (!button)
            continue;
        // With chapter 2 current, button 1 is ticked and disabled, and button 2 is enabled with
        // neither lock nor tick. With chapter 3, both are ticked and none can be pressed.
        const bool done = shown < chapter;
        const bool locked = shown > chapter;
        button->setEnable(!done && !locked);
        if (const Ref<FXElement> lock = button->searchElementByName("mLocked"))
            lock->setVisible(locked);
        if (const Ref<FXElement> tick = button->searchElementByName("mDone"))
            tick->setVisible(done);
    }
}

/// Its close button only asks: the dialog stays for a player who decides to go on, whose step waits for a chapter.
void TutorialCampaigns::onButtonClick(FXButton& button) {
    const bool closes = button.hasName(STD_CLOSE_BUTTON_NAME);
    if (closes || button.hasName("mBtnSkip"))
        askToLeave();
    if (const Ref<TutorialHint> conductor = hint())
        conductor->showConductor();
    // The close button is only reported to the step machine. Passing it to the base's
    // onButtonClick would also run the standard handling, which closes the screen. The skip button
    // asks to leave too, but takes the normal way.
    if (closes)
        reportToTutorial(button);
    else
        TutorialScreen::onButtonClick(button);
}

// This replaces the base's handling altogether: no click on the close button is reported, and a
// disabled close button doesn't hold the key back.
void TutorialCampaigns::onBack() {
    askToLeave();
    // The back key has taken it off the closeable screens.
    FXUI::getInstance()->addCloseableScreen(this);
}

void TutorialCampaigns::askToLeave() {
    if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->tutorialCtrl())
        tutorial->tutorialCtrl()->cancelTutorial();
}

// The challenge's introduction

TutorialChallengeIntro::TutorialChallengeIntro(std::string headline, std::string upperText, std::string lowerText)
    : mHeadline(std::move(headline)), mUpperText(std::move(upperText)), mLowerText(std::move(lowerText)) {
    loadXML(tutorialLayout("TutorialChallenge"));
}

std::string TutorialChallengeIntro::rewardText(const TutorialCtrl& lessons, const TutorialStep& step) {
    // The walk begins with the given step itself, so a step that is the challenge gives its own
    // reward. The bound ends the walk when lessons lead back to each other: with 3 lessons, ahead
    // runs from 0 to 3, and then the fallback amount is returned.
    const TutorialStep* lesson = &step;
    // The challenge is the first that the lessons come to; each lesson is passed once at most.
    for (std::size_t ahead = 0; lesson && ahead <= lessons.steps().size(); ++ahead) {
        if (lesson->resolveButtonType() == TutorialProperties::CHALLENGE_TYPE) {
            const std::string money = Locale::currency(lesson->getReward("money"));
            const int prestige = lesson->getReward("prestige");
            return prestige > 0 ? Locale::translate("IDS_TUTORIAL_CHALLENGE_PRIZE", {money, Locale::number(prestige)})
                                : money;
        }
        // The next lesson is found by its id, so the order of the list doesn't matter. If no
        // lesson has that id, the pointer becomes null and ends the loop. The pointer is borrowed
        // from the list, which must stay unchanged during the walk.
        const auto next = std::ranges::find_if(lessons.steps(), [lesson](const Ref<TutorialStep>& other) {
            return other->stepId() == lesson->nextStep();
        });
        lesson = next == lessons.steps().end() ? nullptr : next->get();
    }
    return Locale::currency(CHALLENGE_REWARD);
}

void TutorialChallengeIntro::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    require("mTextTitle")->setText(translate("IDS_QUEST"));
    // The text may be an id or words that are already translated; only a known id goes through the
    // translation.
    require("mTextShortDescription")->setText(Locale::exists(mUpperText) ? translate(mUpperText) : mUpperText);
    const Ref<FXElement> reward = require("mImgReward");
    if (const Ref<FXElement> lock = reward->searchElementByName("mIcoLocked"))
        lock->setVisible(false);
    const Ref<FXElement> amount = reward->require("mTextReward");
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> lessons = tutorial ? tutorial->tutorialCtrl() : nullptr;
    // Without a running step there is no chain to follow, so the fixed amount stands in.
    amount->setText(lessons && lessons->currentStep() ? rewardText(*lessons, *lessons->currentStep())
                                                      : Locale::currency(CHALLENGE_REWARD));
    // The amount and its icon are made fully opaque, whatever alpha the layout gives them.
    amount->setAlpha(1);
    reward->require("mIcoReward")->setAlpha(1);
    // A layout may lack any of these elements, since removeUnused ignores a null one.
    for (const char* unused : {"mBtSkip", "mTextTask", "mTextLabelTask"})
        removeUnused(searchElementByName(unused));
    if (const Ref<TutorialHint> conductor = hint())
        conductor->hideConductor();
}
