/*
 * Lists factories under two independent choices: the menu picks which factories (mScreenFilterID
 * with mTownOrGoodID), the column buttons pick the value to rank by (mListFilterID). Either change
 * goes through reload(), which sends both, so changing one keeps the other. The records carry no
 * rank that is used here, so onRows() works it out from the page. A highlighted row clears the
 * others and, in portrait, asks the rankings screen to close.
 */
#include "screens/rankings/TabFactoryRankings.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/LocationContainer.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

namespace {

constexpr int FACTORIES_ALL = RankingPositionCtrl::FILTER_FACTORIES_ALL;
constexpr int FACTORIES_OF_GOOD = RankingPositionCtrl::FILTER_FACTORIES_WARES;
constexpr int FACTORIES_OF_TOWN = RankingPositionCtrl::FILTER_FACTORIES_TOWN;

// Button names with the filter each stands for. onLoadComplete() stores the filter in the button's
// data, where onButtonClick() reads it back, so a new column needs just an entry here and a button
// in the layout.
constexpr std::pair<const char*, int> COLUMNS[] = {
    {"mBtLevel", RankingPositionCtrl::FILTER_FACTORIES_LEVEL},
    {"mBtInvestments", RankingPositionCtrl::FILTER_FACTORIES_INVEST},
    {"mBtGrowth", RankingPositionCtrl::FILTER_FACTORIES_GROWTH},
    {"mBtWaitingTime", RankingPositionCtrl::FILTER_FACTORIES_WAITTIME},
};

} // namespace

TabFactoryRankings::TabFactoryRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker)
    : AbstractRanking(screenContainer, std::move(screenFile), std::move(marker)) {
    mScreenFilterID = FACTORIES_ALL;
    // Has to agree with the button that onLoadComplete() selects, "mBtLevel".
    mListFilterID = RankingPositionCtrl::FILTER_FACTORIES_LEVEL;
    mFilterItems.push_back(Value::record({{"label", "IDS_RANKINGS_OVERALL"}, {"type", FACTORIES_ALL}}));
    mFilterItems.push_back(Value::record({{"label", "IDS_WARES"},
                                          {"type", FACTORIES_OF_GOOD},
                                          {"children", Value::listOf(goodsItems(FACTORIES_OF_GOOD))}}));
    const Ref<TrackManager> tracks = core()->trackManager();
    // Decides which cities are listed, not which are marked: a town that the tracks do not reach
    // is left out. Without a track manager the answer is false for each city.
    const auto isConnected = [&tracks](const std::string& id) { return tracks && tracks->isConnected(id); };
    mFilterItems.push_back(
        Value::record({{"label", "IDS_TOWN"},
                       {"type", FACTORIES_OF_TOWN},
                       {"children", Value::listOf(cityItems(
                                        FACTORIES_OF_TOWN, [](const std::string&) { return false; }, isConnected))}}));
}

void TabFactoryRankings::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    for (const auto& [name, filter] : COLUMNS)
        require(name)->setData(Value::record({{"filter", filter}}));
    setSelectedButton(require<FXButton>("mBtLevel"));
    // No preselected entry and no location button: this list starts at the top.
    createList("mLbFactories", RankingPositionCtrl::STATE_POINTS_FACTORIES, {}, false);
    setFilterLabel(mFilterItems[size_t(itemIndexOfType(mScreenFilterID))]["label"].toString());
    // The parameters are the column and the ID of a town or good, the same pair that reload()
    // sends; the ID is empty as all factories are shown.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_FACTORIES, FACTORIES_ALL,
                                    {mListFilterID, ""});
}

void TabFactoryRankings::reload() {
    applyFilter(RankingPositionCtrl::SERVER_INTERFACE_FACTORIES, mScreenFilterID, {mListFilterID, mTownOrGoodID});
}

void TabFactoryRankings::setSelectedButton(const Ref<FXButton>& button) {
    // Selecting the same button again changes nothing, so it is not put back to "default" first.
    if (button == mSelectedColumn)
        return;
    // The old button may be gone already, so it is touched just when it still lives. Its fixed
    // state is lifted before the state changes, and the new button is fixed after its state is
    // set.
    if (const Ref<FXButton> previous = std::exchange(mSelectedColumn, button); previous && !previous->isDisposed()) {
        previous->setFixedState(false);
        previous->setState("default");
    }
    button->setState("selected");
    button->setFixedState(true);
}

