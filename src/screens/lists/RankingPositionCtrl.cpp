/*
 * Steers a paged list: it picks the source for a kind of list, asks it for pages and keeps track
 * of which pages are on show. `setFilter` has to come first, since it creates the source that the
 * buttons and searches use. Rows go from the source straight to the list's callback; only
 * `DATA_LOADED` comes back here, ahead of the rows, to update the page count and the own position.
 * When a page is sought by id, the source decides which page it is, and the current page follows
 * it.
 */
#include "screens/lists/RankingPositionCtrl.h"

#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "screens/lists/HighscoreSources.h"
#include "screens/lists/ListSources.h"

#include <algorithm>

namespace {

// Gives the constructors of all sources one signature, so that the table can hold them as plain
// function pointers.
template <class Source> Ref<RankingCtrl> makeSource() {
    return make<Source>();
}

struct SourceKind {
    const char* serverInterface;
    Ref<RankingCtrl> (*create)();
};

/// By `RankingPositionCtrl::ServerInterface`.
constexpr SourceKind SOURCE_KINDS[] = {
    {"PlayerHighscore", makeSource<RankingCtrlPlayer>},
    {"CorporationHighscore", makeSource<RankingCtrlCorpHighscore>},
    {"Corporation", makeSource<RankingCtrlCorp>},
    {"PlayerRevenueHighscore", makeSource<RankingCtrlPlayerRevenue>},
    {"PrestigeHighscore", makeSource<RankingCtrlPrestigeHighscore>},
    {"Statistics", makeSource<RankingCtrlStatistics>},
    {"Location", makeSource<RankingCtrlLocation>},
    {"Licence", makeSource<RankingCtrlLicences>},
    {"", makeSource<RankingCtrlCities>},
    {"Statistics", makeSource<RankingCtrlFactories>},
    {"", makeSource<RankingCtrlCompetitions>},
    {"", makeSource<RankingCtrlAchievement>},
};

/// The filters that ask the server.
constexpr std::pair<RankingPositionCtrl::Filter, const char*> SERVER_METHODS[] = {
    {RankingPositionCtrl::FILTER_ALL, "get"},
    {RankingPositionCtrl::FILTER_RANK, "getRank"},
    {RankingPositionCtrl::FILTER_CORPORATION, "getCorporation"},
    {RankingPositionCtrl::FILTER_FRIENDS, "getFriends"},
    {RankingPositionCtrl::FILTER_TOWN, "getTown"},
    {RankingPositionCtrl::FILTER_COROPORATION_TOWN, "getWithParameter"},
    {RankingPositionCtrl::FILTER_PRESTIGE, "get"},
    {RankingPositionCtrl::FILTER_REVENUE, "get"},
    {RankingPositionCtrl::FILTER_ALL_FREE_SLOTS, "getWithParameter"},
    {RankingPositionCtrl::FILTER_CORPORATION_COUNTRY, "getWithParameter"},
    {RankingPositionCtrl::FILTER_PRESTIGE_STATION, "get"},
    {RankingPositionCtrl::FILTER_PRESTIGE_TRANSPORTS, "get"},
    {RankingPositionCtrl::FILTER_PRESTIGE_ACHIEVEMENTS, "get"},
    {RankingPositionCtrl::FILTER_PRESTIGE_BIDS, "get"},
    {RankingPositionCtrl::FILTER_PRESTIGE_INVESTMENTS, "get"},
    {RankingPositionCtrl::FILTER_PRESTIGE_MISC, "get"},
    {RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS, "getTransportList"},
    {RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS_CORPORATION, "getTransportList"},
    {RankingPositionCtrl::FILTER_STATISTICS_TRANSPORTS_PLAYER_POSITION, "getTransportListPlayerPosition"},
    {RankingPositionCtrl::FILTER_LOCATION_INVESTORS, "getInvestmentScreen"},
    {RankingPositionCtrl::FILTER_LOCATION_INVESTORS_CORPORATION, "getInvestmentScreen"},
    {RankingPositionCtrl::FILTER_LICENCES, "getAuctions"},
    {RankingPositionCtrl::FILTER_TOWN_RANK, "getRankTown"},
    {RankingPositionCtrl::FILTER_FACTORIES_ALL, "getFactoryStatistics"},
    {RankingPositionCtrl::FILTER_FACTORIES_WARES, "getFactoryStatistics"},
    {RankingPositionCtrl::FILTER_FACTORIES_TOWN, "getFactoryStatistics"},
};

} // namespace

RankingPositionCtrl::RankingPositionCtrl(const RankingCtrl::RowCallback& cb, State state, std::string preselectedID)
    : mDataCB(cb), mState(state), mPreselectedID(std::move(preselectedID)) {}

void RankingPositionCtrl::dispose() {
    // The source has its own copy of the row callback, so emptying `mDataCB` alone would not keep
    // rows from the list.
    mRankingCtrl = kill(mRankingCtrl);
    mDataCB = {};
    mExtraData.clear();
    RootObject::dispose();
}

std::string RankingPositionCtrl::getServerInterface(int serverInterface) {
    // The number comes as a plain int, so both ends are checked; with twelve kinds, 0 to 11 are
    // found.
    return serverInterface >= 0 && serverInterface < std::ssize(SOURCE_KINDS)
               ? SOURCE_KINDS[serverInterface].serverInterface
               : "";
}

