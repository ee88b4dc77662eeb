/*
 * Shows the achievements in an open and a done view that share one list box. `onLoadComplete`
 * builds the position controller, which hands records to `onRows`, and the list controller, which
 * shows the rows made from them. Changing the view, paging and the switch all go through
 * `setFilter`, whose arguments come from `mView` and the switch, so both must be up to date before
 * that call. When achievements change, the screen returns to the open view and loads it anew.
 */
#include "screens/achievements/Achievements.h"

#include "manager/achievement/AchievementController.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/achievements/AchievementContainer.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/lang/Locale.h"

namespace {

constexpr double SWITCH_HEIGHT = 88;
constexpr double SPACER_HEIGHT = 32;

} // namespace

Achievements::Achievements() {
    loadXML(orientedLayout("Achievements"));
    registerEventListener(core(), CoreEvents::EVENT_ACHIEVEMENTS_UPDATE, {this, &Achievements::onAchievementsUpdate});
}

Achievements::~Achievements() = default;

int Achievements::listFilter() const {
    return mView == STATE_OPEN ? RankingPositionCtrl::FILTER_ACHIEVEMENT_OPEN
                               : RankingPositionCtrl::FILTER_ACHIEVEMENT_DONE;
}

// The switch limits the list to unlocked achievements, so its off state brings in the locked ones.
bool Achievements::withLocked() const {
    return !require<FXSwitch>("mSwitchOnlyUnlocked")->getSwitchState();
}

void Achievements::onLoadComplete() {
    Screen::onLoadComplete();
    mLbAchievements = require<FXListBox>("mLbAchievements");
    mLbAchievements->setAllowSelection(true);
    // Kept because the done view sets the margin to 0 and the open view must restore it.
    mListBottomMargin = mLbAchievements->getProperty(PROPERTY_MARGIN_BOTTOM).toDouble();
    const Ref<AchievementController> achievements = core()->achievementCtrl();
    mDoneCount = static_cast<int>(achievements->getFinishedAchievements().size());
    mTotal = achievements->amountAchievements();
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &Achievements::onRows},
                                                     RankingPositionCtrl::STATE_NONE);
    mListCtrl = make<ListCtrl>(mLbAchievements, mRankingPositionCtrl, false);
    mView = STATE_OPEN;
    // Comes last, when the list controller exists for `onRows` to fill and `mView` is set for
    // `listFilter`.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_ACHIEVEMENT, listFilter(), {withLocked()});
    showHeader();
}

void Achievements::showHeader() {
    // Counted anew on each call, while `mTotal` stays as it was on loading.
    mDoneCount = static_cast<int>(core()->achievementCtrl()->getFinishedAchievements().size());
    const bool isOpen = mView == STATE_OPEN;
    const Ref<FXElement> hint = require("mTextHint");
    if (isOpen) {
        mLbAchievements->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, mListBottomMargin);
        if (mHintHeight)
            hint->setHeight(*mHintHeight);
    } else {
        mLbAchievements->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, 0);
        // Remembered once, before the height first becomes 0; a second pass through the done view
        // would otherwise store 0.
        if (!mHintHeight)
            mHintHeight = hint->height();
        hint->setHeight(0);
    }
    const Ref<FXElement> toggle = require("mSwitchOnlyUnlocked");
    toggle->setHeight(isOpen ? SWITCH_HEIGHT : 0);
    const Ref<FXElement> spacer = require("_puffer");
    spacer->setHeight(isOpen ? SPACER_HEIGHT : 0);
    for (const Ref<FXElement>& part : {hint, toggle, spacer, require("mGroupFooter")})
        part->setVisible(isOpen);
    // Must follow the loop above, which would show the hint again.
    if (isPortrait())
        hint->setVisible(false);

    // Lifts the fixed state for the change, then fixes the selected button alone in its look.
    const auto hold = [](const Ref<FXElement>& button, bool selected) {
        button->setFixedState(false);
        button->setState(selected ? "selected" : "default");
        button->setFixedState(selected);
    };
    hold(require("mBtOpen"), isOpen);
    hold(require("mBtDone"), !isOpen);

    mLbAchievements->calc();
    require("mTextDone")
        ->setText(Locale::translate("IDS_ACHIEVEMENTS_ALREADY_COMPLETED_2",
                                    {Locale::number(mDoneCount), Locale::number(mTotal)}));
    // 30 of 120 fill the meter to 25; with no achievements at all it stays empty instead of
    // dividing by zero.
    require("mMeterAchieved")->setProgress(mTotal > 0 ? 100.0 * mDoneCount / mTotal : 0);
}

void Achievements::onRows(const ValueList& records) {
    // Records that arrive while the screen closes are dropped.
    if (isClosing() || !mListCtrl)
        return;
    std::vector<Ref<FXElement>> rows;
    for (const Value& record : records) {
        if (const Ref<AchievementModel> achievement = record.as<AchievementModel>())
            rows.push_back(make<AchievementContainer>(*this, achievement));
    }
    mListCtrl->showPage(rows);
    if (mListCtrl->listLength() == 0) {
        const Ref<FXElement> notice =
            emptyListNotice(*this, mView == STATE_OPEN ? "IDS_ACHIEVEMENTS_NONE_OPEN" : "IDS_ACHIEVEMENTS_NONE_DONE");
        mLbAchievements->addRow(notice);
    }
}

void Achievements::showView(View view) {
    mListCtrl->reset();
    // `showHeader` and `listFilter` both read `mView`, so it changes before them.
    mView = view;
    showHeader();
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_ACHIEVEMENT, listFilter(), {withLocked()},
                                    false);
    mListCtrl->navigate("mBtStart");
}

void Achievements::onButtonClick(FXButton& button) {
    if (!screenLoaded() || isClosing()) {
        Screen::onButtonClick(button);
        return;
    }
    if (button.hasName("mBtOpen")) {
        showView(STATE_OPEN);
    } else if (button.hasName("mBtDone")) {
        showView(STATE_DONE);
    } else if (button.hasName("mBtConvert") && button.data().has("id")) {
        // Blocked before the request, so that a second tap does not ask for the same prestige
        // again.
        button.setEnable(false);
        button.setClickable(false);
        core()->achievementCtrl()->redeemAchievement(button.data()["id"].toString());
    } else if (button.hasName("mBtNext") || button.hasName("mBtPrevious") || button.hasName("mBtStart") ||
               button.hasName("mBtOwnPosition")) {
        // Sets the filter again so that paging follows the present view and switch.
        mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_ACHIEVEMENT, listFilter(), {withLocked()},
                                        false);
        mListCtrl->navigate(button.name());
    }
    Screen::onButtonClick(button);
}

void Achievements::onSwitchClick(FXSwitch&) {
    if (!mListCtrl)
        return;
    mListCtrl->reset();
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_ACHIEVEMENT, listFilter(), {withLocked()});
}

void Achievements::updateUI(const GameModel& model) {
    // The header is refreshed for the open view alone; `onAchievementsUpdate` handles the same
    // event by going back to that view.
    if (model.type == CoreEvents::EVENT_ACHIEVEMENTS_UPDATE && mListCtrl && mView == STATE_OPEN)
        showHeader();
}

void Achievements::onAchievementsUpdate() {
    if (mListCtrl && !isClosing())
        showView(STATE_OPEN);
}

void Achievements::dispose() {
    // Listeners go first, so that no update reaches the screen while its controllers are taken
    // down.
    releaseEventListeners(core());
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    mListCtrl = kill(mListCtrl);
    mLbAchievements = nullptr;
    Screen::dispose();
}
