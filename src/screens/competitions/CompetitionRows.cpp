/*
 * Fills the list rows for delivery and city competitions from their records. The shared base holds
 * the record and one countdown, and each subclass's updateScreen picks texts, clock and visible
 * parts by the record's status. A delivery row also draws rewards, redraws its progress bar on
 * countdown events and refreshes itself once its own sign-up is accepted. Starting a countdown
 * stops the one before, so updateScreen can run repeatedly on the same row. It needs a record, so
 * a row made without one skips it.
 */
#include "screens/competitions/CompetitionRows.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/competitions/CompetitionUtils.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"

namespace {

constexpr double RUNNING_HEIGHT = 256;
constexpr double SHORT_HEIGHT = 208;

// An ID that finds no city gives an empty text, so the row can still be filled.
std::string cityName(const std::string& cityID) {
    const Ref<City> city = core()->objectManager()->getCity(cityID);
    return city ? city->getName() : "";
}

} // namespace

// The base

TenderingContainer::TenderingContainer(const FXScreen& screen, std::string_view templateName, Ref<TenderingData> record)
    : TemplateRow(screen, templateName, {}), mTenderingData(std::move(record)) {
    setUpdatesEveryFrame(false);
}

bool TenderingContainer::isActive() const {
    return mTenderingData && mTenderingData->getStatus() == TenderingData::STATUS_ACTIVE;
}

// Empty when there is no record, which includes the time after dispose() has dropped it.
std::string TenderingContainer::getID() const {
    return mTenderingData ? mTenderingData->getID() : "";
}

// The old timer goes first, listeners included, so a row that is updated again never has two
// timers writing to one label.
void TenderingContainer::startCountDown(double seconds, std::string_view label) {
    stopCountDown();
    mCountDown = make<CountDown>(seconds, label.empty() ? nullptr : require(label));
}

// Releases the listeners before the kill, so the old timer can no longer call into the row. It
// also runs when no timer was started, as on the first startCountDown.
void TenderingContainer::stopCountDown() {
    if (mCountDown)
        releaseEventListeners(mCountDown);
    mCountDown = kill(mCountDown);
}

// Skips a part that the layout lacks, so callers may name optional parts.
void TenderingContainer::setPartVisible(std::string_view name, bool visible) {
    if (const Ref<FXElement> part = searchElementByName(name))
        part->setVisible(visible);
}

void TenderingContainer::centerOnCity(const std::string& cityID) {
    core()->region2D()->centerOnObject(core()->objectManager()->getCity(cityID), true, true, true);
}

// The timer stops before the record goes, because its events make the row read the record.
void TenderingContainer::dispose() {
    stopCountDown();
    mTenderingData = nullptr;
    TemplateRow::dispose();
}

// A delivery competition

TenderingContainerNormal::TenderingContainerNormal(const FXScreen& screen, const Ref<TenderingDataNormal>& record)
    : TenderingContainer(screen, TEMPLATE, record), mRecord(record) {
    // The core announces accepted sign-ups of other competitions too; onAccepted picks out this
    // row's own by ID.
    registerEventListener(core(), CoreEvents::EVENT_TENDERING_ACCCEPT, {this, &TenderingContainerNormal::onAccepted});
    registerEventListener(require("mBtSignIn"), FXButton::BUTTON_UP, {this, &TenderingContainerNormal::signUp});
    registerEventListener(require("mBtCenter"), FXButton::BUTTON_UP,
                          {this, [this] { centerOnCity(mRecord->getCityID()); }});
    if (mRecord)
        updateScreen();
}

void TenderingContainerNormal::updateScreen() {
    require("mMarkerGood")->setImage(ResourceUtil::getIconName(mRecord->getResource()));
    require("mTextGood")->setText("IDS_RESS_" + Utils::ndigits(mRecord->getResource(), 3));
    require("mTextCity")->setText(cityName(mRecord->getCityID()));
    // Read afresh on each update, since a sign-up changes it, and before the switch, since the
    // show methods use it. It may be null, which counts as not signed up.
    mParticipant = mRecord->getUserData();
    const bool signedUp = mParticipant && mParticipant->hasAccepted();
    switch (mRecord->getStatus()) {
    case TenderingData::STATUS_INACTIVE:
    case TenderingData::STATUS_ANNOUNCEMENT:
        showUpcoming(signedUp);
        break;
    case TenderingData::STATUS_ACTIVE:
        showRunning(signedUp);
        break;
    case TenderingData::STATUS_FINISHED:
        showFinished();
        break;
    }
    showRewards();
    // Only a running competition shows its bar.
    const double height = mRecord->getStatus() == TenderingData::STATUS_ACTIVE ? RUNNING_HEIGHT : SHORT_HEIGHT;
    setHeight(height);
    getContainer()->setHeight(height);
}

