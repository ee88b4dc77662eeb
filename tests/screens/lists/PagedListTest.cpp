/*
 * Pages through rankings in a small screen that joins the real paging controller to the real list.
 * A button goes to the list control, which asks the paging for records; these come back through a
 * callback, become rows and replace the page. The tests tap the buttons and compare the first and
 * last rank in the list, which holds at most three pages of five.
 */
#include "drive/Lint.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/base/Screen.h"
#include "screens/lists/CorporationContainer.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/LocationContainer.h"
#include "screens/lists/PlayerContainer.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <gmock/gmock.h>

namespace {

using Paging = RankingPositionCtrl;

/// A ranking of any kind, in the pick-one menu's layout.
class RankingScreen final : public Screen {
public:
    RankingScreen(Paging::ServerInterface source, int filter, ValueList parameters)
        : mSource(source), mFilter(filter), mParameters(std::move(parameters)) {
        loadXML(sharedLayout("Filter"));
    }

    /// The first and the last rank in the list.
    std::pair<int, int> window() const {
        // Only ranking rows count, so other rows in the list box are skipped. The ranks must be in
        // order, since only the two ends are returned. An empty list gives 0 and 0, which no real
        // window matches.
        std::vector<int> ranks;
        for (const Ref<FXElement>& row : require<FXListBox>("mLbResults")->getRows()) {
            if (row.as<RankingRow>())
                ranks.push_back(row->data()["rank"].toInt());
        }
        EXPECT_TRUE(std::ranges::is_sorted(ranks));
        return ranks.empty() ? std::pair(0, 0) : std::pair(ranks.front(), ranks.back());
    }

    // The list control takes the buttons it knows, and the rest go on to the base screen.
    void onButtonClick(FXButton& button) override {
        if (!mList->navigate(button.name()))
            Screen::onButtonClick(button);
    }

private:
    void onLoadComplete() override {
        Screen::onLoadComplete();
        const auto paging = registerChild(
            make<Paging>(RankingCtrl::RowCallback(this, &RankingScreen::onRows), Paging::STATE_POINTS_PLAYERS));
        mList = registerChild(make<ListCtrl>(require<FXListBox>("mLbResults"), paging));
        // Setting the filter comes last because it starts the flow of records, and onRows needs
        // mList to be there when they arrive.
        paging->setFilter(mSource, mFilter, mParameters);
    }

    void onRows(const ValueList& records) {
        std::vector<Ref<FXElement>> rows;
        // Each record is cloned because rowFor adds keys to it. The number is the row's place in
        // the records handed over, counted from 1.
        for (const Value& record : records)
            rows.push_back(rowFor(record.clone(), static_cast<int>(rows.size()) + 1));
        mList->showPage(rows);
    }

    // Each kind of ranking has its own row class and expects its own keys. Whatever is not a city,
    // factory or corporation ranking is shown as players.
    Ref<FXElement> rowFor(Value record, int number) {
        if (mSource == Paging::SERVER_INTERFACE_CITIES)
            return make<CityContainer>(*this, record);
        // Factory rows take their rank from the position, and their icon from the first parameter,
        // so this source must be opened with at least one.
        if (mSource == Paging::SERVER_INTERFACE_FACTORIES) {
            return make<FactoryContainer>(*this, Value::record({{"locationId", record["LocationId"]},
                                                                {"rank", number},
                                                                {"iconType", mParameters[0]},
                                                                {"info", record}}));
        }
        if (mSource == Paging::SERVER_INTERFACE_CORPORATION_HIGHSCORE) {
            const auto row = make<CorporationContainer>(
                *this, record.set("corpId", record["ID"]).set("showPrestige", true).set("showMemberCount", true));
            // The row is made first, as it supplies the request for the vcard it needs.
            core()->vcardCorporationManager()->requestVCard(*row->requestVCard());
            return row;
        }
        const auto row = make<PlayerContainer>(*this, record.set("userID", record["ID"]).set("showCorpEmblem", true));
        core()->vcardManager()->requestVCard(row->requestVCard());
        return row;
    }

    Paging::ServerInterface mSource;
    int mFilter;
    ValueList mParameters;
    Ref<ListCtrl> mList;
};

class PagedList : public RunningGameTest {
protected:
    PagedList() : RunningGameTest(drive::Start::NEWCOMER, true) {}

