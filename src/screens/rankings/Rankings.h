#pragma once

#include "screens/base/Screen.h"

class SearchPopup;
class TabGroup;
struct SearchEntry;

/// The world's rankings on five tabs: players, associations, cities, factories and the titles. Other screens open it
/// on a tab, with a prestige category for the players, or on the page of a player, an association or a city.
class Rankings final : public Screen {
public:
    enum TabState { TAB_PLAYERS = 1, TAB_ASSOCIATIONS, TAB_CITIES, TAB_FACTORIES, TAB_TITLES };
    static constexpr int NO_CATEGORY = -1;

    explicit Rankings(int tabState = TAB_PLAYERS, int category = NO_CATEGORY, std::string preselectedID = {});
    ~Rankings() override;

    int getTabState() const { return mTabState; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void setUpSearchButton();
    void openSearch();
    void onSearchResult(const SearchEntry& entry);
    void onSearchPage(int page);
    void onCloseWhileOnMobile(Event& event);

    int mTabState;
    int mCategory;
    std::string mPreselectedID;
    Ref<TabGroup> mTabGroup;
    Ref<SearchPopup> mSearch;
};
