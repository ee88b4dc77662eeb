/*
 * Lists players overall, among friends, in the own association, in a town or by prestige category.
 * onFilterChosen() is the centre: it turns a menu item into a server interface, parameters, a
 * label and the marks with which the menu opens next time. A category given at the start takes the
 * same path with an item made up for it. Searches go through showOverall() instead, which resets
 * the same fields without loading. Pages come back in onRows(), which also asks for the players'
 * cards.
 */
#include "screens/rankings/TabPlayerRankings.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "region/tracks/TrackManager.h"
#include "screens/lists/PlayerContainer.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

constexpr int PLAYERS_OVERALL = RankingPositionCtrl::FILTER_ALL;
constexpr int PLAYERS_ASSOCIATION = RankingPositionCtrl::FILTER_CORPORATION;
constexpr int PLAYERS_FRIENDS = RankingPositionCtrl::FILTER_FRIENDS;
constexpr int PLAYERS_TOWN = RankingPositionCtrl::FILTER_TOWN;
constexpr int PLAYERS_CATEGORY = RankingPositionCtrl::FILTER_CATEGORIES;
/// What the server takes for the ranking of the members of the player's association.
constexpr int OWN_ASSOCIATION = 1;

} // namespace

// A category outside 0 to CATEGORIES - 1 becomes -1, which means the overall ranking;
// onLoadComplete() can therefore index the category tables without a further check. Without a
// given player the list starts at the user's own entry.
TabPlayerRankings::TabPlayerRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                                     int category, std::string preselectedID)
    : AbstractRanking(screenContainer, std::move(screenFile), std::move(marker)),
      mCategory(category >= 0 && category < CATEGORIES ? category : -1),
      mPreselectedID(preselectedID.empty() ? core()->profileManager()->getUserID() : std::move(preselectedID)) {
    buildFilterItems();
}

void TabPlayerRankings::buildFilterItems() {
    mFilterItems.push_back(Value::record({{"label", HEADLINES[0]}, {"type", PLAYERS_OVERALL}}));
    mFilterItems.push_back(Value::record({{"label", HEADLINES[1]}, {"type", PLAYERS_FRIENDS}}));
    // This item is there just for members of an association, so the position of those after it
    // varies: the towns are item 3 with it and item 2 without it. Code that needs them must use
    // itemIndexOfType().
    if (const Ref<CorporationManager> association = core()->corporationManager(); association->hasCorporation())
        mFilterItems.push_back(
            Value::record({{"label", HEADLINES[2]}, {"type", PLAYERS_ASSOCIATION}, {"ID", association->getID()}}));
    const Ref<TrackManager> tracks = core()->trackManager();
    // Marks the connected cities with the icon; the list function next to it answers true, so the
    // other cities are listed too.
    const auto isConnected = [&tracks](const std::string& id) { return tracks && tracks->isConnected(id); };
    mFilterItems.push_back(Value::record(
        {{"label", "IDS_TOWN"},
         {"type", PLAYERS_TOWN},
         {"children", Value::listOf(cityItems(PLAYERS_TOWN, isConnected, [](const std::string&) { return true; }))}}));
    Value categories = Value::list();
    // Each category has a type of its own, counted from FIRST_CATEGORY_TYPE. The children are
    // added in that order, so a category's number is also its position in the submenu.
    for (int category = 0; category < CATEGORIES; ++category)
        categories.push(
            Value::record({{"label", CATEGORY_MAP_HEADLINES[category]}, {"type", FIRST_CATEGORY_TYPE + category}}));
    mFilterItems.push_back(
        Value::record({{"label", "IDS_CATEGORY"}, {"type", PLAYERS_CATEGORY}, {"children", categories}}));
}

void TabPlayerRankings::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    // Must precede both branches, as each uses the mRankingPositionCtrl that this makes.
    createList("mLbRankingPlayer", RankingPositionCtrl::STATE_POINTS_PLAYERS, mPreselectedID);
    if (mCategory < 0) {
        setFilterLabel(HEADLINES[0]);
        // Set directly and not through applyFilter(), which would start at the top and pass over
        // the preselected player.
        mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_PLAYER, PLAYERS_OVERALL);
    } else {
        // As if the category had been chosen from its submenu.
        Value item = Value::record({{"label", CATEGORY_MAP_HEADLINES[size_t(mCategory)]},
                                    {"type", FIRST_CATEGORY_TYPE + mCategory},
                                    {"idx", mCategory}});
        onFilterChosen(item);
    }
}