void TabFactoryRankings::onRows(const ValueList& records) {
    // The list can grow at both ends, and each direction has its own page counter. The rank must
    // come from the counter of the direction in which this page was loaded.
    const bool runsUp = mListCtrl->listDirection() == ListCtrl::LIST_UP;
    const int rankBase =
        (runsUp ? mRankingPositionCtrl->getCurPageUp() : mRankingPositionCtrl->getCurPage()) * ROWS_A_PAGE;
    std::vector<Ref<FXElement>> rows;
    // `number` counts kept rows, not records, so skipped ones leave no gap. Were ROWS_A_PAGE 10,
    // page 2 would have a base of 20; of three records with the second skipped, the others would
    // get the ranks 21 and 22.
    for (int number = 0; const Value& record : records) {
        const std::string id = record["LocationId"].toString();
        if (id == NIL_GUID)
            continue;
        const Ref<Factory> factory = core()->objectManager()->getFactory(id);
        // A factory that the object manager does not know still gets a row, under the ID from the
        // record. The icon type follows the selected column.
        const auto row = make<FactoryContainer>(*this, Value::record({{"locationId", factory ? factory->getID() : id},
                                                                      {"info", record},
                                                                      {"waitTime", record["WaitTime"]},
                                                                      {"type", 0},
                                                                      {"rank", 1 + rankBase + number++},
                                                                      {"iconType", mListFilterID}}));
        registerEventListener(row, LocationContainer::REMOVE_HIGHLIGHT, {this, &TabFactoryRankings::onHighlight});
        rows.push_back(row);
    }
    showRows(rows);
}

// Keeps the highlight on the row that the event names. The request to close comes last, because
// the rankings screen answers it by disposing itself together with its tabs.
void TabFactoryRankings::onHighlight(Event& event) {
    const std::string id = event.getParam()["id"].toString();
    for (const Ref<FXElement>& row : mLbRanking->getRows()) {
        if (const auto factory = row.as<FactoryContainer>(); factory && factory->id() != id)
            factory->removeHighlight();
    }
    // In portrait the rankings cover the map, which is to show the factory.
    if (const Ref<Screen> rankings = getScreenContainer(); rankings && isPortrait())
        rankings->dispatchEvent(CLOSE_WHILE_ON_MOBILE);
}

void TabFactoryRankings::onFilterChosen(const Value& item) {
    const int type = item["type"].toInt();
    // The mark and the ID belong to the previous choice. Clearing them first means that a change
    // from a town to the overall ranking does not send the old town's ID.
    mSubMark = NO_MARK;
    mTownOrGoodID.clear();
    if (type == FACTORIES_ALL) {
        mScreenFilterID = type;
        setFilterLabel("IDS_RANKINGS_OVERALL");
    } else if (type == FACTORIES_OF_GOOD || type == FACTORIES_OF_TOWN) {
        mScreenFilterID = type;
        // Position within the submenu of goods or towns. One mark serves both, as mScreenFilterID
        // tells which submenu it belongs to.
        mSubMark = item["idx"].toInt();
        mTownOrGoodID = item["ID"].toString();
        // A town has a literal name, a good a text id.
        setFilterLabel(item["label"].toString(), type == FACTORIES_OF_TOWN);
    } else {
        return;
    }
    reload();
}

void TabFactoryRankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter")) {
        // For the good at position 3 this opens main item 1 with child 3; for the overall ranking
        // it is item 0 without a child.
        openFilterMenu(itemIndexOfType(mScreenFilterID), mSubMark);
    } else if (const Value filter = button.data()["filter"];
               filter && mSelectedColumn && button.parent() == mSelectedColumn->parent()) {
        // A click on the current column does not load the list again.
        if (filter.toInt() != mListFilterID) {
            mListFilterID = filter.toInt();
            setSelectedButton(&button);
            reload();
            closeFilterMenu();
        }
    }
    AbstractRanking::onButtonClick(button);
}

void TabFactoryRankings::onRowSelected(const Ref<FXElement>& row) {
    const auto factory = row.as<FactoryContainer>();
    if (factory && factory->id() != NIL_GUID)
        openDetails(FeatureScreens::factory(factory->id()));
}

void TabFactoryRankings::dispose() {
    // Drops the reference to the button before the base class disposes the tab.
    mSelectedColumn = nullptr;
    AbstractRanking::dispose();
}
