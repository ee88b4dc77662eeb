#include "tutorial/overlay/TutorialHint.h"

#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/InterfaceAnimationController.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/steps/TutorialStep.h"

#include <functional>

namespace {

constexpr double BUBBLE_FADE_SECONDS = 0.25;
/// Above and below the text, inside a bubble; below it there is room for the large bubble's "tap to go on".
constexpr double BUBBLE_PADDING = 80;

} // namespace

TutorialHint::TutorialHint() {
    loadXML(tutorialLayout("GameOverlayTutorial"));
}

void TutorialHint::onLoadComplete() {
    const Ref<FXElement> phone = searchElementByName("mGroupFullscreen");
    const Ref<FXElement> tablet = searchElementByName("mGroupFullscreenTablet");
    mFullscreen = isPortrait() ? phone : tablet;
    mTooltip = searchElementByName("mGroupStandard");
    if (mFullscreen) {
        mBubbleFullscreen = mFullscreen->searchElementByName("mBtTutorialBubble");
        mBubbleText = mBubbleFullscreen ? mBubbleFullscreen->searchElementByName("mTextDialog") : nullptr;
    }
    if (mTooltip) {
        mBubbleSmall = mTooltip->searchElementByName("mBtTutorialBubble");
        mBubbleSmallText = mBubbleSmall ? mBubbleSmall->searchElementByName("mTextDialog") : nullptr;
    }
    mHighlightLayer = searchElementByName("mBtContinue");
    if (mHighlightLayer)
        mHighlightLayer->setVisible(false);
    mConductor = searchElementByName("mBtTutorial");
    if (mConductor)
        mConductorX = mConductor->x();

    if (phone)
        phone->setVisible(isPortrait());
    if (tablet)
        tablet->setVisible(!isPortrait());
    hideFullscreen();
    hideBubble();
    if (mBubbleFullscreen)
        mAnimationCtrl =
            registerChild(make<InterfaceAnimationController>(mBubbleFullscreen, 0, 1, BUBBLE_FADE_SECONDS, "alpha"));
    TutorialScreen::onLoadComplete();
}

// The bubbles

void TutorialHint::fitToText(FXElement& bubble, FXElement& text) {
    text.calc();
    bubble.setHeight(text.height() + BUBBLE_PADDING);
}

void TutorialHint::updateBubble(const TutorialStep& step) {
    if (!step.fullscreenHint())
        return;
    const std::string text = Locale::exists(step.bubbleText()) ? translate(step.bubbleText()) : step.bubbleText();
    if (mBubbleFullscreen && mBubbleText) {
        mBubbleText->setText(text);
        mBubbleFullscreen->setVisible(true);
        fitToText(*mBubbleFullscreen, *mBubbleText);
        mAnimationCtrl->start();
    }
    if (mBubbleSmall && mBubbleSmallText) {
        mBubbleSmallText->setText(text);
        fitToText(*mBubbleSmall, *mBubbleSmallText);
    }
}

void TutorialHint::setBubbleHint(const std::string& textId) {
    // A step that fills the screen hides the small bubble, so its large one says it instead of the step's own text.
    if (mFullscreen && mFullscreen->visible() && mBubbleFullscreen && mBubbleText) {
        mBubbleText->setText(translate(textId));
        fitToText(*mBubbleFullscreen, *mBubbleText);
    }
    if (!mBubbleSmall || !mBubbleSmallText)
        return;
    mBubbleSmallText->setText(translate(textId));
    fitToText(*mBubbleSmall, *mBubbleSmallText);
    showBubble();
}

void TutorialHint::showFullscreen() {
    if (mFullscreen)
        mFullscreen->setVisible(true);
    if (mTooltip)
        mTooltip->setVisible(false);
}

void TutorialHint::hideFullscreen() {
    if (mFullscreen)
        mFullscreen->setVisible(false);
    if (mTooltip)
        mTooltip->setVisible(true);
}

void TutorialHint::toggleBubble() {
    if (!mBubbleSmall)
        return;
    mBubbleSmall->setVisible(!mBubbleSmall->visible());
    if (!mBubbleSmall->visible())
        return;
    // The highlights go back in place, and a full-screen step fills both bubbles again.
    if (const Ref<GameOverlayTutorial> hud = TutorialCore::getInstance()->gameOverlay()) {
        if (const Ref<TutorialCtrl> machine = TutorialCore::getInstance()->tutorialCtrl();
            machine && machine->currentStep())
            hud->updateTutorialScreen(*machine->currentStep());
    }
    if (mBubbleSmallText)
        fitToText(*mBubbleSmall, *mBubbleSmallText);
}

