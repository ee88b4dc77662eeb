/*
 * Fills the rows that list who takes part in a competition, and the bars for the goods of a city.
 * A row reads its participant and record while it is being built, and without a participant it
 * stays as the template has it. The city row and the bar are filled once and then left alone. The
 * player's row can change later: a countdown redraws its meter, and a core event reveals that
 * meter when the competition starts. Its listeners work on the participant and the record, so the
 * countdown's are released before those references are cleared.
 */
#include "screens/competitions/ParticipantRows.h"

#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/competitions/CompetitionUtils.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

// Fits the texture into the box that the element has now and keeps its proportions, by taking the
// smaller of the two ratios. A box of 400 by 300 and a texture of 100 by 100 give 4 and 3, so the
// picture becomes 300 by 300. The element keeps the new size, so a second call would fit its
// texture into that smaller box.
void showPicture(FXImage& image, const Ref<Texture>& texture) {
    if (!texture)
        return;
    const double scale = std::min(image.width() / texture->width(), image.height() / texture->height());
    image.setImage(make<Image>(texture));
    image.setWidth(texture->width() * scale);
    image.setHeight(texture->height() * scale);
}

} // namespace

// A player

TenderingContainerNormalParticipant::TenderingContainerNormalParticipant(
    const FXScreen& screen, Ref<TenderingDataNormalParticipant> participant, Ref<TenderingDataNormal> record)
    : RankingRow(screen, TEMPLATE, {}), mParticipant(std::move(participant)), mRecord(std::move(record)) {
    if (mParticipant)
        fill();
}

std::string TenderingContainerNormalParticipant::participantID() const {
    return mParticipant ? mParticipant->getID() : "";
}

// Chooses one of three looks, and the order of the tests matters. Whoever has delivered everything
// is tested first and so keeps the time and rewards after the competition has ended. Next come
// those who ran out of time, and what is left is a competition that runs or has yet to start.
void TenderingContainerNormalParticipant::fill() {
    const Ref<FXElement> completed = require("mGroupCompleted");
    const Ref<FXElement> meter = require("mMeterProgress");
    if (mParticipant->hasCompleted()) {
        meter->setVisible(false);
        completed->setVisible(true);
        showRewards(mParticipant->getPosition());
        const Ref<FXElement> time = completed->require("mTextTime");
        // The time needed is the distance between start and finish, whichever is larger: a start
        // at 1000 and a finish at 1600 give 600.
        time->setLiteralText(
            Locale::countdownWithoutHours(std::abs(mRecord->getStartTime() - mParticipant->getFinishTime())));
        time->setVisible(true);
        return;
    }
    // The block for finishers serves here as well, but says how much was delivered, such as 120 of
    // 500. Its own caption and flag are therefore hidden, and the reward goes too.
    if (mRecord->getStatus() == TenderingData::STATUS_FINISHED) {
        completed->setVisible(true);
        const Ref<FXElement> time = completed->require("mTextTime");
        time->setText(Locale::translate("IDS_TONS_DELIVERED", {Locale::number(mParticipant->getAmount()),
                                                               Locale::number(mRecord->getRequireAmount())}));
        time->setVisible(true);
        completed->require("mTextCompleted")->setVisible(false);
        completed->require("mIcoFlag")->setVisible(false);
        meter->setVisible(false);
        require("mGroupReward")->setVisible(false);
        return;
    }
    completed->setVisible(false);
    showRewards(mParticipant->getPosition());
    // Made before the start as well, so the meter is already kept up to date while it is still
    // hidden.
    mCountDown = make<CountDown>(mRecord->getRemainingTime());
    registerEventListener(mCountDown, CountDown::UPDATE_EVENT,
                          {this, &TenderingContainerNormalParticipant::onCountDownUpdate});
    const bool running = mRecord->getStatus() == TenderingData::STATUS_ACTIVE;
    meter->setVisible(running);
    require("mGroupReward")->setVisible(running);
    // A running competition is drawn at once instead of waiting for the first update of the
    // countdown. One that has not started listens for its start.
    if (running)
        onCountDownUpdate();
    else
        registerEventListener(core(), CoreEvents::EVENT_TENDERING_START,
                              {this, &TenderingContainerNormalParticipant::onStarted});
}

