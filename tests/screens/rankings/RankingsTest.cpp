/*
 * Runs the rankings screen in a live game and checks which pages it requests, what a tab keeps
 * while another one shows, and whether rows and names are fully visible. The newcomer tests build
 * the screen themselves and read its rows back as player ids, while the portrait ones reach it by
 * the game's own button or add it directly. Requests are counted by name, which tells a fresh load
 * from a list that was kept. Waits after opening and tapping matter, because the rows are there
 * only after the driver has let the game run on.
 */
#include "screens/rankings/Rankings.h"
#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/lists/PlayerContainer.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

class RankingsScreen : public RunningGameTest {
protected:
    RankingsScreen() : RunningGameTest(drive::Start::NEWCOMER) {}

    void open(int tab, int category = Rankings::NO_CATEGORY) {
        screen = make<Rankings>(tab, category);
        FXUI::getInstance()->addChild(screen);
        driver.wait(1500);
    }

    /// The players of the rows shown.
    std::vector<std::string> players() const {
        std::vector<std::string> ids;
        for (const Ref<FXElement>& row : screen->require<FXListBox>("mLbRankingPlayer")->getRows()) {
            // A row of another type gives an empty cast and is skipped, so the result can be
            // shorter than the list.
            if (const auto player = row.as<PlayerContainer>())
                ids.push_back(player->getPlayerID());
        }
        return ids;
    }

    std::string filterLabel() const { return screen->require("mBtFilter")->require("mLabel")->text(); }

    // This also runs after the test that has already disposed of its screen, so the kill has to
    // cope with a closed one.
    void TearDown() override { RootObject::kill(screen); }

    // Held by the fixture so that a test can still ask the screen about its state after disposing
    // of it.
    Ref<Rankings> screen;
};

TEST_F(RankingsScreen, OpenedOnACategoryItStartsOnThePlayersOwnPageOfThatCategory) {
    open(Rankings::TAB_PLAYERS, 2);
    const ValueList pages = callsOf("PrestigeHighscore.get");
    // Exactly one request: opening on a category must not load a different category's page first.
    ASSERT_EQ(pages.size(), 1U);
    // The category goes in as 2 but is requested as 8, so the screen's numbering and the request's
    // differ.
    EXPECT_EQ(pages[0][0].toInt(), 8) << "the achievements";
    EXPECT_GT(pages[0][1].toInt(), 0);
    const std::vector<std::string> shown = players();
    EXPECT_NE(std::ranges::find(shown, core()->profileManager()->getUserID()), shown.end());
    EXPECT_EQ(filterLabel(), "IDS_ACHIEVEMENTS");
}

TEST_F(RankingsScreen, ATabKeepsItsListWhileAnotherShowsAndTheSearchOnlyServesPlayersAndAssociations) {
    open(Rankings::TAB_FACTORIES);
    EXPECT_FALSE(screen->require("mActionBar")->visible());
    tap("mBtPlayer");
    driver.wait(1500);
    const std::vector<std::string> shown = players();
    // Two empty lists would also compare equal below, so there must be rows to keep.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(screen->require("mActionBar")->visible());

    tap("mBtCities");
    driver.wait(500);
    EXPECT_FALSE(screen->require("mActionBar")->visible());
    // Counted once the first visit has loaded; if the return adds no call, the rows came from what
    // the tab kept.
    const int pagesAsked = callCount("PlayerHighscore.get");
    tap("mBtPlayer");
    driver.wait(500);
    EXPECT_EQ(players(), shown);
    EXPECT_EQ(callCount("PlayerHighscore.get"), pagesAsked);
    EXPECT_EQ(screen->require("mBtSearch")->require("mLabel")->text(), "IDS_SEARCH_PLAYER");
}

TEST_F(RankingsScreen, APageThatArrivesAfterTheScreenHasClosedChangesNothing) {
    screen = make<Rankings>();
    FXUI::getInstance()->addChild(screen);
    // Much shorter than the other waits, so that the screen closes while its page is still on the
    // way. The page then arrives during the long wait below.
    driver.wait(100);
    screen->dispose();
    driver.wait(1500);
    EXPECT_TRUE(screen->isClosing());
}

/// In portrait, below the status bar, five rows and the paging do not fit on the screen together.
class PortraitRankings : public RunningGameTest {
protected:
    PortraitRankings() : RunningGameTest(drive::Start::VETERAN, true) {}
};

TEST_F(PortraitRankings, TheRowOfTheEntryThatTheListOpensOnIsScrolledIntoView) {
    tap("mBtRank");
    driver.wait(1500);
    const auto list = drive::findShown("mLbRankingPlayer").as<FXListBox>();
    ASSERT_TRUE(list);
    const auto own = std::ranges::find_if(list->getRows(), [](const Ref<FXElement>& row) {
        const auto player = row.as<PlayerContainer>();
        return player && player->getPlayerID() == core()->profileManager()->getUserID();
    });
    ASSERT_NE(own, list->getRows().end());
    // The scroll offset is added to the row's place in the content, so it is zero or negative: a
    // row at 240 in a list scrolled by -100 shows at 140.
    const double top = (*own)->y() + list->getScrollY();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + (*own)->height(), list->content()->height()) << "the whole row shows";
}

TEST_F(PortraitRankings, TheLeadersOfATitleShowTheirNamesAndAssociationsWhole) {
    FXUI::getInstance()->addChild(make<Rankings>(Rankings::TAB_TITLES));
    driver.wait(2000);
    int names = 0;
    for (const Ref<FXElement>& element : drive::shownElements()) {
        const auto text = element.as<FXText>();
        if (text && (text->hasName("mTextPlayerName") || text->hasName("mTextStatus")) &&
            !text->displayText().empty()) {
            EXPECT_FALSE(text->isShortened()) << text->displayText();
            ++names;
        }
    }
    // Without a minimum, a screen that shows no names would pass. Four leaders with both texts
    // filled are enough to reach eight.
    EXPECT_GE(names, 8) << "the leaders and their associations";
}

} // namespace
