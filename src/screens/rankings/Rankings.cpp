/*
 * Builds the five ranking tabs once the layout has loaded, switches between them by button and
 * hands what a search popup finds to the current tab. mTabState, counted from 1, ties this
 * together: it picks the button, the text of the search button and the server interface that the
 * popup asks. Clicks and search callbacks check mTabGroup first, as it is null until loading
 * completes and again after dispose().
 */
#include "screens/rankings/Rankings.h"

#include "screens/base/TabGroup.h"
#include "screens/controls/SearchPopup.h"
#include "screens/rankings/TabAssociationsRankings.h"
#include "screens/rankings/TabCityRankings.h"
#include "screens/rankings/TabFactoryRankings.h"
#include "screens/rankings/TabPlayerRankings.h"
#include "screens/rankings/TabTitlesRankings.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>

namespace {

/// By tab state, from 1.
constexpr const char* TAB_BUTTONS[] = {"mBtPlayer", "mBtAssociations", "mBtCities", "mBtFactories", "mBtTitles"};

} // namespace

// The clamp keeps mTabState within TAB_BUTTONS: 0 becomes 1 (players) and 9 becomes 5 (titles).
// The category is taken as it is, since TabPlayerRankings checks its range.
Rankings::Rankings(int tabState, int category, std::string preselectedID)
    : mTabState(std::clamp<int>(tabState, TAB_PLAYERS, TAB_TITLES)), mCategory(category),
      mPreselectedID(std::move(preselectedID)) {
    loadXML(sharedLayout("Rankings"));
}

Rankings::~Rankings() = default;

void Rankings::onLoadComplete() {
    Screen::onLoadComplete();
    // Just the tab that the screen opens on gets the preselected ID. The others get an empty
    // string and fall back on their own start, such as the player's own entry.
    const auto preselectionFor = [this](int state) { return mTabState == state ? mPreselectedID : std::string(); };
    const Ref<Screen> self(this);
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<TabPlayerRankings>(self, sharedLayout("RankingsTabPlayer"), AbstractTab::DEFAULT_MARKER,
                                              mTabState == TAB_PLAYERS ? mCategory : NO_CATEGORY,
                                              preselectionFor(TAB_PLAYERS)),
                      require<FXButton>("mBtPlayer"));
    mTabGroup->addTab(make<TabAssociationsRankings>(self, sharedLayout("RankingsTabAssociation"),
                                                    AbstractTab::DEFAULT_MARKER, preselectionFor(TAB_ASSOCIATIONS)),
                      require<FXButton>("mBtAssociations"));
    mTabGroup->addTab(make<TabCityRankings>(self, sharedLayout("RankingsTabCities"), AbstractTab::DEFAULT_MARKER,
                                            preselectionFor(TAB_CITIES)),
                      require<FXButton>("mBtCities"));
    mTabGroup->addTab(make<TabFactoryRankings>(self, sharedLayout("RankingsTabFactories"), AbstractTab::DEFAULT_MARKER),
                      require<FXButton>("mBtFactories"));
    mTabGroup->addTab(make<TabTitlesRankings>(self, sharedLayout("RankingsTabTitles"), AbstractTab::DEFAULT_MARKER),
                      require<FXButton>("mBtTitles"));
    // Comes after the addTab() calls, so that the group already knows the button and its tab.
    // State 3 selects TAB_BUTTONS[2], "mBtCities".
    mTabGroup->selectButton(require<FXButton>(TAB_BUTTONS[mTabState - 1]));
    setUpSearchButton();
    registerEventListener(this, AbstractRanking::CLOSE_WHILE_ON_MOBILE, {this, &Rankings::onCloseWhileOnMobile});
}

void Rankings::setUpSearchButton() {
    const bool searches = mTabState == TAB_PLAYERS || mTabState == TAB_ASSOCIATIONS;
    require("mActionBar")->setVisible(searches);
    // The button's own text, not its label's: each change of the button's state writes its text into the label.
    if (searches)
        require("mBtSearch")->setText(mTabState == TAB_PLAYERS ? "IDS_SEARCH_PLAYER" : "IDS_SEARCH_CORP");
}

void Rankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSearch")) {
        openSearch();
    } else if (mTabGroup) {
        for (int state = TAB_PLAYERS; state <= TAB_TITLES; ++state) {
            if (!button.hasName(TAB_BUTTONS[state - 1]))
                continue;
            // Set before setUpSearchButton(), which reads it to show or hide the action bar and to
            // choose the text.
            mTabState = state;
            setUpSearchButton();
            mTabGroup->selectButton(&button);
        }
    }
    Screen::onButtonClick(button);
}

// One popup at a time: a second click does nothing while the popup is open, but one that is
// already closing is replaced by a new one.
void Rankings::openSearch() {
    if (mSearch && !mSearch->isClosing())
        return;
    SearchOptions options;
    options.serverInterface = mTabState == TAB_PLAYERS ? "Account" : "Corporation";
    options.successCB = {this, &Rankings::onSearchResult};
    options.changeCB = {this, &Rankings::onSearchPage};
    mSearch = make<SearchPopup>(std::move(options));
    addSubScreen(mSearch, this, false);
}

// The popup can outlast a change of tab, so the state is checked again here: a find is dropped
// unless players or associations show. The label is set here because the showOverall() of those
// tabs changes the filter but not the label.
void Rankings::onSearchResult(const SearchEntry& entry) {
    if (const auto tab = mTabGroup ? mTabGroup->getCurrentTab().as<AbstractRanking>() : nullptr;
        tab && mTabState <= TAB_ASSOCIATIONS) {
        tab->setFilterLabel("IDS_RANKINGS_OVERALL");
        tab->searchByResult(entry);
    }
}

void Rankings::onSearchPage(int page) {
    if (const auto tab = mTabGroup ? mTabGroup->getCurrentTab().as<AbstractRanking>() : nullptr;
        tab && mTabState <= TAB_ASSOCIATIONS) {
        tab->setFilterLabel("IDS_RANKINGS_OVERALL");
        tab->searchByPage(page);
    }
}

// A tab may ask more than once; a screen that is already closing is not disposed a second time.
void Rankings::onCloseWhileOnMobile(Event&) {
    if (!isClosing())
        dispose();
}

void Rankings::dispose() {
    mSearch = nullptr;
    // The member is emptied before the group is killed, so a callback that runs meanwhile finds
    // null instead of a half-disposed group.
    kill(std::exchange(mTabGroup, nullptr));
    Screen::dispose();
}