// Places count from 1 here, and the amount of the first reward depends on the place. Without any
// rewards the first slot keeps what the template gave it.
void TenderingContainerNormalParticipant::showRewards(int place) {
    const auto& rewards = mRecord->getRewards();
    const Ref<FXImage> first = require<FXImage>("mMarkerReward00");
    const Ref<FXElement> firstText = require("mTextReward00");
    if (!rewards.empty()) {
        CompetitionUtils::setRewardIcon(*first, rewards[0]);
        firstText->setLiteralText(Locale::currency(TenderingManager::getRewardForPlace(rewards[0].getAmount(), place)));
    }
    const Ref<FXImage> second = require<FXImage>("mMarkerReward01");
    const Ref<FXElement> secondText = require("mTextReward01");
    const CompetitionUtils::SecondReward shown =
        rewards.size() > 1 ? CompetitionUtils::secondReward(mRecord->getType(), rewards[1].getAmount(), place)
                           : CompetitionUtils::SecondReward{};
    // With fewer than two rewards there is no rewards[1]. The test of the picture flag has to come
    // first, and it relies on a default SecondReward having no picture.
    const bool hasPicture = shown.picture && !rewards[1].getRewardIcon().empty();
    second->setVisible(hasPicture);
    if (hasPicture)
        CompetitionUtils::setRewardIcon(*second, rewards[1]);
    secondText->setVisible(shown.amount.has_value());
    if (shown.amount)
        secondText->setLiteralText(Locale::number(*shown.amount));
    require("mMarkerReward02")->setVisible(mRecord->getType() == ResourceTypes::PAYMENT && place == 1);
}

// Runs on each update of the countdown and once directly from fill(). The text names what is still
// to be delivered: 500 required and 120 delivered leave 380.
void TenderingContainerNormalParticipant::onCountDownUpdate() {
    const Ref<FXElement> meter = require("mMeterProgress");
    CompetitionUtils::showResourceAndTimeProgress(*mRecord, mParticipant.get(), *meter);
    meter->require("mTextStatus")
        ->setText(Locale::translate("IDS_TONS_REMAINING_SHORT",
                                    {Locale::number(mRecord->getRequireAmount() - mParticipant->getAmount())}));
}

// The event may concern another competition, so the ids are compared. Comparing ids and not
// objects also accepts a different record object for the same competition.
void TenderingContainerNormalParticipant::onStarted(Event& event) {
    if (const auto started = event.getParam().as<TenderingData>(); started && started->getID() == mRecord->getID())
        require("mMeterProgress")->setVisible(true);
}

