#pragma once

#include "screens/lists/RankingCtrl.h"

/// Keeps the page counters of a paged list, and turns its navigation buttons into requests to its source.
/// The window reaches from the top page to the current page.
class RankingPositionCtrl final : public RootObject {
public:
    /// The kinds of source.
    enum ServerInterface {
        SERVER_INTERFACE_PLAYER,
        SERVER_INTERFACE_CORPORATION_HIGHSCORE,
        SERVER_INTERFACE_CORPORATION,
        SERVER_INTERFACE_PLAYER_REVENUE,
        SERVER_INTERFACE_PRESTIGE_HIGHSCORE,
        SERVER_INTERFACE_STATISTICS,
        SERVER_INTERFACE_LOCATION,
        SERVER_INTERFACE_LICENCES,
        SERVER_INTERFACE_CITIES,
        SERVER_INTERFACE_FACTORIES,
        SERVER_INTERFACE_COMPETITIONS,
        SERVER_INTERFACE_ACHIEVEMENT,
    };

    enum Filter {
        FILTER_ALL,
        FILTER_RANK,
        FILTER_CORPORATION,
        FILTER_FRIENDS,
        FILTER_TOWN,
        FILTER_COROPORATION_TOWN,
        FILTER_PRESTIGE,
        FILTER_REVENUE,
        FILTER_ALL_FREE_SLOTS,
        FILTER_CORPORATION_COUNTRY,
        FILTER_CATEGORIES,
        FILTER_PRESTIGE_STATION,
        FILTER_PRESTIGE_TRANSPORTS,
        FILTER_PRESTIGE_ACHIEVEMENTS,
        FILTER_PRESTIGE_BIDS,
        FILTER_PRESTIGE_INVESTMENTS,
        FILTER_PRESTIGE_MISC,
        FILTER_STATISTICS_TRANSPORTS,
        FILTER_STATISTICS_TRANSPORTS_CORPORATION,
        FILTER_STATISTICS_TRANSPORTS_PLAYER_POSITION,
        FILTER_LOCATION_INVESTORS,
        FILTER_LOCATION_INVESTORS_CORPORATION,
        FILTER_LICENCES,
        FILTER_TOWN_RANK,
        FILTER_CONNECTED,
        FILTER_FACTORIES_ALL,
        FILTER_FACTORIES_WARES,
        FILTER_FACTORIES_TOWN,
        FILTER_FACTORIES_LEVEL,
        FILTER_FACTORIES_INVEST,
        FILTER_FACTORIES_GROWTH,
        FILTER_FACTORIES_WAITTIME,
        FILTER_ACHIEVEMENT_OPEN,
        FILTER_ACHIEVEMENT_DONE,
    };

    /// Whose position the own-position button looks for.
    enum State {
        STATE_NONE,
        STATE_POINTS_PLAYERS,
        STATE_POINTS_ASSOCIATION,
        STATE_POINTS_CITIES,
        STATE_POINTS_FACTORIES,
        STATE_POINTS_TITLES,
        STATE_POINTS_LICENCES,
        STATE_POINTS_COMPETITIONS,
    };

    static constexpr int PAGE_RANGE = RankingCtrl::PAGE_RANGE;
    static constexpr int PAGE_DISPLAY = 3;

    /// The first load shows the page of the preselected id, if the source can find it.
    RankingPositionCtrl(const RankingCtrl::RowCallback& cb, State state, std::string preselectedID = {});

    // Empty where there is none.
    static std::string getServerInterface(int serverInterface);
    static std::string getServerMethod(int filter);

    /// Makes a new source and, with `doUpdate`, loads the current page from it.
    void setFilter(ServerInterface serverInterface, int methodInterface, ValueList extraData = {},
                   bool doUpdate = true);
    /// Loads what "mBtNext", "mBtPrevious", "mBtStart" or "mBtOwnPosition" stands for.
    void onButtonClick(std::string_view button);
    void onSearchByPage(int page);
    void onSearchById(const std::string& id);

    bool checkOwnPosition() const { return mMyPosition >= 0; }
    int getCurPage() const { return mCurPage; }
    /// Starts a new window there.
    void setCurPage(int page) { mCurPage = mCurPageUp = page; }
    /// Below 0 after a jump.
    int getCurPageUp() const { return mCurPageUp; }
    int getMaxPage() const { return mMaxPages; }
    /// How many pages the list holds after a load.
    void setShowPages(int pages) { mShowPages = pages; }
    /// The entry that the own-position button jumps to: the player, the association or the home town.
    std::string ownID() const;

    void dispose() override;

private:
    static constexpr int AFTER_JUMP = -1;

    void loadPage(int page, const std::string& preselectedID = {});
    void onLoadData();

    RankingCtrl::RowCallback mDataCB;
    State mState;
    std::string mPreselectedID;
    Ref<RankingCtrl> mRankingCtrl;
    int mMethodFilter = FILTER_ALL;
    ValueList mExtraData;

    int mCurPage = 0;
    int mCurPageUp = 0;
    int mMaxPages = 0;
    int mShowPages = 1;
    int mMyPosition = RankingCtrl::NO_POSITION;
    /// The source chooses the page of the load that is under way.
    bool mFollowsSource = false;
    /// The source has been asked for a page.
    bool mSourceUsed = false;
};