void TutorialHint::showBubble() {
    if (mBubbleSmall)
        mBubbleSmall->setVisible(true);
}

void TutorialHint::hideBubble() {
    if (mBubbleSmall)
        mBubbleSmall->setVisible(false);
}

void TutorialHint::showConductor() {
    mConductorShown = true;
    if (mConductor)
        mConductor->setVisible(!mConductorAside);
}

void TutorialHint::hideConductor() {
    mConductorShown = false;
    if (mConductor)
        mConductor->setVisible(false);
}

void TutorialHint::makeRoomOnPage(const FXElement& page) const {
    if (!isPortrait() || !mConductor)
        return;
    const double top = mConductor->getAbsoluteBounds().y;
    const auto covered = [top](const FXElement& window) {
        const double scale = window.getAbsoluteScaleY();
        return scale > 0 ? std::max(0.0, (window.getAbsoluteBounds().bottom() - top) / scale) : 0.0;
    };
    // A page scrolls in its container, and the lists on it that do not grow with their rows scroll by themselves.
    const std::function<void(const FXElement&)> visit = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (const Ref<FXListBox> list = child.as<FXListBox>()) {
                list->setBottomRoom(covered(*list));
            } else {
                if (const Ref<FXContainer> area = child.as<FXContainer>())
                    area->setBottomRoom(covered(*area));
                visit(*child);
            }
        }
    };
    visit(page);
}

// Taps

void TutorialHint::onButtonClick(FXButton& button) {
    if (button.hasName("mBtTutorialBubble")) {
        hideBubble();
        button.setVisible(false);
    } else if (button.hasName("mBtTutorial")) {
        toggleBubble();
    } else if (button.hasName("mBtContinue")) {
        // A tap anywhere counts as a tap on the bubble.
        button.setName("mBtTutorialBubble");
        hideBubble();
        button.setVisible(false);
    }
    TutorialScreen::onButtonClick(button);
}

void TutorialHint::keepClearOfSidePanel() {
    double shift = 0;
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    // A full-screen hint takes every tap, and its bubble stands where he does.
    const bool fullscreen = mFullscreen && mFullscreen->visible();
    if (!isPortrait() && hud && !fullscreen) {
        if (const Ref<FXElement> panel = hud->sidePanel())
            shift = panel->width();
    }
    if (shift == mSidePanelShift || !mConductor || !mTooltip)
        return;
    mSidePanelShift = shift;
    mConductor->setX(mConductorX + shift);
    mTooltip->setX(shift);
}

void TutorialHint::keepClearOfEditorBar() {
    double lift = 0;
    bool stepAside = false;
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    const Ref<FXElement> editor = isPortrait() && hud ? Ref<FXElement>(hud->trainScheduleDialog()) : nullptr;
    const Ref<FXElement> bar = editor ? editor->searchElementByName("mActionBar") : nullptr;
    if (bar && mConductor && mConductor->height() > 0) {
        // A question over the editor fills the room above its bar, and tells by itself what to do.
        stepAside = bool(FXUI::getInstance()->searchElementByName("TutorialBuyWaggon"));
        const Rect figure = mConductor->getAbsoluteBounds();
        const double scale = figure.height / mConductor->height();
        const double standing = figure.bottom() + mEditorLift * scale;
        if (scale > 0 && standing > bar->getAbsoluteBounds().y)
            lift = (standing - bar->getAbsoluteBounds().y) / scale;
    }
    if (mConductor && stepAside != mConductorAside) {
        mConductorAside = stepAside;
        mConductor->setVisible(mConductorShown && !stepAside);
    }
    if (lift == mEditorLift || !mConductor || !mTooltip)
        return;
    mConductor->setY(mConductor->y() + mEditorLift - lift);
    mTooltip->setY(mTooltip->y() + mEditorLift - lift);
    if (mBubbleFullscreen)
        mBubbleFullscreen->setY(mBubbleFullscreen->y() + mEditorLift - lift);
    mEditorLift = lift;
}

void TutorialHint::update(double delta) {
    if (mAnimationCtrl)
        mAnimationCtrl->update(delta);
    keepClearOfSidePanel();
    keepClearOfEditorBar();
    TutorialScreen::update(delta);
}

void TutorialHint::dispose() {
    if (isClosing())
        return;
    mAnimationCtrl = kill(mAnimationCtrl);
    mFullscreen = mTooltip = mBubbleFullscreen = mBubbleText = mBubbleSmall = mBubbleSmallText = nullptr;
    mHighlightLayer = mConductor = nullptr;
    TutorialScreen::dispose();
}
