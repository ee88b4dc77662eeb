/*
 * Lists associations page by page, overall or for one town, and opens the members of a selected
 * one. A menu choice ends in applyFilter(), a search in showOverall(); both send the source to
 * mRankingPositionCtrl, and the records come back through onRows(). mScreenFilterID,
 * mLastChosenIndex and mTownMark describe the same choice and have to change together, or the menu
 * opens with the wrong item marked. The members' screen is a child of the rankings screen, and
 * this tab keeps just a reference and a listener to it.
 */
#include "screens/rankings/TabAssociationsRankings.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/lists/CorporationContainer.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

constexpr int ASSOCIATIONS_OVERALL = RankingPositionCtrl::FILTER_ALL;
constexpr int ASSOCIATIONS_TOWN = RankingPositionCtrl::FILTER_COROPORATION_TOWN;
// What the server takes around the town of a town's ranking.
constexpr int TOWN_RANKING_FLAG = 1;
constexpr int TOWN_RANKING_COUNTRY = 0;

} // namespace

TabAssociationsRankings::TabAssociationsRankings(const Ref<Screen>& screenContainer, std::string screenFile,
                                                 std::string marker, std::string preselectedID)
    : AbstractRanking(screenContainer, std::move(screenFile), std::move(marker)),
      mPreselectedID(std::move(preselectedID)) {
    // Without a given ID the player's own association is the start. If there is none either, the
    // ID stays empty and nothing is preselected.
    if (const Ref<CorporationManager> association = core()->corporationManager();
        mPreselectedID.empty() && association->hasCorporation())
        mPreselectedID = association->getID();
    mFilterItems.push_back(Value::record({{"label", "IDS_RANKINGS_OVERALL"}, {"type", ASSOCIATIONS_OVERALL}}));
    // The home town carries its icon anyway, so answering false for the other cities leaves it as
    // the one marked entry. The second function lists every city.
    const auto onlyHomeTown = [](const std::string&) { return false; };
    mFilterItems.push_back(Value::record(
        {{"label", "IDS_TOWN"},
         {"type", ASSOCIATIONS_TOWN},
         {"children",
          Value::listOf(cityItems(ASSOCIATIONS_TOWN, onlyHomeTown, [](const std::string&) { return true; }))}}));
}

void TabAssociationsRankings::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    setRelativeWidth(100);
    setRelativeHeight(100);
    // Has to come before setFilter(), as it makes mRankingPositionCtrl. The filter is then set
    // directly, because applyFilter() would start the list at the top instead of at the
    // preselected entry.
    createList("mLbRankingPlayer", RankingPositionCtrl::STATE_POINTS_ASSOCIATION, mPreselectedID);
    setFilterLabel("IDS_RANKINGS_OVERALL");
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_CORPORATION_HIGHSCORE, ASSOCIATIONS_OVERALL);
}

void TabAssociationsRankings::onFilterChosen(const Value& item) {
    const int type = item["type"].toInt();
    // For a town, "idx" is the position within the submenu, not within the main menu. That is why
    // mTownMark is kept as well and onButtonClick() asks it first.
    mLastChosenIndex = item["idx"].toInt();
    mTownMark = NO_MARK;
    mScreenFilterID = type;
    ValueList parameters;
    if (type == ASSOCIATIONS_TOWN) {
        // A town's label is its literal name, hence `true`; the overall label is a text id.
        setFilterLabel(item["label"].toString(), true);
        mTownMark = mLastChosenIndex;
        parameters = {TOWN_RANKING_FLAG, item["ID"], TOWN_RANKING_COUNTRY};
    } else {
        setFilterLabel("IDS_RANKINGS_OVERALL");
    }
    applyFilter(RankingPositionCtrl::SERVER_INTERFACE_CORPORATION_HIGHSCORE, type, std::move(parameters));
}

void TabAssociationsRankings::showOverall() {
    if (mScreenFilterID == ASSOCIATIONS_OVERALL)
        return;
    mLastChosenIndex = 0;
    mTownMark = NO_MARK;
    mScreenFilterID = ASSOCIATIONS_OVERALL;
    // The last argument keeps the controller from loading: the search that called this loads the
    // page it wants.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_CORPORATION_HIGHSCORE, ASSOCIATIONS_OVERALL,
                                    {}, false);
}

void TabAssociationsRankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter")) {
        // For the town at position 4 of the submenu, both mLastChosenIndex and mTownMark are 4.
        // The menu must open at main item 1, the towns, with child 4, so the main index is looked
        // up by type.
        if (mTownMark != NO_MARK)
            openFilterMenu(itemIndexOfType(ASSOCIATIONS_TOWN), mTownMark);
        else
            openFilterMenu(mLastChosenIndex);
    }
    AbstractRanking::onButtonClick(button);
}

void TabAssociationsRankings::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    std::vector<std::string> ids;
    std::vector<VCardDescriptorCorporation> cards;
    for (const Value& record : records) {
        // Records with the nil GUID stand for no association and get no row.
        if (record["ID"] == NIL_GUID)
            continue;
        const auto row = make<CorporationContainer>(*this, Value::record({{"corpId", record["ID"]},
                                                                          {"prestige", record["prestige"]},
                                                                          {"rank", record["rank"]},
                                                                          {"showMemberCount", true},
                                                                          {"showPrestige", true}}));
        rows.push_back(row);
        // `rows` and `ids` grow together, so that ids[i] names rows[i]; showRows() relies on this
        // to find the row to scroll to.
        ids.push_back(row->getCorpId());
        // A row may have no card to ask for. The cards of the page are collected and requested in
        // one call after the rows are shown.
        if (auto card = row->requestVCard())
            cards.push_back(*card);
    }
    showRows(rows, "IDS_NO_FURTHER_ASSOCIATIONS_FOUND", ids);
    core()->vcardCorporationManager()->requestVCards(cards, this);
}

void TabAssociationsRankings::onRowSelected(const Ref<FXElement>& row) {
    const auto association = row.as<CorporationContainer>();
    const Ref<Screen> rankings = getScreenContainer();
    if (!association || association->getCorpId() == NIL_GUID || !rankings)
        return;
    // The listener goes first, so that killing the old screen does not run onMembersDisposed() in
    // the middle of the change.
    if (mMembers)
        releaseEventListeners(mMembers);
    kill(mMembers);
    mMembers = FeatureScreens::associationMembers(association->getCorpId());
    if (!mMembers)
        return;
    registerEventListener(mMembers, FXPropertyContainer::DISPOSE_EVENT,
                          {this, &TabAssociationsRankings::onMembersDisposed});
    // Added to the rankings screen itself and not through openDetails(), so nothing here hides the
    // tab.
    rankings->addChild(mMembers);
}

// The members' screen was closed by itself: the reference is cleared, so that the next selection
// has no old screen to kill.
void TabAssociationsRankings::onMembersDisposed(Event&) {
    if (const Ref<FXScreen> members = std::exchange(mMembers, nullptr))
        releaseEventListeners(members);
}

void TabAssociationsRankings::dispose() {
    // Without this the members' screen could still call back into a disposed tab.
    if (mMembers)
        releaseEventListeners(mMembers);
    mMembers = nullptr;
    AbstractRanking::dispose();
}
