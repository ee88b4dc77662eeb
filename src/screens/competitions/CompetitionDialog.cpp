/*
 * Shows a delivery competition and handles its sign-up. Each updateContent throws away the detail
 * block, builds a new one from the record and then adjusts the fixed parts of the layout around
 * it, first by status and then by whether the player has signed up. A sign-up changes nothing on
 * screen by itself: the accept event fetches the record again and runs updateContent. Positions of
 * the fixed parts are remembered from the first fill, because those parts outlive the block.
 */
#include "screens/competitions/CompetitionDialog.h"

#include "enums/vestrel/ResourceTypes.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/competitions/CompetitionUtils.h"
#include "screens/competitions/ParticipantRows.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/SMSWidget.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>
#include <array>

namespace {

// Takes away the bottom margin of the scroll area. Both callers do so together with hiding the
// action bar.
void noMargin(FXElement& scrollArea) {
    scrollArea.setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
}

/// The rows of the block that the countdown takes: its label and its clock.
constexpr double CLOCK_ROWS_HEIGHT = 88;
/// The parts below the block, which move up with it.
constexpr std::array BELOW_THE_BLOCK{"mGroupSignedIn", "mTextExpired", "mTextActivePlayers", "mTextLabelResults",
                                     "mLbActiveCompetition"};

} // namespace

// Only the id of the given record is used. When the lookup finds nothing, mRecord stays null and
// the methods that can run then check for it.
CompetitionDialog::CompetitionDialog(const Ref<TenderingData>& record, const Ref<Screen>& host, std::string layout,
                                     std::string marker)
    : CompetitionsTabActive(host, std::move(layout), std::move(marker)),
      mRecord(core()->tenderingManager()->getTenderingNormal(record ? record->getID() : "")) {}

void CompetitionDialog::onLoadComplete() {
    CompetitionsTabActive::onLoadComplete();
    // Registered before the first fill. This event is what brings the dialog up to date after a
    // sign-up.
    registerEventListener(core(), CoreEvents::EVENT_TENDERING_ACCCEPT, {this, &CompetitionDialog::onAccepted});
    updateContent();
    if (const auto hud = core()->gameOverlay())
        hud->updateTenderingIndicator(true);
}

void CompetitionDialog::updateContent() {
    stopCountDown();
    // Hidden up front because the finished case in showStatus does not touch it. Without this, the
    // count from an active phase would stay on screen after the end.
    require("mTextActivePlayers")->setVisible(false);
    if (mBlock)
        mBlock->removeFromParent();
    kill(mBlock);
    if (!mRecord)
        return;
    // The block is filled and resized while still detached and joins the box only when complete.
    // closeClockGap moves its parts relative to where they stand, which works because the block is
    // new each time.
    mBlock = createElement("tUIContainerCompetitionExtended");
    showStatus(*mBlock);
    showBlock(*mBlock);
    closeClockGap(*mBlock);
    require("mBoxActiveCompetition")->addChild(mBlock);
    // Must follow showStatus, which sets the buttons by status alone. In an active competition it
    // shows BtSignUp and hides mGroupSignedIn, and for a player who has signed up both are
    // reversed here.
    if (mRecord->isAccepted()) {
        require("BtSignUp")->setVisible(false);
        require("BtSignUpMTX")->setVisible(false);
        require("mGroupSignedIn")->setVisible(true);
        require("mActionBar")->setVisible(false);
        noMargin(*require("mScrollableArea"));
    }
    showParticipants();
}

