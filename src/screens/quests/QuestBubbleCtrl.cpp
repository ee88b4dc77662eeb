#include "screens/quests/QuestBubbleCtrl.h"

#include "manager/core/Core.h"
#include "manager/quest/QuestController.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/quests/Quests.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

QuestBubbleCtrl::QuestBubbleCtrl(const Ref<FXElement>& quests)
    : mQuests(quests), mButton(quests->parent()->require("mBtTutorial")), mBubble(quests->require("mBtTutorialBubble")),
      mArrow(mBubble->require("mImgBackgroundArrow")), mDefaultY(mBubble->y()), mArrowDefaultY(mArrow->y()) {
    mButton->require("mIndicator")->setVisible(true);
    mButton->require("mIndicator.mLabel")->setText("1");
    showButton(true);
}

void QuestBubbleCtrl::showButton(bool show, bool force) {
    const auto quests = core()->questCtrl();
    const bool hasJobs = quests && quests->getModel() && !quests->isFinished() && QuestController::isOffered();
    const bool visible = (show && hasJobs) || (mBubbleVisible && !force);
    mQuests->setVisible(visible);
    mButton->setVisible(visible);
}

void QuestBubbleCtrl::showBubble(bool show) {
    const auto hud = core()->gameOverlay();
    mBubbleVisible = show;
    mBubble->setVisible(show);
    mQuests->require("mBtOverview")->setVisible(show);
    showButton(hud->isCenterButtonVisible(), hud->isWoPMode());
}

void QuestBubbleCtrl::updateBubbleText(const std::string& text) {
    const auto label = mBubble->require("mTextDialog");
    label->setText(text);
    label->calc();
    // A bubble beside its button is centred on it once the text outgrows the maximum; one that hangs below the
    // button, its tail above it, grows downward and stays.
    const bool hangsBelow = mArrowDefaultY < 0;
    const double shift = hangsBelow ? 0 : std::max(0.0, label->height() - MAXIMUM_BUBBLE_HEIGHT) / 2;
    mBubble->setHeight(label->height());
    mBubble->setY(mDefaultY - shift);
    mArrow->setY(mArrowDefaultY + shift);
}

void QuestBubbleCtrl::showQuest(Ref<QuestData> step) {
    while (step && (step->isDone() || (step->isSolved && step->id == QuestSteps::BONUS_COLLECTED))) {
        // This job has no row to pick and no reward, so it must not hold up the next.
        QuestSteps::report(step->id);
        step = core()->questCtrl()->getModel()->getNextStep(step->id);
    }
    mActiveQuest = step;
    showBubble(static_cast<bool>(step));
    if (step)
        updateBubbleText(step->isSolved ? step->successMessage() : step->description());
}

void QuestBubbleCtrl::onQuestSolved(const Ref<QuestData>& step) {
    if (step == mActiveQuest)
        showQuest(step);
}

void QuestBubbleCtrl::onBubbleClick() {
    if (!mActiveQuest->isSolved)
        return showBubble(false);
    core()->questCtrl()->solveStepQuest(mActiveQuest->id);
    showQuest(core()->questCtrl()->getModel()->getNextStep(mActiveQuest->id));
}

bool QuestBubbleCtrl::onButtonClick(const FXButton& button) {
    if (button.hasName("mBtTutorial") && mActiveQuest) {
        showBubble(!mBubbleVisible);
    } else if (button.hasName("mBtTutorial")) {
        FXUI::getInstance()->addChild(make<Quests>());
    } else if (button.hasName("mBtTutorialBubble") && mActiveQuest) {
        onBubbleClick();
    } else if (button.hasName("mBtOverview") && mActiveQuest) {
        FXUI::getInstance()->addChild(make<Quests>(mActiveQuest->quest()));
        showBubble(false);
    } else {
        return false;
    }
    return true;
}
