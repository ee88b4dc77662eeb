/*
 * Gives the tutorial's screens and pages their common handling of clicks, the back key and the
 * current step. A click goes to the step machine first and reaches the base class only if the
 * screen is still open afterwards. Screens and pages have separate base classes, so the page
 * reuses the screen's static helpers. These find the step machine, the HUD and the conductor anew
 * through the existing core, and do nothing when one of them is absent.
 */
#include "tutorial/screens/TutorialScreen.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/steps/TutorialStep.h"

namespace {

Ref<TutorialCtrl> stepMachine() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->tutorialCtrl() : nullptr;
}

// No machine and no current step both give an empty result, so that callers can keep their last
// number instead of taking 0 for a step.
std::optional<int> currentStepOf(const Ref<TutorialCtrl>& machine) {
    if (!machine || !machine->currentStep())
        return std::nullopt;
    return machine->currentStepNumber();
}

} // namespace

std::string TutorialScreen::tutorialLayout(std::string_view name) {
    return "tutorial/" + std::string(name) + (isPortrait() ? "MOB" : "") + ".xml";
}

void TutorialScreen::removeUnused(const Ref<FXElement>& element) {
    if (!element)
        return;
    element->removeFromParent();
    element->dispose();
}

void TutorialScreen::reportToTutorial(FXButton& button) {
    // Once the tap has closed the tutorial, there is nobody to tell.
    if (const Ref<TutorialCtrl> machine = stepMachine(); machine && !machine->isDisposed())
        machine->reportClick(button);
}

// Only controls inside the given screen are searched, and a hidden one gets no arrow. When nothing
// fits, an arrow that already shows is left as it is.
void TutorialScreen::pointAtAwaitedControl(const FXElement& screen) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (!machine || !hud || !machine->currentStep())
        return;
    const TutorialStep& step = *machine->currentStep();
    // A highlighted step points at its other control, or at none.
    const std::string& name = step.highlightButton() ? step.highlightOther() : step.resolveButtonName();
    if (name.empty() || step.resolveButtonType() != TutorialProperties::BUTTON_TYPE)
        return;
    if (const Ref<FXElement> control = screen.searchElementByName(name); control && control->visible())
        hud->setHighlightArrow(control);
}

void TutorialScreen::makeRoomForConductor(FXElement& page) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    // The hint can itself be the page that has just loaded, and it must not make room for itself.
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr; hint && hint.get() != &page)
        hint->makeRoomOnPage(page);
}

void TutorialScreen::standConductorOnFloorOf(const Ref<FXElement>& page) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr)
        hint->standOnFloorOf(page);
}

void TutorialScreen::standConductorAbove(const Ref<FXElement>& bar) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr)
        hint->standAbove(bar);
}

void TutorialScreen::keepConductorBubbleBelow(const Ref<FXElement>& panel) {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr)
        hint->keepBubbleBelow(panel);
}

void TutorialScreen::onLoadComplete() {
    if (const Ref<FXElement> scrollArea = searchElementByName("mScrollableArea"))
        scrollArea->invalidate();
    // Room is made and the step is read before the base completes the loading, so mCurrentStep is
    // already up to date when Screen::onLoadComplete runs.
    makeRoomForConductor(*this);
    updateCurrentStep();
    Screen::onLoadComplete();
}

void TutorialScreen::updateCurrentStep() {
    if (const std::optional<int> step = currentStepOf(stepMachine()))
        mCurrentStep = *step;
}

void TutorialScreen::onButtonClick(FXButton& button) {
    reportToTutorial(button);
    // The report can move the lessons on and close this screen, so the state is asked for again
    // before the base handles the click.
    if (!isClosing())
        Screen::onButtonClick(button);
}

int TutorialScreen::currentStep() const {
    // The live step wins over the kept one: with 12 kept and the machine at 14 this gives 14, and
    // once the machine has no step it gives 12. It doesn't change the kept number.
    return currentStepOf(stepMachine()).value_or(mCurrentStep);
}

// A screen without the button counts as not locked, so its back key keeps working.
bool TutorialScreen::hasDisabledCloseButton(const FXElement& screen) {
    const Ref<FXElement> close = screen.searchElementByName("mBtClose");
    return close && !close->enabled();
}

void TutorialScreen::ignoreBackKey(Screen& screen) {
    // The interface let go of the screen as the key came.
    FXUI::getInstance()->addCloseableScreen(&screen);
}

bool TutorialScreen::isCloseLocked() const {
    return hasDisabledCloseButton(*this);
}

void TutorialScreen::onBack() {
    // The lock is checked before anything is reported, so a locked screen can't fulfil a step that
    // waits for its close button by way of the back key.
    if (isCloseLocked())
        return ignoreBackKey(*this);
    // A lesson that waits for the close button takes the key as well.
    if (searchElementByName("mBtClose"))
        reportToTutorial(*make<FXButton>(nullptr, "mBtClose"));
    Screen::onBack();
}

// Pages

void TutorialTab::onLoadComplete() {
    // The hint line is taken from the action bar only. A page without that bar, or whose bar has
    // no such line, leaves mHint null, and updateHint then does nothing. Unlike a screen, a page
    // doesn't read the current step here: mCurrentStep stays 0 until updateCurrentStep is called.
    if (const Ref<FXElement> bar = searchElementByName("mActionBar"))
        mHint = bar->searchElementByName("mHint");
    TutorialScreen::makeRoomForConductor(*this);
    AbstractTab::onLoadComplete();
}

void TutorialTab::updateCurrentStep() {
    if (const std::optional<int> step = currentStepOf(stepMachine()))
        mCurrentStep = *step;
}

void TutorialTab::onButtonClick(FXButton& button) {
    // The hint is hidden before the click is reported; the other way round, a hint put up in
    // answer to the report would vanish at once.
    if (button.hasName("mBtCloseHint"))
        updateHint(false);
    TutorialScreen::reportToTutorial(button);
    if (!isClosing())
        AbstractTab::onButtonClick(button);
}

// Unlike a screen, a page reports no click on "mBtClose" for the back key.
void TutorialTab::onBack() {
    if (isCloseLocked())
        return TutorialScreen::ignoreBackKey(*this);
    AbstractTab::onBack();
}

bool TutorialTab::isCloseLocked() const {
    return TutorialScreen::hasDisabledCloseButton(*this);
}

void TutorialTab::updateHint(bool show, const std::string& textId, const ValueList& parameters) {
    if (!mHint)
        return;
    mHint->setVisible(show);
    // An empty text id clears the label, so updateHint(false) both hides the line and wipes its
    // old text.
    if (const Ref<FXElement> label = mHint->searchElementByName("mLabel"))
        label->setText(textId.empty() ? std::string() : translate(textId, parameters));
}