std::string RankingPositionCtrl::getServerMethod(int filter) {
    const auto* found = std::ranges::find_if(SERVER_METHODS, [&](const auto& row) { return row.first == filter; });
    return found == std::end(SERVER_METHODS) ? "" : found->second;
}

void RankingPositionCtrl::setFilter(ServerInterface serverInterface, int methodInterface, ValueList extraData,
                                    bool doUpdate) {
    mMethodFilter = methodInterface;
    mExtraData = std::move(extraData);
    // An answer for the old filter must not reach the new list.
    if (mRankingCtrl)
        releaseEventListeners(mRankingCtrl);
    kill(mRankingCtrl);
    // The enumerator is the index, so the table's order must match `ServerInterface`.
    mRankingCtrl = SOURCE_KINDS[serverInterface].create();
    registerEventListener(mRankingCtrl, RankingCtrl::DATA_LOADED, {this, &RankingPositionCtrl::onLoadData});
    mSourceUsed = false;
    // The preselected id serves one load only. Without an update it is kept for a later
    // `setFilter`.
    if (doUpdate)
        loadPage(mCurPage, std::exchange(mPreselectedID, {}));
}

void RankingPositionCtrl::loadPage(int page, const std::string& preselectedID) {
    // With an id, the page passed along is only a suggestion, and `onLoadData` takes over the one
    // the source settled on.
    mFollowsSource = !preselectedID.empty();
    mSourceUsed = true;
    mRankingCtrl->updateData(mMethodFilter, mDataCB, mExtraData, page, preselectedID);
}

void RankingPositionCtrl::onLoadData() {
    // A source that found no position leaves the last known one in place.
    if (mRankingCtrl->getOwnPosition() != RankingCtrl::NO_POSITION)
        mMyPosition = mRankingCtrl->getOwnPosition();
    mMaxPages = mRankingCtrl->getMaxPages();
    // The flag holds for one answer, so pages loaded by the arrows do not move the current page
    // again.
    if (std::exchange(mFollowsSource, false))
        setCurPage(mRankingCtrl->getPage());
}

void RankingPositionCtrl::onButtonClick(std::string_view button) {
    const bool isWindowFull = mShowPages >= PAGE_DISPLAY;
    if (button == "mBtNext") {
        // `mCurPage` is the lowest page on show and `mCurPageUp` the highest up. After a jump to
        // page 7 with one page shown, this gives 8 and 8 - 1 = 7. Once the window is full, both
        // move down by one.
        mCurPage = mCurPage < mShowPages ? mShowPages : mCurPage + 1;
        mCurPageUp = isWindowFull ? mCurPageUp + 1 : mCurPage - mShowPages;
        loadPage(mCurPage);
    } else if (button == "mBtPrevious") {
        // A jump leaves the upper end open, and it is then the page jumped to: after page 7, page
        // 6 is loaded. The lower end moves only if the window is full and its last page has to
        // give way.
        mCurPageUp = (mCurPageUp == AFTER_JUMP ? mCurPage : mCurPageUp) - 1;
        if (isWindowFull)
            --mCurPage;
        loadPage(mCurPageUp);
    } else if (button == "mBtStart") {
        onSearchByPage(0);
    } else if (button == "mBtOwnPosition") {
        // An unknown position, -1, counts as 0 and leads to the first page.
        setCurPage(std::max(mMyPosition, 0) / PAGE_RANGE);
        // Both calls must precede the load: one makes it look the position up again, the other
        // lets an answer without a value reach the emptied list.
        mRankingCtrl->instantReinit();
        mRankingCtrl->startsAfresh();
        loadPage(mCurPage, ownID());
        QuestSteps::report(QuestSteps::OWN_RANK_SHOWN);
    }
}

void RankingPositionCtrl::onSearchByPage(int page) {
    if (page < 0)
        return;
    // The next step back works out the upper end from `mCurPage`.
    mCurPageUp = AFTER_JUMP;
    mCurPage = page;
    mRankingCtrl->startsAfresh();
    loadPage(page);
}

void RankingPositionCtrl::onSearchById(const std::string& id) {
    // A source that has not loaded yet knows neither its filter nor whom to hand the page.
    if (!mSourceUsed) {
        // A new source has handed nothing over yet, so it needs no `startsAfresh` here.
        mCurPageUp = AFTER_JUMP;
        loadPage(0, id);
        return;
    }
    // `updateByPosition` does not pass through `loadPage`, so the flag that makes the current page
    // follow the source is set by hand.
    mFollowsSource = true;
    mRankingCtrl->startsAfresh();
    mRankingCtrl->updateByPosition(id);
}

std::string RankingPositionCtrl::ownID() const {
    // What counts as own depends on what the rows stand for: the player, the player's association
    // or the town in the player's profile.
    switch (mState) {
    case STATE_POINTS_PLAYERS:
        return core()->profileManager()->getUserID();
    case STATE_POINTS_ASSOCIATION:
        return core()->corporationManager()->getID();
    case STATE_POINTS_CITIES:
        return core()->profileManager()->getLocationID();
    default:
        return NIL_GUID;
    }
}
