/*
 * Builds the panel of a city competition and keeps the city's place and prize current. The status
 * at creation chooses the template and the countdown, either to the start or to the end. After
 * that the record's update event redraws the standing and the prize, and both ask the record anew
 * for the city's position.
 */
#include "region/objects/TenderingInfoCity.h"

#include "manager/competition/TenderingDataCity.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "system/lang/Locale.h"

namespace {

constexpr const char* ANNOUNCED_CLOCK = "SpriteUIClockDynamic";
constexpr const char* RUNNING_CLOCK = "SpriteUIClockActiveCompetition";

} // namespace

TenderingInfoCity::TenderingInfoCity(const Ref<TenderingDataCity>& tendering, std::string cityID)
    : TenderingInfo(tendering), mCityID(std::move(cityID)) {}

Ref<TenderingDataCity> TenderingInfoCity::record() const {
    return mTendering.as<TenderingDataCity>();
}

void TenderingInfoCity::onCreate() {
    TenderingInfo::onCreate();
    if (mStatus == TenderingData::STATUS_ANNOUNCEMENT) {
        makePanel("mContainerCityCompetitionInactive");
        mPanel->require("mClock.mSkin")->setImage(ANNOUNCED_CLOCK);
        startCountDown(mTendering->getRemainingTimeTillStart(), "IDS_STARTING_IN_COUNTDOWN");
    } else {
        makePanel("mContainerCityCompetitionActive");
        startCountDown(mTendering->getRemainingTime(), "IDS_REMAINING_TIME");
        mPanel->require("mClock.mSkin")->setImage(RUNNING_CLOCK);
        showStanding();
        listenForFinish();
    }
    registerEventListener(mTendering, TenderingData::EVENT_UPDATE, {this, &TenderingInfoCity::onRecordUpdate});
    showPrize();
    showPanel();
}

void TenderingInfoCity::showPrize() {
    // A negative position means that the city has no place yet; it is then shown the prize of
    // position 0, the first place.
    const int position = std::max(0, record()->getPosition(mCityID));
    const TenderingDataCityReward& reward = record()->getReward();
    mPanel->require("mImgPrize00")->setImage(reward.getIcon(position));
    const std::string factor = reward.getIconText(position);
    mPanel->require("mTextFactor")->setText(factor);
    // Set both ways, since the prize can change with the place from one with a text to one
    // without.
    mPanel->require("mTextFactor")->setVisible(!factor.empty());
}

void TenderingInfoCity::showStanding() {
    // Searched for and not required: without a ranking in the template, the amount and the icon
    // are left alone too.
    const Ref<FXElement> ranking = mPanel->searchElementByName("mTextRanking");
    if (!ranking)
        return;
    const int position = record()->getPosition(mCityID);
    // Positions count from 0, so position 2 reads as 3, and a city without a place gets a dash.
    ranking->setText(position < 0 ? "-" : Locale::number(position + 1));
    const auto lowest = record()->getLowestResourceByCity(mCityID);
    mPanel->require("mTextAmount")->setVisible(lowest.has_value());
    mPanel->require("mImgIcon")->setVisible(lowest.has_value());
    if (!lowest)
        return;
    mPanel->require("mTextAmount")->setText(Locale::number(lowest->total));
    ResourceUtil::setIcon(mPanel->require("mImgIcon"), lowest->resourceID);
}

void TenderingInfoCity::onRecordUpdate() {
    // Asks the record, because mStatus keeps the status of the panel's creation.
    const bool isRunning = mTendering->getStatus() == TenderingData::STATUS_ACTIVE;
    mPanel->require("mClock.mSkin")->setImage(isRunning ? RUNNING_CLOCK : ANNOUNCED_CLOCK);
    // The prize goes with the place, which changes while the competition runs.
    if (isRunning) {
        showStanding();
        showPrize();
    }
}