void TabPlayerRankings::onFilterChosen(const Value& item) {
    const int type = item["type"].toInt();
    const int index = item["idx"].toInt();
    mLastChosenIndex = index;
    mScreenFilterID = type;
    mChosenItem = item;
    // At most one of the two marks is set afterwards. Clearing both first keeps a former town or
    // category from being marked in the menu after another choice.
    mTownMark = mCategoryMark = NO_MARK;

    ValueList parameters;
    // The default for the branches below; a category alone switches to the prestige interface.
    mServerInterface = RankingPositionCtrl::SERVER_INTERFACE_PLAYER;
    if (type == PLAYERS_OVERALL) {
        setFilterLabel(HEADLINES[0]);
    } else if (type == PLAYERS_ASSOCIATION) {
        parameters = {OWN_ASSOCIATION};
        setFilterLabel(HEADLINES[2]);
    } else if (type == PLAYERS_FRIENDS) {
        setFilterLabel(HEADLINES[1]);
    } else if (type == PLAYERS_TOWN) {
        // A town is sent by its ID and labelled with its literal name, hence `true`.
        parameters = {item["ID"]};
        setFilterLabel(item["label"].toString(), true);
        mTownMark = index;
    } else if (type >= FIRST_CATEGORY_TYPE && type < FIRST_CATEGORY_TYPE + CATEGORIES) {
        // Turns the type back into an index: FIRST_CATEGORY_TYPE + 2 gives 2, and with it
        // CATEGORY_MAP[2] for the server and the matching headline. The condition above keeps the
        // index within both tables.
        const auto category = size_t(type - FIRST_CATEGORY_TYPE);
        mServerInterface = RankingPositionCtrl::SERVER_INTERFACE_PRESTIGE_HIGHSCORE;
        parameters = {CATEGORY_MAP[category]};
        setFilterLabel(CATEGORY_MAP_HEADLINES[category]);
        mCategoryMark = index;
    } else {
        return;
    }
    applyFilter(RankingPositionCtrl::ServerInterface(mServerInterface), type, std::move(parameters));
}

// Clears whatever onFilterChosen() had set, so that the menu marks the overall item after a
// search. The final `false` leaves the loading to the search.
void TabPlayerRankings::showOverall() {
    if (mScreenFilterID == PLAYERS_OVERALL)
        return;
    mLastChosenIndex = 0;
    mScreenFilterID = PLAYERS_OVERALL;
    mChosenItem = {};
    mTownMark = mCategoryMark = NO_MARK;
    mServerInterface = RankingPositionCtrl::SERVER_INTERFACE_PLAYER;
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_PLAYER, PLAYERS_OVERALL, {}, false);
}

void TabPlayerRankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter")) {
        // With a town or category chosen, mLastChosenIndex is a position in a submenu and would
        // mark the wrong main item. Category 4 opens the category item with child 4, while
        // friends, having no submenu, open as item 1.
        if (mTownMark != NO_MARK)
            openFilterMenu(itemIndexOfType(PLAYERS_TOWN), mTownMark);
        else if (mCategoryMark != NO_MARK)
            openFilterMenu(itemIndexOfType(PLAYERS_CATEGORY), mCategoryMark);
        else
            openFilterMenu(std::max(mLastChosenIndex, 0));
    }
    AbstractRanking::onButtonClick(button);
}

void TabPlayerRankings::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    std::vector<std::string> ids;
    std::vector<VCardDescriptor> cards;
    for (const Value& record : records) {
        // Records with the nil GUID get no row, no ID and no card, so the three lists stay in
        // step.
        if (record["ID"] == NIL_GUID)
            continue;
        const auto row = make<PlayerContainer>(*this, Value::record({{"userID", record["ID"]},
                                                                     {"prestige", record["prestige"]},
                                                                     {"rank", record["rank"]},
                                                                     {"showCorpEmblem", true}}));
        rows.push_back(row);
        ids.push_back(row->getPlayerID());
        cards.push_back(row->requestVCard());
    }
    showRows(rows, "IDS_NO_PLAYERS_FOUND", ids);
    // One request covers the cards of the whole page, sent after the rows are shown.
    core()->vcardManager()->requestVCards(cards, this);
}

// Rows of another kind and players with the nil GUID have no profile to open.
void TabPlayerRankings::onRowSelected(const Ref<FXElement>& row) {
    if (const auto player = row.as<PlayerContainer>(); player && player->getPlayerID() != NIL_GUID)
        openProfile(player->getPlayerID());
}
