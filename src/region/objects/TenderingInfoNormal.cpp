/*
 * Builds the panel of a delivery competition and keeps it in step with the player's part in it. It
 * shows the task until the player has signed up, and the delivered amount after that. A tap on a
 * running competition sends the sign-up, and the core's accept event then switches the panel over
 * through showJoined. From there record updates refresh the figures and countdown updates move the
 * meter. The finish or the accomplished event ends the panel.
 */
#include "region/objects/TenderingInfoNormal.h"

#include "base/Numbers.h"
#include "base/Palette.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::uint32_t RED = palette::RED;
constexpr std::uint32_t GREEN = 0x4EB265;

} // namespace

// The delivered share is cut and may pass 100, while the time is clamped. With 50 of 200 delivered
// and 300 of 600 seconds left, the result is 25 and 50, so the player is behind. A required amount
// or a duration of 0 gives 0 instead of a division by zero.
RaceProgress raceProgress(int delivered, int required, int duration, int remaining) {
    const int share = required > 0 ? static_cast<int>(100.0 * delivered / required) : 0;
    const double time = duration > 0 ? std::clamp((duration - remaining) * 100.0 / duration, 0.0, 100.0) : 0;
    return {share, time};
}

std::string durationInMinutes(int seconds) {
    // The divisor is a double to keep the fraction; whole-number division would turn 150 seconds
    // into 2 minutes.
    return fmt::format("{}", seconds / double(SECONDS_PER_MINUTE));
}

TenderingInfoNormal::TenderingInfoNormal(const Ref<TenderingDataNormal>& tendering) : TenderingInfo(tendering) {}

Ref<TenderingDataNormal> TenderingInfoNormal::record() const {
    return mTendering.as<TenderingDataNormal>();
}

Ref<TenderingDataNormalParticipant> TenderingInfoNormal::ownRecord() const {
    return record()->getUserData();
}

bool TenderingInfoNormal::hasJoined() const {
    return record()->isAccepted();
}

bool TenderingInfoNormal::isRunning() const {
    return mTendering->getStatus() == TenderingData::STATUS_ACTIVE;
}

void TenderingInfoNormal::onCreate() {
    TenderingInfo::onCreate();
    makePanel("tUIDisplayCompetitionActive");
    if (mStatus == TenderingData::STATUS_ANNOUNCEMENT) {
        mPanel->require("mMeterProgress")->setVisible(false);
        // A tap opens nothing yet, so nothing invites one.
        mPanel->require("mTextSignIn")->setVisible(false);
        startCountDown(mTendering->getRemainingTimeTillStart(), "IDS_STARTING_IN_COUNTDOWN");
        setClockColor();
    } else {
        mPanel->require("mClock")->setVisible(true);
        startCountDown(mTendering->getRemainingTime(), "IDS_REMAINING_TIME");
        mPanel->require("mMeterProgress")->setVisible(true);
        mPanel->require("mLabel")->setColor(GREEN);
        // Without a sign-up there is no progress to show; showJoined brings the meter back.
        if (!hasJoined())
            mPanel->require("mMeterProgress")->setVisible(false);
        listenForFinish();
        registerEventListener(mTendering, TenderingDataNormal::EVENT_ACCOMPLISHED,
                              {this, &TenderingInfoNormal::onAccomplished});
    }
    registerEventListener(mTendering, TenderingData::EVENT_UPDATE, {this, &TenderingInfoNormal::onRecordUpdate});
    registerEventListener(core(), CoreEvents::EVENT_TENDERING_ACCCEPT, {this, &TenderingInfoNormal::onAccepted});
    registerEventListener(core(), CoreEvents::CHANGE_LANGUAGE, {this, &TenderingInfoNormal::onLanguageChange});
    ResourceUtil::setIcon(mPanel->require("mImgGood"), record()->getResource());
    mPanel->require("mTextLabelCompetition")->setText("IDS_BID");

    if (hasJoined() && isRunning()) {
        showJoined();
    } else {
        // The task is written first, because for a player who has signed up before the start
        // showJoined replaces it with a note saying so.
        showTask();
        mPanel->require("mMeterProgress")->setProgress(100);
        mPanel->require("mClock")->setVisible(true);
        if (hasJoined())
            showJoined();
    }

    const auto& rewards = record()->getRewards();
    // The first two rewards go to mImgPrize00 and mImgPrize01; further ones are not shown. The
    // image mImgPrize02 is no third reward but an addition to a second one that is a payment.
    for (std::size_t index = 0; index < std::min<std::size_t>(rewards.size(), 2); ++index)
        mPanel->require("mImgPrize0" + std::to_string(index))->setImage(rewards[index].getRewardIcon());
    if (rewards.size() > 1 && rewards[1].getType() == ResourceTypes::PAYMENT) {
        mPanel->require("mImgPrize02")->setVisible(true);
        mPanel->require("mImgPrize02")->setImage("Icons/IcoGoldPlus-64");
    }
    showPanel();
}