std::optional<VCardDescriptor> TenderingContainerNormalParticipant::getVCardObject() {
    if (!mParticipant)
        return std::nullopt;
    // Place 0 stands for no place yet, so no rank is put on the card.
    const int place = mParticipant->getPosition();
    VCardObject options;
    if (place != 0)
        options.setRank(place);
    VCardObjectCorporation association;
    association.setExtraEmblemField(require("mImgAssociation"));
    VCardDescriptor request{
        mParticipant->getID(), this, getContainer(), options, {this, &TenderingContainerNormalParticipant::onCard}};
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

// Uses the place as it is when the callback comes, not as it was when the card was asked for. The
// participant can be gone by then, because dispose() clears it, and the rank falls back to 0.
void TenderingContainerNormalParticipant::onCard() {
    showRank(mParticipant ? mParticipant->getPosition() : 0);
}

void TenderingContainerNormalParticipant::dispose() {
    // Only a row filled for a competition that had not ended, and whose player had not finished,
    // has a countdown.
    if (mCountDown)
        releaseEventListeners(mCountDown);
    mCountDown = kill(mCountDown);
    mParticipant = nullptr;
    mRecord = nullptr;
    RankingRow::dispose();
}

// A city

TenderingContainerCityParticipant::TenderingContainerCityParticipant(const FXScreen& screen,
                                                                     Ref<TenderingDataCityParticipant> participant,
                                                                     Ref<TenderingDataCity> record)
    : TemplateRow(screen, TEMPLATE, {}), mParticipant(std::move(participant)), mRecord(std::move(record)) {
    setUpdatesEveryFrame(false);
    // The id of the city is read when the button is released, so the listener can be registered
    // before fill() has set it.
    registerEventListener(require("mBtCenter"), FXButton::BUTTON_UP,
                          {this, [this] {
                               core()->region2D()->centerOnObject(core()->objectManager()->getCity(mLocationID), true,
                                                                  true, true);
                           }});
    if (mParticipant)
        fill();
}

void TenderingContainerCityParticipant::fill() {
    mLocationID = mParticipant->getID();
    const int position = mRecord->getPosition(mLocationID);
    // Positions of cities count from 0, unlike the places of players: position 0 reads as 1. The
    // icon of the reward is looked up with the position as it is.
    require("mTextRanking")->setLiteralText(std::to_string(position + 1));
    require("mImgCircle00")->require("mMarkerReward00")->setImage(mRecord->getReward().getIcon(position));
    const Ref<City> city = core()->objectManager()->getCity(mLocationID);
    // A city that the object manager does not find leaves picture, name and number of players as
    // they are in the template, while rank and prize still show.
    if (city) {
        showPicture(*require<FXImage>("mImgFactory"), city->getTexture());
        require("mTextCityName")->setLiteralText(city->getName());
        require("mTextActivePlayers")
            ->setText(Locale::translate("IDS_PLAYERS_VALUE", {Locale::number(city->getConnectedPlayers())}));
    }
    const auto lowest = mRecord->getLowestResourceByCity(mLocationID);
    // The least good matters only while the competition runs. An entry whose total or resource id
    // is 0 counts as none, and bar, number and icon then disappear together.
    const bool showLowest =
        mRecord->getStatus() == TenderingData::STATUS_ACTIVE && lowest && lowest->total != 0 && lowest->resourceID != 0;
    for (const char* part : {"mImgBar", "mTextPrestigeVCard", "mImgIcon"})
        require(part)->setVisible(showLowest);
    if (showLowest) {
        require("mTextPrestigeVCard")->setLiteralText(Locale::number(lowest->total));
        require("mImgIcon")->setImage(ResourceUtil::getIconName(lowest->resourceID));
    }
}

void TenderingContainerCityParticipant::dispose() {
    mParticipant = nullptr;
    mRecord = nullptr;
    TemplateRow::dispose();
}

// A good

RequiredGoodContainer::RequiredGoodContainer(const FXScreen& screen, const TenderingDataCityParticipant::Supply& good,
                                             int highestTotal)
    : TemplateRow(screen, TEMPLATE, {}), mGood(good) {
    setUpdatesEveryFrame(false);
    const bool passengers = good.resourceID == ResourceIDs::PASSENGERS;
    require("mIcoGood")->setImage(ResourceUtil::getIconName(good.resourceID));
    const Ref<FXElement> bar = require("mBarSupply");
    // The bar is a percentage of the best supplied good: 30 against 120 gives 25. Starting with
    // 100.0 keeps the fraction, and a highest total of 0 gives an empty bar instead of a division
    // by zero.
    bar->setProgress(highestTotal > 0 ? 100.0 * good.total / highestTotal : 0);
    const std::string total = Locale::number(good.total);
    // Passengers are shown as a bare number, everything else in tons. The recent amount below
    // follows the same rule, with the plus text placed inside the tons text.
    bar->setText(passengers ? total : Locale::translate("IDS_TONS_SHORT_VALUE", {total}));
    bar->require("mTendency")->setVisible(false);
    const std::string recent = Locale::translate("IDS_PLUS_VALUE", {Locale::number(good.minutes)});
    require("mTextTime")->setLiteralText(passengers ? recent : Locale::translate("IDS_TONS_SHORT_VALUE", {recent}));
}
