#include "screens/overlay/HudIndicators.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "system/UI/fxUI/FXElement.h"

HudIndicators::HudIndicators(const std::vector<Ref<FXElement>>& bars) : mBars(bars) {
    std::erase(mBars, nullptr);
}

Ref<FXElement> HudIndicators::badgeOf(std::string_view buttonName) const {
    for (const Ref<FXElement>& bar : mBars)
        if (const Ref<FXElement> button = bar->searchElementByName(buttonName))
            return button->searchElementByName("mIndicator");
    return {};
}

void HudIndicators::showCount(std::string_view buttonName, int count) {
    mCounts[std::string(buttonName)] = count;
    if (const Ref<FXElement> badge = badgeOf(buttonName)) {
        badge->setVisible(count > 0);
        badge->require("mLabel")->setText(std::to_string(count));
    }
}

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
    // TODO(station): showCount("mBtTrainStation", stationBonusCount + getFreeLottoNum + 1 for a waiting getLottoPrize).
}

void HudIndicators::updateAchievements() {
    // TODO(goals): showCount("mBtAchievements", getDoneAchievements), once the controller has its list.
}

void HudIndicators::updateLicences() {
    // TODO(assoc): the running auction's good and its pie.
}

void HudIndicators::setTenderingsHidden(bool hidden) {
    mHideTenderingIndicator = hidden;
    updateTenderings();
}

void HudIndicators::updateTenderings() {
    // TODO(assoc): count the open competitions.
}

void HudIndicators::updateMore() {
    showCount("mBtMore", mCounts["mBtCompetitions"] + mCounts["mBtAchievements"]);
}

void HudIndicators::dispose() {
    mLicenceTimer = kill(mLicenceTimer);
    mBars.clear();
    RootObject::dispose();
}