    // Removes the screen of an earlier call, so one test can open several rankings in turn, then
    // waits for the first page to arrive.
    void open(Paging::ServerInterface source, int filter = Paging::FILTER_ALL, ValueList parameters = {}) {
        RootObject::kill(screen);
        screen = make<RankingScreen>(source, filter, std::move(parameters));
        FXUI::getInstance()->addChild(screen);
        driver.wait(1500);
    }

    // Waits for the new page before reading the window, since the records come in after the tap.
    std::pair<int, int> after(const char* button) {
        tap(button);
        driver.wait(1500);
        return screen->window();
    }

    Ref<RankingScreen> screen;
};

} // namespace

TEST_F(PagedList, TheWindowOfThreePagesMovesBetweenTheFirstTheOwnAndTheLastPage) {
    open(Paging::SERVER_INTERFACE_PLAYER);
    EXPECT_EQ(screen->window(), std::pair(1, 5));
    EXPECT_FALSE(screen->require("mBtStart")->enabled());
    saveShot("ranking-first-page");
    // This tap makes the window 1 to 10 and the next one 1 to 15. A fourth page then pushes out
    // the first, which gives 6 to 20.
    after("mBtNext");
    EXPECT_EQ(after("mBtNext"), std::pair(1, 15));
    EXPECT_EQ(after("mBtNext"), std::pair(6, 20));
    EXPECT_EQ(after("mBtPrevious"), std::pair(1, 15));
    EXPECT_FALSE(screen->searchElementByName("mBtPrevious"));

    // Rank 41 is alone on its page, as pages begin at 1, 6 and so on up to 41. The page above adds
    // 36 to 40.
    EXPECT_EQ(after("mBtOwnPosition"), std::pair(41, 41)) << "a newcomer comes after all the rivals";
    EXPECT_EQ(after("mBtPrevious"), std::pair(36, 41));
    EXPECT_FALSE(screen->require("mBtNext")->enabled());
    EXPECT_THAT(drive::lintInterface(), testing::IsEmpty());
    saveShot("ranking-own-page");
    EXPECT_EQ(after("mBtStart"), std::pair(1, 5));
}

TEST_F(PagedList, AShortLastPageComesBackAfterThePagesAboveHaveCutIt) {
    open(Paging::SERVER_INTERFACE_PLAYER);
    EXPECT_EQ(after("mBtOwnPosition"), std::pair(41, 41));
    after("mBtPrevious");
    EXPECT_EQ(after("mBtPrevious"), std::pair(31, 41));
    // The window 31 to 41 already holds three pages, the last with one row. Adding 26 to 30 above
    // drops that short page and leaves 26 to 40; going on must fetch it again.
    EXPECT_EQ(after("mBtPrevious"), std::pair(26, 40));
    EXPECT_EQ(after("mBtNext"), std::pair(31, 41));
}

TEST_F(PagedList, EveryKindOfRankingFillsItsFirstPage) {
    // Parameters left out are empty. The factories entry needs its one, which also becomes the
    // icon type of its rows.
    const struct {
        const char* name;
        Paging::ServerInterface source;
        int filter;
        ValueList parameters;
    } rankings[] = {
        {"revenue", Paging::SERVER_INTERFACE_PLAYER_REVENUE, Paging::FILTER_REVENUE},
        {"category", Paging::SERVER_INTERFACE_PRESTIGE_HIGHSCORE, Paging::FILTER_PRESTIGE_TRANSPORTS, {0}},
        {"associations", Paging::SERVER_INTERFACE_CORPORATION_HIGHSCORE, Paging::FILTER_ALL},
        {"cities", Paging::SERVER_INTERFACE_CITIES, Paging::FILTER_ALL},
        {"factories",
         Paging::SERVER_INTERFACE_FACTORIES,
         Paging::FILTER_FACTORIES_ALL,
         {Paging::FILTER_FACTORIES_GROWTH}},
    };
    for (const auto& ranking : rankings) {
        open(ranking.source, ranking.filter, ranking.parameters);
        EXPECT_EQ(screen->window(), std::pair(1, 5)) << ranking.name;
        EXPECT_THAT(drive::lintInterface(), testing::IsEmpty()) << ranking.name;
        saveShot(std::string("ranking-") + ranking.name);
    }
}
