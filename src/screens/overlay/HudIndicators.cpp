/*
 * Puts numbers and marks on the HUD's buttons. The plain counters read a figure from a manager and
 * hand it to `showCount`, which finds the button's "mIndicator" badge and hides it at zero. The
 * numbers are also kept by button name, and `updateMore` adds up two of them, so it has to run
 * after the updates it sums. The licence badge shows an icon and a pie instead, which a repeating
 * timer drives until the bidding time is over.
 */
#include "screens/overlay/HudIndicators.h"

#include "manager/achievement/AchievementController.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/licence/LicenceDataAuction.h"
#include "manager/licence/LicenceManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/station/BuildingManager.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>

namespace {

constexpr int LICENCE_PIE_DELAY = 100;

} // namespace

HudIndicators::HudIndicators(const std::vector<Ref<FXElement>>& bars) : mBars(bars) {
    // `buttonOf` calls into each bar without a check, so null ones must go here.
    std::erase(mBars, nullptr);
}

Ref<FXElement> HudIndicators::buttonOf(std::string_view buttonName) const {
    for (const Ref<FXElement>& bar : mBars)
        if (const Ref<FXElement> button = bar->searchElementByName(buttonName))
            return button;
    return {};
}

Ref<FXElement> HudIndicators::badgeOf(std::string_view buttonName) const {
    const Ref<FXElement> button = buttonOf(buttonName);
    return button ? button->searchElementByName("mIndicator") : nullptr;
}

void HudIndicators::showCount(std::string_view buttonName, int count) {
    // Kept before the badge is looked up, so `updateMore` can count it even if the button has no
    // badge.
    mCounts[std::string(buttonName)] = count;
    if (const Ref<FXElement> badge = badgeOf(buttonName)) {
        badge->setVisible(count > 0);
        badge->require("mLabel")->setText(std::to_string(count));
    }
}

// Leaves `mCounts` alone, so a mark does not enter the sum of `updateMore`.
void HudIndicators::showUnread(std::string_view buttonName, bool unread) {
    if (const Ref<FXElement> badge = badgeOf(buttonName)) {
        badge->setVisible(unread);
        badge->require("mIcon")->setVisible(unread);
        badge->require("mLabel")->setVisible(false);
    }
}

void HudIndicators::updateVehicles() {
    showCount("mBtTrainList", core()->profileManager()->getTrains());
}

void HudIndicators::updateResearch() {
    showCount("mBtResearch", core()->profileManager()->getResearch());
}

void HudIndicators::updateStation() {
    const Ref<BuildingManager> buildings = core()->effectManager();
    const Ref<LotteryManager> lottery = core()->lotteryManager();
    // Until both managers exist the badge keeps its last state rather than showing half a sum.
    if (buildings && lottery)
        showCount("mBtTrainStation", buildings->stationBonusCount() + lottery->waitingTickets());
}

void HudIndicators::updateAchievements() {
    if (const auto achievements = core()->achievementCtrl())
        showCount("mBtAchievements", static_cast<int>(achievements->getDoneAchievements().size()));
}

void HudIndicators::updateLicences() {
    const Ref<LicenceManager> licences = core()->licenceManager();
    const Ref<FXElement> badge = badgeOf("mBtLicences");
    if (!licences || !badge)
        return;
    const LicenceManager::IndicatorData data = licences->getIndicatorData();
    badge->setVisible(data.isRunning &&
                      core()->optionsManager()->getBoolOption(OptionTypes::SHOW_ACTIVE_LICENCE_INDICATOR));
    // Ends the timer of the previous call, so that repeated updates do not leave two of them
    // drawing the same pie.
    mLicenceTimer = kill(mLicenceTimer);
    if (!data.isRunning)
        return;
    badge->require("mLabel")->setVisible(false);
    badge->require("mIcon")->setVisible(true);
    ResourceUtil::setIcon(badge->require("mIcon"), data.resource);

    // Holds on to the pie and the auction found now; a later auction needs another call of this
    // method. The pie shows the time left out of the bidding duration, so it shrinks, and the
    // timer ends itself at zero.
    const auto showTimeLeft = [this, pie = badge->require<FXProgressBar>("mPieProgress"), auction = data.licence] {
        pie->setMax(LicenceDataAuction::biddingDuration());
        pie->setProgress(auction->getRemainingTime());
        if (auction->getRemainingTime() <= 0)
            mLicenceTimer = kill(mLicenceTimer);
    };
    mLicenceTimer = TimerManager::getInstance()->addRepeatingTimer(LICENCE_PIE_DELAY, {this, showTimeLeft});
}

void HudIndicators::setTenderingsHidden(bool hidden) {
    mHideTenderingIndicator = hidden;
    updateTenderings();
}

void HudIndicators::updateTenderings() {
    const Ref<TenderingManager> competitions = core()->tenderingManager();
    if (!competitions)
        return;
    // An active tendering is open unless it is a normal one that is accepted. For other kinds the
    // cast gives null and the status alone decides.
    const auto isOpen = [](const Ref<TenderingData>& competition) {
        const Ref<TenderingDataNormal> normal = competition.as<TenderingDataNormal>();
        return competition->getStatus() == TenderingData::STATUS_ACTIVE && !(normal && normal->isAccepted());
    };
    const int open = static_cast<int>(std::ranges::count_if(competitions->getAllTenderings(), isOpen));
    showCount("mBtCompetitions", mHideTenderingIndicator ? 0 : open);
}

/// Counts only what the menu shows: a button without its screen is hidden, and so is its number.
void HudIndicators::updateMore() {
    // With 2 open tenderings and 3 achievements the menu's badge shows 5, or 3 while the
    // tenderings button is hidden. A name without a stored number adds 0.
    int sum = 0;
    for (const char* name : {"mBtCompetitions", "mBtAchievements"}) {
        const Ref<FXElement> button = buttonOf(name);
        if (button && button->visible())
            sum += mCounts[name];
    }
    showCount("mBtMore", sum);
}

void HudIndicators::dispose() {
    mLicenceTimer = kill(mLicenceTimer);
    mBars.clear();
    RootObject::dispose();
}
