/*
 * Shows a city competition with its reward, its clock and a list of cities whose row type depends
 * on whether the competition has started. Loading and each later updateContent refill the same
 * elements from the record that was looked up in the constructor. The row type chosen while
 * filling the list also decides what a click opens: the participant dialog after the start, the
 * ordinary city screen before it.
 */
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

// Layout for the rows shown before the start, handed to CityContainer in place of a layout of its
// own.
constexpr const char* CITY_RANKING_ROW = "tUIContainerCityCompetitionInactiveModified";

} // namespace

// The record passed in only supplies the id. The lookup may yield nothing, so updateContent checks
// mRecord before it fills anything.
CompetitionCityDialog::CompetitionCityDialog(const Ref<TenderingData>& record, const Ref<Screen>& host,
                                             std::string layout, std::string marker)
    : CompetitionsTabActive(host, std::move(layout), std::move(marker)),
      mRecord(core()->tenderingManager()->getTenderingCity(record ? record->getID() : "")) {}

void CompetitionCityDialog::onLoadComplete() {
    CompetitionsTabActive::onLoadComplete();
    updateContent();
}

void CompetitionCityDialog::updateContent() {
    // Comes before the null check, so a countdown from an earlier fill ends even when there is no
    // record to show.
    stopCountDown();
    if (!mRecord)
        return;
    showStatus();
    showParticipants();
}

void CompetitionCityDialog::showStatus() {
    const Ref<FXElement> details = require("mImgDetails");
    details->require("mTextReward")->setText(mRecord->getReward().getTooltip(0));
    showClock(*mRecord, *details);
    require("mTextLabelResults")
        ->setText(mRecord->getStatus() == TenderingData::STATUS_ACTIVE ? "IDS_INTERMEDIATE_RESULT"
                                                                       : "IDS_PARTICIPANTS");
    require("mScrollableArea")->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
}

void CompetitionCityDialog::showParticipants() {
    const auto list = require<FXListBox>("mLbActiveCompetition");
    list->clearData();
    // Relies on the order of the status values: the active status and everything above it count as
    // started.
    const bool started = mRecord->getStatus() >= TenderingData::STATUS_ACTIVE;
    for (const Ref<TenderingDataCityParticipant>& participant : mRecord->getParticipantsOrderedByPosition()) {
        if (started) {
            list->addRow(make<TenderingContainerCityParticipant>(*this, participant, mRecord));
            continue;
        }
        // Before the start a row describes the city itself, so its data comes from the map. A city
        // the map does not have gets no row, while after the start every participant gets one.
        const Ref<City> city = core()->objectManager()->getCity(participant->getID());
        if (!city)
            continue;
        // CityContainer reads a record of named values, so the city is packed into one here. isOwn
        // marks the city that the player's profile names as its location.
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
        // As a tab, the dialog has its help shown on the screen that holds it. The click ends here
        // in either case and does not reach the base class.
        if (const Ref<FXScreen> holder = getParentScreen())
            showHelp(button, *holder);
        return;
    }
    CompetitionsTabActive::onButtonClick(button);
}

void CompetitionCityDialog::onListBoxChange(FXListBox& list) {
    // The row types mirror the two branches of showParticipants; a row of neither type opens
    // nothing. A new row type there needs a branch here.
    if (const auto city = list.getSelectedRow().as<TenderingContainerCityParticipant>())
        openOverView(make<CityParticipantDialog>(city->tenderingDataCityParticipant(), city->tenderingDataCity()));
    else if (const auto ranking = list.getSelectedRow().as<CityContainer>())
        openOverView(FeatureScreens::city(ranking->id()));
}

void CompetitionCityDialog::dispose() {
    mRecord = nullptr;
    CompetitionsTabActive::dispose();
}