void CompetitionDialog::showStatus(FXElement& block) {
    showClock(*mRecord, block);
    const Ref<FXElement> results = require("mTextLabelResults");
    results->setVisible(true);
    switch (mRecord->getStatus()) {
    case TenderingData::STATUS_INACTIVE:
    case TenderingData::STATUS_ANNOUNCEMENT: {
        // Before the start the only way in is the gold button, labelled with the current cost of
        // the accept action.
        const Ref<FXElement> goldButton = require("BtSignUpMTX");
        goldButton->setVisible(true);
        goldButton->require("mValue")->setText(
            Locale::number(MtxActionManager::getActionCosts(MtxActions::TENDERING_ACCEPT)));
        for (const char* part : {"BtSignUp", "mGroupSignedIn", "mTextActivePlayers"})
            require(part)->setVisible(false);
        results->setText("IDS_ALREADY_REGISTERED_PLAYERS");
        break;
    }
    case TenderingData::STATUS_ACTIVE: {
        // While the competition runs, the plain button takes the place of the gold one.
        require("BtSignUp")->setVisible(true);
        require("BtSignUpMTX")->setVisible(false);
        require("mGroupSignedIn")->setVisible(false);
        results->setText("IDS_INTERMEDIATE_RESULT");
        const int active = mRecord->getActiveUsersAmount();
        const Ref<FXElement> activePlayers = require("mTextActivePlayers");
        activePlayers->setText(Locale::translate("IDS_STILL_ACTIVE_PLAYERS", {Locale::number(active)}));
        // A count of zero hides the line instead of showing a 0.
        activePlayers->setVisible(active > 0);
        break;
    }
    case TenderingData::STATUS_FINISHED:
        // Nobody can join any more, so both buttons go, and with them the action bar and the
        // margin of the scroll area.
        for (const char* part : {"BtSignUpMTX", "BtSignUp", "mGroupSignedIn"})
            require(part)->setVisible(false);
        results->setText("IDS_NOTIFICATIONS_RESULT_COMPETITION");
        require("mTextExpired")->setVisible(true);
        require("mActionBar")->setVisible(false);
        noMargin(*require("mScrollableArea"));
        break;
    }
}

void CompetitionDialog::showBlock(FXElement& block) {
    const std::string goodName = "IDS_RESS_" + Utils::ndigits(mRecord->getResource(), 3);
    // The duration is divided by 60 for a text in minutes: 1800 becomes 30.
    block.require("mTextQuest")
        ->setText(Locale::translate("IDS_BID_T_IN_MIN", {Locale::number(mRecord->getRequireAmount()),
                                                         std::to_string(mRecord->getDuration() / 60)}));
    const Ref<City> city = core()->objectManager()->getCity(mRecord->getCityID());
    block.require("mTextCity")->setLiteralText(city ? city->getName() : "");
    block.require("mMarkerGood")->setImage(ResourceUtil::getIconName(mRecord->getResource()));
    block.require("mTextGood")->setText(goodName);
    const auto& rewards = mRecord->getRewards();
    // Only slots 00 and 01 come from the rewards. A third reward is not shown, as slot 02 is kept
    // for the plus account below, and with a single reward slot 01 stays as laid out.
    for (std::size_t index = 0; index < 2 && index < rewards.size(); ++index) {
        const std::string number = "0" + std::to_string(index);
        block.require("mTextReward" + number)->setLiteralText(rewards[index].getRewardText());
        CompetitionUtils::setRewardIcon(*block.require<FXImage>("mMarkerReward" + number), rewards[index]);
        // The marker exists twice under the same name, in the block and inside the circle, so the
        // second one is looked up through its circle.
        CompetitionUtils::setRewardIcon(
            *block.require("mImgCircle" + number)->require<FXImage>("mMarkerReward" + number), rewards[index]);
    }
    const bool plusAccount = mRecord->getType() == ResourceTypes::PAYMENT;
    const Ref<FXElement> circle = block.require("mImgCircle02");
    if (plusAccount) {
        block.require("mMarkerReward02")->setImage("Icons/IcoGoldPlus-64");
        circle->require("mMarkerReward02")->setImage("Icons/IcoGoldPlus-64");
        block.require("mTextReward02")->setText("IDS_TT_BID_PLUS_ACCOUNT");
    }
    // Set in both cases, so all parts of slot 02 appear or vanish together.
    block.require("mMarkerReward02")->setVisible(plusAccount);
    block.require("mTextReward02")->setVisible(plusAccount);
    circle->setVisible(plusAccount);
}

