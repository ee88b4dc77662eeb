/*
 * Gives the full view of a competition its common base, usable as a tab of a host or as a screen
 * of its own. Which of the two it is gets fixed in the constructor by whether a host was passed.
 * Updates either hand the tab over to the list of running competitions or redraw the content, and
 * one countdown serves the clock.
 */
#include "screens/competitions/CompetitionsTabActive.h"

#include "manager/competition/TenderingData.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "screens/competitions/Competitions.h"
#include "system/UI/fxUI/FXListBox.h"
#include "utils/timer/CountDown.h"

CompetitionsTabActive::CompetitionsTabActive(const Ref<Screen>& host, std::string layout, std::string marker)
    : AbstractTab(host, std::move(layout), std::move(marker)), mIsTab(static_cast<bool>(host)),
      mIsCompetitionsHost(static_cast<bool>(host.as<Competitions>())) {
    // Without a host the view starts its own loading here.
    if (!mIsTab)
        loadXML(getScreenFile());
}

void CompetitionsTabActive::updateScreen(const GameModel&) {
    // Inside Competitions this tab is right only while exactly one competition runs. Otherwise it
    // has itself replaced and returns at once, without drawing content that is on its way out. A
    // view without a host never takes this path.
    if (const auto competitions = getScreenContainer().as<Competitions>();
        mIsCompetitionsHost && competitions && core()->tenderingManager()->getActiveTenderings().size() != 1)
        return competitions->substituteActiveTab(Competitions::MULTI_ACTIVE_COMP);
    // An update may come before the layout is there, when there is nothing to fill yet.
    if (screenLoaded())
        updateContent();
}

void CompetitionsTabActive::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const auto list = require<FXListBox>("mLbActiveCompetition");
    list->setAllowSelection(true);
    // Lets the player open the same row twice in a row.
    list->setAllowSameSelection(true);
}

// A view of its own shows as soon as it is loaded; a tab leaves the choice to AbstractTab.
bool CompetitionsTabActive::showsWhenLoaded() const {
    return !mIsTab || AbstractTab::showsWhenLoaded();
}

// Only a view that stands alone can cover the map. A tab, or a view laid over Competitions,
// answers false.
bool CompetitionsTabActive::coversMap() const {
    return !mIsTab && !getParentScreen().as<Competitions>() ? Screen::coversMap() : false;
}

void CompetitionsTabActive::openOverView(const Ref<FXScreen>& screen) {
    const auto opened = screen.as<Screen>();
    if (!opened)
        return;
    // The new screen goes to the parent if there is one, otherwise to this view itself.
    const Ref<FXScreen> holder = getParentScreen();
    addSubScreen(opened, holder ? holder : Ref<FXScreen>(this));
}

// Stops the previous timer first, so two never write to a label at once.
void CompetitionsTabActive::startCountDown(double seconds, const Ref<FXElement>& label) {
    stopCountDown();
    mCountDown = make<CountDown>(seconds, label);
}

void CompetitionsTabActive::showClock(const TenderingData& record, FXElement& block) {
    const Ref<FXElement> clock = block.require("mImgClockCompetition");
    const Ref<FXElement> timeLabel = block.require("mTextLabelTime");
    switch (record.getStatus()) {
    case TenderingData::STATUS_INACTIVE:
    case TenderingData::STATUS_ANNOUNCEMENT:
        startCountDown(record.getRemainingTimeTillStart(), clock->require("mLabel"));
        clock->require("mSkin")->setImage("SpriteUIClockDynamic");
        timeLabel->setText("IDS_STARTS_IN");
        break;
    case TenderingData::STATUS_ACTIVE:
        startCountDown(record.getRemainingTime(), clock->require("mLabel"));
        clock->require("mSkin")->setImage("SpriteUIClockActiveCompetition");
        timeLabel->setText("IDS_REMAINING_TIME2");
        break;
    case TenderingData::STATUS_FINISHED:
        clock->setVisible(false);
        timeLabel->setVisible(false);
        clock->require("mSkin")->setImage("SpriteUIClockDynamic");
        break;
    }
}

void CompetitionsTabActive::stopCountDown() {
    mCountDown = kill(mCountDown);
}

// The timer ends before the base class takes down the view that holds its label.
void CompetitionsTabActive::dispose() {
    stopCountDown();
    AbstractTab::dispose();
}
