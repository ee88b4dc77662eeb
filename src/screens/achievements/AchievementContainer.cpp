/*
 * Builds one achievement's row from a template and keeps its progress current. The constructor
 * settles the row's kind from the model: finished rows show neither bar nor button, done ones
 * offer the button, and the rest show a bar unless their type has none or they are locked.
 * `mProgressBar` carries that choice onward: it stays set for a row with a bar, and `onConditions`
 * redraws on that condition. A tap on the button is handled by the screen, which reads the id
 * stored in its data.
 */
#include "screens/achievements/AchievementContainer.h"

#include "manager/achievement/AchievementController.h"
#include "manager/achievement/AchievementModel.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "screens/lists/RankingRow.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

constexpr int TYPES_WITHOUT_BAR[] = {15,  16,  24,  54,  68,  69,  70,  143, 144, 170,
                                     171, 180, 181, 190, 240, 250, 280, 290, 310, 320};

/// By the achievement's icon, from 1: what its series counts.
constexpr const char* SERIES_ICONS[] = {"Icons/IcoWaggons-64",  "Icons/IcoMoney-64",    "Icons/IcoTrain-64",
                                        "Icons/IcoTracks-64",   "Icons/IcoResearch-64", "Icons/IcoStation-64",
                                        "Icons/IcoPrestige-64", "Icons/IcoFinances-64"};

// Icons count from 1, so 3 takes index 2, the train; 0 or 9 falls back to the general picture.
std::string seriesIcon(int icon) {
    return icon >= 1 && icon <= std::ssize(SERIES_ICONS) ? SERIES_ICONS[icon - 1] : "Icons/IcoAchievement-64";
}

} // namespace

bool AchievementContainer::hasProgressBar(int type) {
    return std::ranges::find(TYPES_WITHOUT_BAR, type) == std::end(TYPES_WITHOUT_BAR);
}

std::string AchievementContainer::progressLabel(int current, int goal) {
    return Locale::number(current) + "/" + Locale::number(goal);
}

AchievementContainer::AchievementContainer(const FXScreen& library, const Ref<AchievementModel>& achievement)
    : mAchievement(achievement) {
    const AchievementModel& model = *achievement;
    // A done but not yet finished achievement keeps the ordinary template, since its prestige is
    // still to be collected.
    mTemplate = library.createElement(model.finished ? "tUIContainerAchievementsDone" : "tUIContainerAchievements");
    addChild(mTemplate);
    setWidth(mTemplate->width());
    setHeight(mTemplate->height());
    setRelativeWidth(100);
    registerEventListener(core(), CoreEvents::EVENT_CONDITIONS_UPDATE, {this, &AchievementContainer::onConditions});

    mTemplate->require("mTextTitle")->setLiteralText(model.nameTitle());
    mTemplate->require("mTextTask")->setLiteralText(model.nameDesc());
    mTemplate->require("mImgAchievement")->require("mIcon")->setImage(seriesIcon(model.icon));
    const Ref<FXElement> group = mTemplate->require("mGroupPrestigePlus");
    const Ref<FXElement> reward = group->require("mTextPrestigePlus");
    RankingUtils::setPrestigeBgImg(*group->require("mImgBonusPrestige"), *reward, model.reward, 0);
    reward->setText(Locale::number(model.reward));

    const Ref<FXElement> redeem = mTemplate->require("mBtConvert");
    if (!model.finished && !model.done) {
        redeem->setVisible(false);
        mProgressBar = mTemplate->require("mProgressStatus");
        if (!hasProgressBar(model.type)) {
            mProgressBar->setVisible(false);
            mTemplate->require("mTextLabelStatus")->setVisible(false);
            // With no bar kept, later condition updates leave this row alone.
            mProgressBar = nullptr;
        } else if (model.locked) {
            mProgressBar->setVisible(false);
            mTemplate->require("mTextLabelStatus")->setVisible(false);
            mProgressBar = nullptr;
            for (const char* name : {"mImgContainer", "mGroupPrestigePlus", "mTextTitle", "mTextTask"})
                mTemplate->require(name)->setAlpha(LOCKED_ALPHA);
            mTemplate->require("mIcoHidden")->setVisible(true);
        } else {
            // Brings the condition up to date first, because `showProgress` reads the amounts from
            // the model.
            core()->achievementCtrl()->updateAchievementCondition(model.id());
            showProgress();
        }
    } else {
        for (const char* name : {"mProgressStatus", "mTextLabelStatus"})
            mTemplate->require(name)->setVisible(false);
        if (model.finished) {
            redeem->setVisible(false);
        } else {
            redeem->require("mValue")->setText(Locale::number(model.reward));
            // `Achievements::onButtonClick` redeems by this id and does not redeem without it.
            redeem->setData(Value::record({{"id", model.id()}}));
        }
    }
    // Rows with nothing to collect have hidden the button above, so this concerns a reward still
    // waiting: after the game is over it stays in view but disabled.
    if (redeem->visible() && core()->gameManager()->isGameOver()) {
        redeem->setEnable(false);
        redeem->setState("disabled");
        redeem->setFixedState(true);
    }
}

void AchievementContainer::showProgress() {
    const AchievementModel& model = *mAchievement;
    // A goal of nothing is reached at once.
    const double share = model.amountGoalOne > 0 ? 100.0 * model.currentAmountOne / model.amountGoalOne : 100;
    // The bar stops at full while the label shows the true amounts: 12 of 10 fills it to 100 and
    // still reads 12 of 10.
    mProgressBar->setProgress(std::clamp(share, 0.0, 100.0));
    mTemplate->require("mTextLabelStatus")->setText(progressLabel(model.currentAmountOne, model.amountGoalOne));
}

void AchievementContainer::onConditions() {
    // A goal of 0 was already drawn as full by the constructor and needs no redraw.
    if (mProgressBar && mAchievement->amountGoalOne != 0)
        showProgress();
}

void AchievementContainer::dispose() {
    // Stops the updates before the references that `onConditions` uses are dropped.
    releaseEventListeners(core());
    mProgressBar = nullptr;
    mTemplate = nullptr;
    mAchievement = nullptr;
    FXElement::dispose();
}