// Counts down to the start and offers either the gold button or the signed-in mark, never both.
// The button carries the competition's ID as data, so whoever handles the click knows which
// competition it belongs to.
void TenderingContainerNormal::showUpcoming(bool signedUp) {
    startCountDown(mRecord->getRemainingTimeTillStart(), "mImgTime.mLabel");
    require("mImgTime.mSkin")->setImage("SpriteUIClockDynamic");
    require("mTextLabelTime")->setText("IDS_STARTS_IN");
    const Ref<FXElement> goldButton = require("mBtSignInMTX");
    goldButton->setVisible(!signedUp);
    goldButton->require("mValue")->setText(
        Locale::number(MtxActionManager::getActionCosts(MtxActions::TENDERING_ACCEPT)));
    goldButton->setData(Value::record({{"tenderingID", mRecord->getID()}}));
    require("mGroupSignedIn")->setVisible(signedUp);
}

// Swaps the parts of the upcoming state for the progress bar, then shows the free sign-up button
// or the player's ranking. The ranking reads mParticipant only when signedUp is true, which
// guarantees that it is not null.
void TenderingContainerNormal::showRunning(bool signedUp) {
    require("mGroupActive")->setVisible(true);
    require("mBtSignInMTX")->setVisible(false);
    require("mGroupSignedIn")->setVisible(false);
    require("mTextLabelTime")->setText("IDS_REMAINING_TIME2");
    require("mImgTime.mSkin")->setImage("SpriteUIClockActiveCompetition");
    startCountDown(mRecord->getRemainingTime(), "mImgTime.mLabel");
    // Registered on every call, because startCountDown has just made a new timer and released the
    // listeners of the old one.
    registerEventListener(mCountDown, CountDown::UPDATE_EVENT, {this, &TenderingContainerNormal::onCountDownUpdate});
    registerEventListener(mCountDown, CountDown::FINISHED_EVENT,
                          {this, &TenderingContainerNormal::onCountDownFinished});
    const Ref<FXElement> meter = require("mMeterProgress");
    meter->setVisible(true);
    require("mBtSignIn")->setVisible(!signedUp);
    require("mTextRanking")->setVisible(signedUp);
    require("mTextLabelRanking")->setVisible(signedUp);
    if (signedUp) {
        require("mTextRanking")->setText(Locale::number(mParticipant->getPosition()));
    } else {
        require("mBtSignIn")->setText("IDS_LOGIN");
        meter->require("mClock")->setVisible(false);
    }
    // Draws the bar at once instead of leaving it unfilled until the timer's first event.
    onCountDownUpdate();
}

// Hides what belongs to the earlier states and shows winner and result. The parts go through
// setPartVisible, so a missing one is passed over.
void TenderingContainerNormal::showFinished() {
    stopCountDown();
    for (const char* part : {"mGroupActive", "mGroupCompleted", "mImgTime", "mTextLabelTime", "mTextExpired",
                             "mMeterProgress", "mBtSignInMTX", "mGroupSignedIn"})
        setPartVisible(part, false);
    for (const char* part : {"mTextLabelWinner", "mTextWinner", "mTextLabelResult", "mTextResult"})
        setPartVisible(part, true);
    const std::string winner = mRecord->getWinner();
    // Both an empty ID and the nil GUID mean that nobody won; neither may be used to request a
    // card.
    if (winner.empty() || winner == NIL_GUID) {
        require("mTextWinner")->setText("IDS_NO_WINNER");
    } else {
        // The name is set in the callback, when the card is there; until then the text keeps its
        // former content.
        core()->vcardManager()->requestVCard(
            winner, {this, [this](VCard& card) { require("mTextWinner")->setLiteralText(card.getUserName()); }});
    }
    const Ref<FXElement> result = require("mTextResult");
    // The order of the tests matters: only an accepted competition goes on to read mParticipant. A
    // player who took part but did not complete the delivery gets a text instead of a position.
    if (!mRecord->isAccepted())
        result->setText("IDS_NOT_PARTICIPATED");
    else if (mParticipant->hasCompleted())
        result->setLiteralText(std::to_string(mRecord->getOwnPosition()));
    else
        result->setText("IDS_COMPETITION_NOT_COMPLETED");
}

