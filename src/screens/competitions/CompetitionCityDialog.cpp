#include "screens/competitions/CompetitionCityDialog.h"

#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/competitions/CityParticipantDialog.h"
#include "screens/competitions/ParticipantRows.h"
#include "screens/lists/LocationContainer.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

constexpr const char* CITY_RANKING_ROW = "tUIContainerCityCompetitionInactiveModified";

} // namespace

CompetitionCityDialog::CompetitionCityDialog(const Ref<TenderingData>& record, const Ref<Screen>& host,
                                             std::string layout, std::string marker)
    : CompetitionsTabActive(host, std::move(layout), std::move(marker)),
      mRecord(core()->tenderingManager()->getTenderingCity(record ? record->getID() : "")) {}

void CompetitionCityDialog::onLoadComplete() {
    CompetitionsTabActive::onLoadComplete();
    const auto list = require<FXListBox>("mLbActiveCompetition");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    updateContent();
}

void CompetitionCityDialog::updateContent() {
    stopCountDown();
    if (!mRecord)
        return;
    showStatus();
    showParticipants();
}

void CompetitionCityDialog::showStatus() {
    const Ref<FXElement> details = require("mImgDetails");
    details->require("mTextReward")->setText(mRecord->getReward().getTooltip(0));
    const Ref<FXElement> clock = details->require("mImgClockCompetition");
    const Ref<FXElement> timeLabel = details->require("mTextLabelTime");
    const Ref<FXElement> results = require("mTextLabelResults");
    switch (mRecord->getStatus()) {
    case TenderingData::STATUS_INACTIVE:
    case TenderingData::STATUS_ANNOUNCEMENT:
        startCountDown(mRecord->getRemainingTimeTillStart(), clock->require("mLabel"));
        clock->require("mSkin")->setImage("SpriteUIClockDynamic");
        timeLabel->setText("IDS_STARTS_IN");
        results->setText("IDS_PARTICIPANTS");
        break;
    case TenderingData::STATUS_ACTIVE:
        startCountDown(mRecord->getRemainingTime(), clock->require("mLabel"));
        clock->require("mSkin")->setImage("SpriteUIClockActiveCompetition");
        timeLabel->setText("IDS_REMAINING_TIME2");
        results->setText("IDS_INTERMEDIATE_RESULT");
        break;
    case TenderingData::STATUS_FINISHED:
        clock->setVisible(false);
        timeLabel->setVisible(false);
        clock->require("mSkin")->setImage("SpriteUIClockDynamic");
        results->setText("IDS_PARTICIPANTS");
        break;
    }
    require("mScrollableArea")->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
}

void CompetitionCityDialog::showParticipants() {
    const auto list = require<FXListBox>("mLbActiveCompetition");
    list->clearData();
    const bool started = mRecord->getStatus() >= TenderingData::STATUS_ACTIVE;
    for (const Ref<TenderingDataCityParticipant>& participant : mRecord->getParticipantsOrderedByPosition()) {
        if (started) {
            list->addRow(make<TenderingContainerCityParticipant>(*this, participant, mRecord));
            continue;
        }
        const Ref<City> city = core()->objectManager()->getCity(participant->getID());
        if (!city)
            continue;
        const Value record = Value::record({{"Id", city->getID()},
                                            {"Level", city->level()},
                                            {"iconType", CityContainer::LEVEL_ICON},
                                            {"ConnectedPlayer", city->getConnectedPlayers()},
                                            {"rank", city->getRank()},
                                            {"isOwn", city->getID() == core()->profileManager()->getLocationID()}});
        list->addRow(make<CityContainer>(*this, record, false, false, CITY_RANKING_ROW));
    }
}

void CompetitionCityDialog::onButtonClick(FXButton& button) {
    if (button.hasName("mBtHelp") && isTab()) {
        if (const Ref<FXScreen> holder = getParentScreen())
            showHelp(button, *holder);
        return;
    }
    CompetitionsTabActive::onButtonClick(button);
}

void CompetitionCityDialog::onListBoxChange(FXListBox& list) {
    if (const auto city = list.getSelectedRow().as<TenderingContainerCityParticipant>())
        openOverView(make<CityParticipantDialog>(city->tenderingDataCityParticipant(), city->tenderingDataCity()));
    else if (const auto ranking = list.getSelectedRow().as<CityContainer>())
        openOverView(FeatureScreens::city(ranking->id()));
}

void CompetitionCityDialog::dispose() {
    mRecord = nullptr;
    CompetitionsTabActive::dispose();
}