void TenderingInfoNormal::showTask() {
    mPanel->require("mTextQuest")
        ->setText(translate("IDS_BID_T_IN_MIN", {Locale::number(record()->getRequireAmount()),
                                                 durationInMinutes(record()->getDuration())}));
}

void TenderingInfoNormal::showJoined() {
    // Before the start there are no amounts to show, only that the player has signed up.
    if (!isRunning()) {
        mPanel->require("mTextQuest")->setText("IDS_MESSAGE_CAPTION_BID_ALREADY_SIGNED_UP");
        mPanel->require("mTextSignIn")->setVisible(false);
        setClockColor();
        return;
    }
    for (const char* name : {"mClock", "mMeterProgress", "mTextQuest"})
        mPanel->require(name)->setVisible(true);
    showAmounts();
    if (!mCountDown)
        startCountDown(mTendering->getRemainingTime(), "IDS_REMAINING_TIME");
    // From here on each update of the countdown redraws the meter, so it needs no timer of its
    // own.
    registerEventListener(mCountDown, CountDown::UPDATE_EVENT, {this, &TenderingInfoNormal::showProgress});
    mPanel->require("mTextSignIn")->setVisible(false);
}

void TenderingInfoNormal::showAmounts() {
    const Ref<TenderingDataNormalParticipant> own = ownRecord();
    const int delivered = own ? own->getAmount() : 0;
    const int required = record()->getRequireAmount();
    // The share keeps its fraction here, until the next countdown update sets the whole number
    // from raceProgress.
    mPanel->require("mMeterProgress")->setProgress(required > 0 ? 100.0 * delivered / required : 0);
    mPanel->require("mTextQuest")
        ->setText(translate("IDS_TWO_VALUES_2", {Locale::number(delivered), Locale::number(required)}));
}

void TenderingInfoNormal::showProgress() {
    const Ref<TenderingDataNormalParticipant> own = ownRecord();
    const RaceProgress progress = raceProgress(own ? own->getAmount() : 0, record()->getRequireAmount(),
                                               mTendering->getDuration(), mTendering->getRemainingTime());
    const Ref<FXElement> meter = mPanel->require("mMeterProgress");
    meter->setProgress(progress.delivered);
    meter->require("mBar")->setImage(progress.isBehind() ? "SpriteUIMeterStandardRed" : "SpriteUIMeterStandardGreen");
    const Ref<FXElement> clock = meter->require("mClock");
    // The clock's first x is kept with the element, so that each call counts from there and not
    // from where the last one left it. With a background 200 wide and a quarter of the time gone,
    // the clock stands at x0 + 50.
    if (!clock->data().has("x0"))
        clock->setData(Value::record({{"x0", clock->x()}}));
    clock->setX(clock->data()["x0"].toDouble() + meter->require("mBackground")->width() * progress.time / 100);
}

void TenderingInfoNormal::setClockColor() {
    mPanel->require("mClock.mLabel")->setColor(hasJoined() ? GREEN : RED);
}

void TenderingInfoNormal::onAccepted(Event& event) {
    // The event comes from the core and not from this record, so the ID decides whether it
    // concerns this panel.
    if (event.getParam()["tenderingID"].toString() == mTendering->getID())
        showJoined();
}

void TenderingInfoNormal::onRecordUpdate() {
    // Before the start only the colour follows the record. Once the competition runs, the amounts
    // do, but only a player who has joined sees them.
    if (mTendering->getStatus() == TenderingData::STATUS_ANNOUNCEMENT)
        setClockColor();
    else if (isRunning() && hasJoined())
        showAmounts();
}

void TenderingInfoNormal::onLanguageChange() {
    mPanel->require("mTextLabelCompetition")->setText("IDS_BID");
    // These texts are sentences with numbers already filled in, so they are built again in the new
    // language.
    if (hasJoined() && isRunning())
        showAmounts();
    else
        showTask();
}

void TenderingInfoNormal::onTap() {
    // Only a running competition that the player has not joined is signed up for; in the other
    // cases the tap opens the competition's screen. The callback fetches the manager's current
    // record.
    if (!hasJoined() && isRunning())
        return core()->tenderingManager()->acceptTendering(mTendering->getID(), false,
                                                           {this, &TenderingInfoNormal::updateData});
    TenderingInfo::onTap();
}

void TenderingInfoNormal::onAccomplished() {
    // The release has to come before the disposal, which sets mTendering to null.
    releaseEventListener(mTendering, TenderingDataNormal::EVENT_ACCOMPLISHED,
                         {this, &TenderingInfoNormal::onAccomplished});
    dispose();
}
