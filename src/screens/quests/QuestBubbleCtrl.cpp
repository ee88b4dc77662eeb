#include "screens/quests/QuestBubbleCtrl.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/quest/QuestController.h"
#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/quests/Quests.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

/// Whether a tap on the element would reach a screen drawn over it instead. Dialogs that leave the map round them
/// do not count, nor do the HUD's own parts, and a screen that lays a clear layer over the stage lets such taps
/// through.
bool isCoveredByAScreen(const Ref<FXElement>& element) {
    const Ref<FXUI> root = FXUI::existing();
    if (!root)
        return false;
    const Point centre = element->getAbsoluteBounds().center();
    for (Ref<FXElement> hit = root->searchClickElement(*root, centre.x, centre.y); hit; hit = hit->parent()) {
        if (hit == element)
            return false;
        if (const Ref<FXScreen> screen = hit.as<FXScreen>())
            return screen != core()->gameOverlay() && !dynamic_cast<const IPopupOverlay*>(screen.get());
    }
    return false;
}

} // namespace

QuestBubbleCtrl::QuestBubbleCtrl(const Ref<FXElement>& quests)
    : mQuests(quests), mButton(quests->parent()->require("mBtTutorial")), mBubble(quests->require("mBtTutorialBubble")),
      mArrow(mBubble->require("mImgBackgroundArrow")), mDefaultY(mBubble->y()), mArrowDefaultY(mArrow->y()),
      mArrowDefaultHeight(mArrow->height()) {
    mButton->require("mIndicator")->setVisible(true);
    mButton->require("mIndicator.mLabel")->setText("1");
    showButton(true);
}

void QuestBubbleCtrl::showButton(bool show, bool force) {
    mShowAsked = show;
    mForceAsked = force;
    const auto quests = core()->questCtrl();
    const bool hasJobs = quests && quests->getModel() && !quests->isFinished() && QuestController::isOffered();
    const bool visible = !mHidden && ((show && hasJobs) || (mBubbleVisible && !force));
    mQuests->setVisible(visible);
    mButton->setVisible(visible);
}

void QuestBubbleCtrl::setHidden(bool hidden) {
    mHidden = hidden;
    showButton(mShowAsked, mForceAsked);
}

void QuestBubbleCtrl::showBubble(bool show) {
    const auto hud = core()->gameOverlay();
    mBubbleVisible = show;
    mBubble->setVisible(show);
    mQuests->require("mBtOverview")->setVisible(show);
    drawButtonWithBubble(show);
    if (show)
        placeBubble();
    showButton(hud->isCenterButtonVisible(), hud->isWoPMode());
}

void QuestBubbleCtrl::closeBubbleWhereCovered() {
    if (!mBubbleVisible || Screen::isPortrait() || !mButton->getAbsoluteVisibility())
        return;
    if (isCoveredByAScreen(mButton))
        showBubble(false);
}

void QuestBubbleCtrl::drawButtonWithBubble(bool show) {
    // Only the portrait button stands beside the group, and only there does it change its place among the HUD's
    // elements: while the bubble shows it is drawn where the group is, above the bubble, and it goes back after.
    const Ref<FXElement> hud = mQuests->parent();
    if (mButton->parent() != hud)
        return;
    if (mButtonIndex < 0)
        mButtonIndex = hud->getChildIndex(mButton);
    // A bubble shown again while it shows, as when its job is solved or redeemed, finds the button above it already.
    if (const bool raised = hud->getChildIndex(mButton) > hud->getChildIndex(mQuests); show != raised)
        hud->setChildIndex(mButton, show ? hud->getChildIndex(mQuests) : mButtonIndex);
}

void QuestBubbleCtrl::updateBubbleText(const std::string& text) {
    const auto label = mBubble->require("mTextDialog");
    label->setText(text);
    label->calc();
    mBubble->setHeight(label->height());
    placeBubble();
}

void QuestBubbleCtrl::placeBubble() {
    // A bubble beside its button is centred on it once the text outgrows the maximum. One that hangs below the
    // button, its tail above it, grows downward; it hangs below the sitter's bar while that shows, and its tail
    // grows with the drop to reach the button still.
    const bool hangsBelow = mArrowDefaultY < 0;
    if (!hangsBelow) {
        const double shift = std::max(0.0, mBubble->height() - MAXIMUM_BUBBLE_HEIGHT) / 2;
        mBubble->setY(mDefaultY - shift);
        mArrow->setY(mArrowDefaultY + shift);
        return;
    }
    double drop = 0;
    if (const Ref<FXElement> bar = mQuests->parent()->getChildByName("mEndSitterMode"); bar && bar->visible())
        drop = std::max(0.0, bar->y() + bar->height() + BUBBLE_GAP - mQuests->y() - mDefaultY);
    mBubble->setY(mDefaultY + drop);
    mArrow->setY(mArrowDefaultY - drop);
    mArrow->setHeight(mArrowDefaultHeight + drop);
}

void QuestBubbleCtrl::showQuest(Ref<QuestData> step) {
    while (step && (step->isDone() || (step->isSolved && step->id == QuestSteps::BONUS_COLLECTED))) {
        // This job has no row to pick and no reward, so it must not hold up the next.
        QuestSteps::report(step->id);
        step = core()->questCtrl()->getModel()->getNextStep(step->id);
    }
    if (step)
        activeQuest(step);
    else
        mActiveQuest = nullptr;
    showBubble(static_cast<bool>(step));
}

void QuestBubbleCtrl::activeQuest(const Ref<QuestData>& step) {
    mActiveQuest = step;
    mMode = step->isSolved ? BUBBLE_REDEEM : BUBBLE_EXPLAIN;
    updateBubbleText(mMode == BUBBLE_REDEEM ? step->successMessage(core()->gameManager()->getEra())
                                            : step->description());
}

void QuestBubbleCtrl::onQuestSolved(const Ref<QuestData>& step) {
    if (step == mActiveQuest)
        showQuest(step);
}

void QuestBubbleCtrl::onBubbleClick() {
    // A job solved out of turn is not announced, so its bubble still explains it, and a tap only closes it.
    if (mMode == BUBBLE_EXPLAIN)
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
