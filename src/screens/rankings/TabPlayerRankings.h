#pragma once

#include "screens/rankings/AbstractRanking.h"

#include <array>

/// Players by prestige: all of them, the player's friends, association or a town, or one of the six prestige
/// categories. It starts on the page of the given player, or of the player.
class TabPlayerRankings final : public AbstractRanking {
public:
    static constexpr int CATEGORIES = 6;
    /// The menu item of category c has the type `FIRST_CATEGORY_TYPE` + c.
    static constexpr int FIRST_CATEGORY_TYPE = RankingPositionCtrl::FILTER_PRESTIGE_STATION;
    /// By category: the server's category, a `BalanceType`.
    static constexpr std::array<int, CATEGORIES> CATEGORY_MAP = {4, 0, 8, 7, 3, 6};
    static constexpr std::array<const char*, CATEGORIES> CATEGORY_MAP_HEADLINES = {
        "IDS_STATION", "IDS_TRANSPORTS", "IDS_ACHIEVEMENTS", "IDS_BIDS", "IDS_INVESTMENTS", "IDS_MISC"};
    /// The labels of the menu's first three items.
    static constexpr std::array<const char*, 3> HEADLINES = {"IDS_RANKINGS_OVERALL", "IDS_RANKINGS_FRIENDS",
                                                             "IDS_RANKINGS_ASSOCIATION"};

    /// `category` is -1 or 0 to 5; without `preselectedID` the list starts on the player's own page.
    TabPlayerRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker, int category,
                      std::string preselectedID = {});

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void buildFilterItems();
    void showOverall() override;
    void onRows(const ValueList& records) override;
    void onRowSelected(const Ref<FXElement>& row) override;
    void onFilterChosen(const Value& item) override;

    int mCategory;
    std::string mPreselectedID;
    int mLastChosenIndex = NO_MARK;
    Value mChosenItem;
    int mTownMark = NO_MARK;
    int mCategoryMark = NO_MARK;
    int mServerInterface = RankingPositionCtrl::SERVER_INTERFACE_PLAYER;
};
