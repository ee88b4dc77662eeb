/*
 * Lists the map's cities, all or just the connected ones, and opens the detail screen of a
 * selected city. Both filters use the same server interface and differ in the filter type alone,
 * which onFilterChosen() turns into a menu index, a label and a new load. Pages arrive in
 * onRows(), whose rows report highlights back to onHighlight(), so that one city at a time stays
 * highlighted.
 */
#include "screens/rankings/TabCityRankings.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "screens/lists/LocationContainer.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

constexpr int CITIES_OVERALL = RankingPositionCtrl::FILTER_ALL;
constexpr int CITIES_CONNECTED = RankingPositionCtrl::FILTER_CONNECTED;

} // namespace

// Without a given city the list starts at the player's home town.
TabCityRankings::TabCityRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                                 std::string preselectedID)
    : AbstractRanking(screenContainer, std::move(screenFile), std::move(marker)),
      mPreselectedID(preselectedID.empty() ? core()->profileManager()->getLocationID() : std::move(preselectedID)) {
    mFilterItems.push_back(Value::record({{"label", "IDS_RANKINGS_OVERALL"}, {"type", CITIES_OVERALL}}));
    mFilterItems.push_back(Value::record({{"label", "IDS_CHECKBOX_ONLY_WITH_DEPOTS"}, {"type", CITIES_CONNECTED}}));
}

void TabCityRankings::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    mScreenFilterID = CITIES_OVERALL;
    // Makes the list box and mRankingPositionCtrl, which the next lines and onHighlight() use. The
    // preselected city goes in here, before the first load.
    createList("mLbFactories", RankingPositionCtrl::STATE_POINTS_CITIES, mPreselectedID);
    setFilterLabel("IDS_RANKINGS_OVERALL");
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_CITIES, CITIES_OVERALL);
}

void TabCityRankings::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    std::vector<std::string> ids;
    for (const Value& record : records) {
        if (record["Id"] == NIL_GUID)
            continue;
        // The icon type is set on a clone, so the record of the page stays as it came. Note the
        // key "Id" here, where the player and association records use "ID".
        const auto row = make<CityContainer>(*this, record.clone().set("iconType", CityContainer::LEVEL_ICON));
        registerEventListener(row, LocationContainer::REMOVE_HIGHLIGHT, {this, &TabCityRankings::onHighlight});
        rows.push_back(row);
        ids.push_back(row->id());
    }
    // The empty text means that a page without cities shows no message.
    showRows(rows, {}, ids);
}

// The event carries the ID of the city just highlighted. That row is left alone and the other city
// rows lose their highlight.
void TabCityRankings::onHighlight(Event& event) {
    const std::string id = event.getParam()["id"].toString();
    for (const Ref<FXElement>& row : mLbRanking->getRows()) {
        if (const auto city = row.as<CityContainer>(); city && city->id() != id)
            city->removeHighlight();
    }
}

void TabCityRankings::onFilterChosen(const Value& item) {
    const int type = item["type"].toInt();
    // An unknown type leaves the filter, the label and the list untouched.
    if (type != CITIES_OVERALL && type != CITIES_CONNECTED)
        return;
    mScreenFilterID = type;
    // Neither item has a submenu, so the index found by type is all that the menu needs to mark
    // the choice: 0 for overall, 1 for the connected cities.
    mSelectedFilterIndex = itemIndexOfType(type);
    setFilterLabel(mFilterItems[size_t(mSelectedFilterIndex)]["label"].toString());
    applyFilter(RankingPositionCtrl::SERVER_INTERFACE_CITIES, type);
}

void TabCityRankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter"))
        openFilterMenu(mSelectedFilterIndex);
    // The name is read before the base class handles the click, and the quest step is reported
    // after it.
    const bool toOwnPosition = button.hasName("mBtOwnPosition");
    AbstractRanking::onButtonClick(button);
    if (toOwnPosition)
        QuestSteps::report(QuestSteps::HOME_RANK_SHOWN);
}

void TabCityRankings::onRowSelected(const Ref<FXElement>& row) {
    const auto city = row.as<CityContainer>();
    if (!city || city->id() == NIL_GUID)
        return;
    openDetails(FeatureScreens::city(city->id()));
}