void TenderingContainerNormal::showRewards() {
    const auto& rewards = mRecord->getRewards();
    if (!rewards.empty() && !rewards[0].getRewardIcon().empty())
        CompetitionUtils::setRewardIcon(*require<FXImage>("mMarkerReward00"), rewards[0]);
    // The size is tested before rewards[1] is touched. With one reward, or a second one without an
    // icon, the marker is hidden.
    const bool secondHasIcon = rewards.size() > 1 && !rewards[1].getRewardIcon().empty();
    if (const Ref<FXImage> second = search<FXImage>("mMarkerReward01")) {
        second->setVisible(secondHasIcon);
        if (secondHasIcon)
            CompetitionUtils::setRewardIcon(*second, rewards[1]);
    }
    // Only competitions of the payment type show the third marker's circle and get the plus
    // picture.
    const bool plusAccount = mRecord->getType() == ResourceTypes::PAYMENT;
    if (const Ref<FXElement> plus = searchElementByName("mMarkerReward02"); plus && plusAccount)
        plus->setImage("Icons/IcoGoldPlus-64");
    setPartVisible("mImgCircle02", plusAccount);
}

// Redraws the bar on every timer event and once from showRunning. A player without a participant
// entry counts as having delivered 0, so the text shows the full amount; with 500 required and 120
// delivered it shows 380.
void TenderingContainerNormal::onCountDownUpdate() {
    const Ref<FXElement> meter = require("mMeterProgress");
    CompetitionUtils::showResourceAndTimeProgress(*mRecord, mParticipant.get(), *meter);
    if (const Ref<FXElement> status = meter->searchElementByName("mTextStatus")) {
        const int delivered = mParticipant ? mParticipant->getAmount() : 0;
        status->setText(
            Locale::translate("IDS_TONS_REMAINING_SHORT", {Locale::number(mRecord->getRequireAmount() - delivered)}));
    }
    meter->require("mClock")->setVisible(true);
}

// Only detaches from the timer. The row keeps its running look until it is updated or rebuilt.
void TenderingContainerNormal::onCountDownFinished() {
    releaseEventListeners(mCountDown);
}

void TenderingContainerNormal::onAccepted(Event& event) {
    // Without this test every delivery row would send the notification for a single sign-up.
    if (event.getParam()["tenderingID"].toString() != getID())
        return;
    if (const auto notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_COMPETITION_SIGNUP);
    // Reads the participant again, which turns the sign-up button into the signed-in mark or the
    // ranking.
    updateScreen();
}

// The free way in: false here stands against the true that CompetitionUtils::signUpForGold passes.
// Nothing is redrawn yet; that waits for the accept event in onAccepted.
void TenderingContainerNormal::signUp() {
    core()->tenderingManager()->acceptTendering(getID(), false);
}

// Drops this class's own references, then lets the base stop the timer and drop the shared record.
void TenderingContainerNormal::dispose() {
    mRecord = nullptr;
    mParticipant = nullptr;
    TenderingContainer::dispose();
}

// A city competition

TenderingContainerCity::TenderingContainerCity(const FXScreen& screen, const Ref<TenderingDataCity>& record)
    : TenderingContainer(screen, TEMPLATE, record), mRecord(record) {
    require("mMarkerGood")->setImage("Icons/IcoCity-64");
    if (mRecord)
        updateScreen();
}

// Upcoming and running cities differ in the time they count and in the clock's skin. The
// participants' text is set last, whatever the status.
void TenderingContainerCity::updateScreen() {
    const Ref<FXElement> skin = require("mImgTime.mSkin");
    const Ref<FXElement> label = require("mTextLabelTime");
    switch (mRecord->getStatus()) {
    case TenderingData::STATUS_INACTIVE:
    case TenderingData::STATUS_ANNOUNCEMENT:
        startCountDown(mRecord->getRemainingTimeTillStart(), "mImgTime.mLabel");
        label->setText("IDS_STARTS_IN");
        skin->setImage("SpriteUIClockDynamic");
        break;
    case TenderingData::STATUS_ACTIVE:
        startCountDown(mRecord->getRemainingTime(), "mImgTime.mLabel");
        label->setText("IDS_REMAINING_TIME2");
        skin->setImage("SpriteUIClockActiveCompetition");
        break;
    case TenderingData::STATUS_FINISHED:
        stopCountDown();
        // With the timer stopped, nothing overwrites this fixed text on the clock's label.
        require("mImgTime.mLabel")->setText("IDS_AUCTION_END");
        label->setText("IDS_REMAINING_TIME2");
        skin->setImage("SpriteUIClockDynamic");
        break;
    }
    require("mTextCity")->setLiteralText(mRecord->getParticipantsAsText());
}