void CompetitionDialog::closeClockGap(FXElement& block) {
    // A finished competition has no countdown: the rewards and all below them close up where it stood.
    const Ref<FXElement> box = require("mBoxActiveCompetition");
    // Saved once, on the first fill, before anything here has moved these parts. Later fills start
    // from the saved values, so repeated updates do not add up: a part laid out at 500 stands at
    // 412 in a finished competition after every update, not at 324 after the second.
    if (mLayoutY.empty()) {
        mLayoutY.emplace("mBoxActiveCompetition", box->height());
        for (const char* part : BELOW_THE_BLOCK)
            mLayoutY.emplace(part, require(part)->y());
    }
    // Zero for the other statuses, which puts the parts back at their saved places.
    const double lift = mRecord->getStatus() == TenderingData::STATUS_FINISHED ? CLOCK_ROWS_HEIGHT : 0;
    for (int index = 0; index < 3; ++index) {
        // The index completes the names, from mImgCircle00 and mTextReward00 to mImgCircle02 and
        // mTextReward02.
        for (const std::string part : {"mImgCircle0", "mTextReward0"}) {
            const Ref<FXElement> element = block.require(part + std::to_string(index));
            element->setY(element->y() - lift);
        }
    }
    block.setHeight(block.height() - lift);
    box->setHeight(mLayoutY.at("mBoxActiveCompetition") - lift);
    for (const char* part : BELOW_THE_BLOCK)
        require(part)->setY(mLayoutY.at(part) - lift);
}

void CompetitionDialog::showParticipants() {
    const auto list = require<FXListBox>("mLbActiveCompetition");
    list->clearData();
    std::vector<Ref<TenderingDataNormalParticipant>> participants;
    for (const auto& [id, participant] : mRecord->getParticipants())
        participants.push_back(participant);
    // The participants come keyed by id, so they need sorting by position. Equal positions keep
    // the order of the ids' container.
    std::ranges::stable_sort(participants, {}, [](const auto& participant) { return participant->getPosition(); });
    std::vector<VCardDescriptor> cards;
    for (const auto& participant : participants) {
        const auto row = make<TenderingContainerNormalParticipant>(*this, participant, mRecord);
        // Cards are gathered over the whole loop and requested in one call after it. A row that
        // has no card object to offer still enters the list.
        if (auto card = row->getVCardObject())
            cards.push_back(std::move(*card));
        list->addRow(row);
    }
    if (participants.empty()) {
        // An empty list gets a placeholder row. Its text is replaced only for a finished
        // competition; otherwise the one from the layout stays.
        const Ref<FXElement> placeholder = createElement("mBoxPlaceholder");
        if (mRecord->getStatus() == TenderingData::STATUS_FINISHED)
            placeholder->require("mTextNoParticipants")->setText("IDS_COMPETITION_NO_COMPETITORS");
        list->addRow(placeholder);
    } else {
        core()->vcardManager()->requestVCards(cards, this);
    }
}

void CompetitionDialog::onButtonClick(FXButton& button) {
    // Both buttons only send the request. The view changes in onAccepted, once the event for this
    // competition arrives.
    if (button.hasName("BtSignUpMTX") && mRecord)
        CompetitionUtils::signUpForGold(mRecord->getID());
    else if (button.hasName("BtSignUp") && mRecord)
        core()->tenderingManager()->acceptTendering(mRecord->getID(), false);
    CompetitionsTabActive::onButtonClick(button);
}

void CompetitionDialog::onAccepted(Event& event) {
    // The event is raised for any competition, so one with another id is ignored, as is one that
    // comes after dispose has cleared the record.
    if (!mRecord || event.getParam()["tenderingID"].toString() != mRecord->getID())
        return;
    if (const auto notifications = core()->smsWidget())
        notifications->addSMS(SMSData::NOTIFICATION_COMPETITION_SIGNUP);
    // Fetched again before the refill, so that isAccepted and the participants are read from the
    // manager's current record.
    mRecord = core()->tenderingManager()->getTenderingNormal(mRecord->getID());
    updateContent();
}

void CompetitionDialog::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<TenderingContainerNormalParticipant>();
    // The placeholder is not a participant row, and a row may lack a player id; neither has a
    // profile to open.
    if (!row || row->participantID().empty())
        return;
    openOverView(FeatureScreens::profile(row->participantID()));
}

void CompetitionDialog::dispose() {
    mBlock = kill(mBlock);
    mRecord = nullptr;
    CompetitionsTabActive::dispose();
}
