/*
 * Checks a factory's screen and its investors tab against answers written by the tests. answer()
 * sets what the local world replies to a named call; open() uses it for the details and
 * openInvestors() for the tab, which asks first for a summary and then for a page of rows, so
 * answers to the same call must be given in that order. The tests then read the screen through
 * text() and rows(), or count calls to see whether something was asked again. Where no answer is
 * set, the local world gives its own.
 */
#include "screens/factory/FactoryDetails.h"
#include "base/GUIDUtil.h"
#include "drive/ElementQuery.h"
#include "enums/vestrel/SitterRights.h"
#include "localworld/Steering.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/SitterData.h"
#include "manager/profile/ProfileManager.h"
#include "platform/window/InputEvents.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/factory/InvestorRows.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/TextureCache.h"

#include <cstdio>

namespace {

class FactoryDetailsTest : public RunningGameTest {
protected:
    /// A working factory whose investors earn 40 prestige at its first level.
    Ref<Factory> factory() const {
        // The expected prestige figures are all worked out from this base. Each call searches anew
        // and takes the first match, so details(), open() and the tests mean the same factory as
        // long as the map stays the same.
        constexpr int BASE_PRESTIGE = 40;
        for (const auto& [id, place] : core()->objectManager()->getFactories()) {
            if (!place->isVillage() && place->getConstData()["prestige"].toInt() == BASE_PRESTIGE)
                return place;
        }
        throw std::logic_error("no factory of that kind on the map");
    }

    /// The details of a factory at level 3 that needs no goods and has no investors.
    Value details(int lastUpdate) const {
        // The only storage is for the factory's own ware, which leaves nothing to require.
        // NIL_GUID stands for no association holding the majority.
        return Value::record(
            {{"Level", 3},
             {"StoragesInfo",
              Value::record({{"Storages", Value::list({Value::record({{"ResourceId", factory()->getType()}})})},
                             {"WaitTime", Value::record({{"final", 30}})},
                             {"InstantLoadingTokens", 0}})},
             {"WorkloadInfo", Value::record({{"LastUpdate", lastUpdate}, {"Workload", 0.5}, {"GrowthPoints", 0}})},
             {"InvestInfo", Value::record({{"MajorityCorporation", NIL_GUID}, {"TotalInvest", 0}})}});
    }

    void answer(const std::string& name, const Value& body) { driver.world().steering().answer(name, body); }

    void open(int lastUpdate = 0) {
        // The answer must be set before the screen is added, since opening it sends the request.
        answer("Location.getFactoryDetails", details(lastUpdate));
        core()->gameOverlay()->addScreen(make<FactoryDetails>(factory()));
        player.waitFor("mTextCapacity");
    }

    /// Opens the investors tab on a summary, and then a first page of rows.
    void openInvestors(const Value& summary, const Value& page) {
        open();
        // Both replies belong to the same call and are used up in this order; swapped, the rows
        // would be read as the summary.
        answer("Location.getInvestmentScreen", summary);
        answer("Location.getInvestmentScreen", page);
        tap("mBtInvest");
        player.waitFor("mTextNumber");
        driver.wait(500);
    }

    static std::string text(std::string_view query) {
        const Ref<FXElement> element = drive::findShown(query);
        return element ? drive::shownText(*element) : "(hidden)";
    }

    // Gives the list's rows of the wanted class and skips those of another kind. The investors
    // list has to be on screen.
    template <class Row> static std::vector<Ref<Row>> rows() {
        std::vector<Ref<Row>> found;
        for (const Ref<FXElement>& row : drive::findShown("mLbInvestors").as<FXListBox>()->getRows()) {
            if (const auto investor = row.as<Row>())
                found.push_back(investor);
        }
        return found;
    }
};

TEST_F(FactoryDetailsTest, AnOverdueRecalculationIsAskedForAgainShortly) {
    // The last update is two hours old, so the next one is overdue. The timer must not go negative
    // but show a few seconds, after which the details are asked for again.
    open(-2 * 3600);
    EXPECT_TRUE(text("mTextTimer").starts_with("00:00:0")) << text("mTextTimer");
    // A factory that needs nothing shows no section for it, and no investors no share.
    EXPECT_FALSE(drive::findShown("mTextRequiredGoods"));
    EXPECT_FALSE(drive::findShown("mTextHint"));
    EXPECT_EQ(drive::findShown("mBarShares")->progress(), 0);

    const int asked = callCount("Location.getFactoryDetails");
    // Long enough for the short timer to run out, and the count also proves that the request is
    // not repeated on and on.
    driver.wait(6000);
    EXPECT_EQ(callCount("Location.getFactoryDetails"), asked + 1);
}

TEST_F(FactoryDetailsTest, ItsTitlePictureIsKeptForTheNextOpeningOnceTheDetailsClose) {
    const std::string title = core()->appURL() + "images/ImgTitleFactory00.atf";
    open();
    driver.pressKey(KeyCode::BACK);
    player.waitForRest();
    // With the screen closed, the one reference left is the cache's own; a zero would mean the
    // picture has to be loaded again.
    EXPECT_EQ(TextureCache::getTextureRefCount(title), 1);
}

TEST_F(FactoryDetailsTest, TheSummaryCountsHalfAsAMajorityAndAnUnchangedWaitAsASavingOfZero) {
    // Five of ten invested is exactly half, for which the 50 per cent mark must appear on both
    // sides. The wait is 90 seconds before and after, so the saving is zero and still has its
    // minus sign.
    const Value summary = Value::record({{"AllInvests", 10},
                                         {"CorpInvest", 5},
                                         {"Costs", 2},
                                         {"WaitTime", Value::record({{"final", 90}})},
                                         {"WaitTimeAfterInvest", Value::record({{"final", 90}})},
                                         {"CorpLosesMajority", NIL_GUID},
                                         {"UserInvest", Value::record({{"InvestCount", 1}, {"TotalAmount", 5}})}});
    const std::string self = core()->profileManager()->getUserID();
    // Every row names the same player, so the prestige can differ only through the rank and the
    // investment.
    const auto investor = [&](int investment) {
        return Value::record({{"Info", Value::record({{"User", self}, {"Investment", investment}})},
                              {"WaitTime", Value::record({{"final", 60}})}});
    };
    const Value page =
        Value::record({{"AllInvests", 100}, {"UserRanking", Value::list({investor(60), investor(30), investor(10)})}});
    openInvestors(summary, page);

    EXPECT_EQ(text("mTextDifference"), "-00:00");
    EXPECT_TRUE(drive::findShown("mGroupLeft.mContainer50Percent"));
    EXPECT_TRUE(drive::findShown("mGroupRight.mContainer50Percent"));
    EXPECT_EQ(text("mTextNumber"), "1");

    // Level 3 adds a tenth to the 40 prestige, which is then cut to tens; each rank gets three quarters of the one
    // above it, and the holder of more than half a quarter of the base on top.
    ASSERT_EQ(rows<FactoryPlayerContainer>().size(), 3U);
    // 40 and a tenth make 44, cut to 40. With 60 of 100 the first investor holds more than half
    // and gets 40 / 4 = 10 on top. The second has 40 * 0.75 = 30, and the third 22.5, rounded up
    // to 23.
    EXPECT_EQ(text("mTextPrestigePlus"), "40+10");
    EXPECT_EQ(text("mTextPrestigePlus#2"), "30");
    EXPECT_EQ(text("mTextPrestigePlus#3"), "23");
}

TEST_F(FactoryDetailsTest, AnAssociationsShareIsWholePercentAndGreenOnlyAboveHalf) {
    const Value summary = Value::record({{"AllInvests", 0}, {"CorpInvest", 0}, {"Costs", 2}});
    openInvestors(summary, Value::record({{"UserRanking", Value::list()}}));
    EXPECT_EQ(text("mTextInfo"), "Nobody has invested here yet.");

    const std::string own = core()->corporationManager()->getID();
    struct Case {
        int investment;
        int total;
        double share;
        bool green;
    };
    // 50 of 100 is not green: here a majority needs more than half, unlike the summary's mark. A
    // total of zero must give a share of 0 instead of a division by zero.
    for (const Case& share : {Case{51, 100, 51, true}, Case{50, 100, 50, false}, Case{5, 0, 0, false}}) {
        const Value association = Value::record({{"Corp", own}, {"Investment", share.investment}});
        // A fresh answer is set for each case before the associations are opened again, as opening
        // them is what asks for it.
        answer("Location.getInvestmentScreen",
               Value::record({{"AllInvests", share.total}, {"CorpRanking", Value::list({association})}}));
        tap("mBtAssociations");
        driver.wait(500);
        const auto found = rows<FactoryCorporationContainer>();
        ASSERT_EQ(found.size(), 1U) << share.investment << " of " << share.total;
        const Ref<FXElement> row = found.front()->getContainer();
        EXPECT_EQ(row->require("mBarRankings")->progress(), share.share) << share.investment << " of " << share.total;
        EXPECT_EQ(row->require("mImgContainer")->image() == "SpriteUIContainerGreen", share.green)
            << share.investment << " of " << share.total;
        // Goes back to the players, so that the next round's tap on the associations is a change
        // of tab again.
        tap("mBtPlayers");
        driver.wait(500);
    }
}

TEST_F(FactoryDetailsTest, AnotherPlayersInvestmentHereReloadsTheShownInvestors) {
    open();
    tap("mBtInvest");
    player.waitFor("mTextNumber");
    // Sends the event that tells of an investment and returns whether the tab asked the server
    // again within half a second.
    const auto reloadsAfter = [&](const std::string& factoryID, const std::string& investor) {
        const Value values = Value::record({{"type", CoreEvents::UPDATE_TYPE_FACTORYINVESTMENT},
                                            {"action", CoreEvents::UPDATE_ACTION_INVESTED},
                                            {"objectID", factoryID},
                                            {"dispatcherUser", investor}});
        const int asked = callCount("Location.getInvestmentScreen");
        core()->dispatchEvent(CoreEvents::EVENT_CHATMANAGER_UPDATE, Value::record({{"values", values}}));
        driver.wait(500);
        return callCount("Location.getInvestmentScreen") > asked;
    };
    const std::string here = factory()->getID();
    // The player's own investment and one in another factory are ignored; only the last case,
    // someone else investing here, counts.
    EXPECT_FALSE(reloadsAfter(here, core()->profileManager()->getUserID()));
    EXPECT_FALSE(reloadsAfter(NIL_GUID, "other"));
    EXPECT_TRUE(reloadsAfter(here, "other"));
}

TEST_F(FactoryDetailsTest, NoInvestmentIsOfferedWhileWatchingAnotherPlayer) {
    core()->gameOverlay()->watchOtherPlayer(core()->corporationManager()->getMembers(false, false).front(), false);
    driver.wait(1500);
    // The mode must be on before the details open, or the disabled button below would prove
    // nothing.
    ASSERT_TRUE(core()->gameOverlay()->isWoPMode());
    open();
    tap("mBtInvest");
    player.waitFor("mTextNumber");
    // The name is qualified because the details have an mBtInvest too, the one that was tapped to
    // open this tab.
    EXPECT_FALSE(drive::findShown("FactoryInvestors.mBtInvest")->enabled());
}

TEST_F(FactoryDetailsTest, MoreInvestorsFollowAFullPageWithTheirRanksAndPrestige) {
    const std::string self = core()->profileManager()->getUserID();
    // Builds a page of equal investments of 10 in 100. Nobody holds a majority, so the prestige
    // depends on the rank alone.
    const auto page = [&](int rows) {
        ValueList ranking;
        for (int row = 0; row < rows; ++row) {
            ranking.push_back(Value::record({{"Info", Value::record({{"User", self}, {"Investment", 10}})},
                                             {"WaitTime", Value::record({{"final", 60}})}}));
        }
        return Value::record({{"AllInvests", 100}, {"UserRanking", Value::listOf(ranking)}});
    };
    openInvestors(Value::record({{"AllInvests", 100}, {"CorpInvest", 0}, {"Costs", 2}}), page(5));
    ASSERT_EQ(rows<FactoryPlayerContainer>().size(), 5U);
    ASSERT_TRUE(drive::findShown("mBtNext")->enabled());

    // The next page is added below the first instead of replacing it. Its first row is the sixth
    // place, where 40 * 0.75^5 is about 9.49 and becomes 10.
    answer("Location.getInvestmentScreen", page(2));
    tap("mBtNext");
    driver.wait(500);
    // One call for the summary and one for each of the two pages.
    EXPECT_EQ(callCount("Location.getInvestmentScreen"), 3);
    ASSERT_EQ(rows<FactoryPlayerContainer>().size(), 7U);
    // The sixth place has three quarters of the fifth's prestige: 40 times 0.75 to the fifth, rounded up.
    EXPECT_EQ(text("mTextPrestigePlus#6"), "10");
    // Ranks go on across pages; a count that began anew would show 1 here.
    EXPECT_EQ(text("mTextRanking#6"), "6");
    // Five rows kept the button enabled, so more could follow; two are fewer than a full page, and
    // the list has ended.
    EXPECT_FALSE(drive::findShown("mBtNext")->enabled());
}

TEST_F(FactoryDetailsTest, TheWaitingTimeBreakdownAddsUpToTheWait) {
    // Turns a time such as -01:30 into seconds, here -90. The sign is cut off first because sscanf
    // would apply it to the minutes alone, giving -60 + 30 = -30, and would lose it altogether in
    // -00:30.
    const auto seconds = [](const std::string& time) {
        int minutes = 0;
        int rest = 0;
        const bool signedStep = time.starts_with('+') || time.starts_with('-');
        EXPECT_EQ(std::sscanf(time.c_str() + (signedStep ? 1 : 0), "%d:%d", &minutes, &rest), 2) << time;
        return (time.starts_with('-') ? -1 : 1) * (60 * minutes + rest);
    };
    // Does not use open(), whose answer has only a final wait; the local world's own details
    // supply the steps of the breakdown.
    core()->gameOverlay()->addScreen(make<FactoryDetails>(factory()));
    player.waitFor("mTextCapacity");
    tap("mBtStats");
    player.waitFor("mLbWaitingTime");
    int sum = 0;
    for (const Ref<FXElement>& row : drive::findShown("mLbWaitingTime").as<FXListBox>()->getRows())
        sum += seconds(drive::shownText(*row->require("mTextLine")));
    // Guards against an empty list, whose sum of zero could agree with a wait of zero.
    EXPECT_GT(sum, 0);
    EXPECT_EQ(sum, seconds(text("mTextWaitingTime")));
}

TEST_F(FactoryDetailsTest, ASitterWithoutTheRightToInvestIsRefused) {
    const Ref<SitterData> sitting = sitForTheOwner(SitterRights::INVEST_IN_FACTORIES);
    // While sitting, the profile's user id is the sitter's own, not that of the account's owner.
    ASSERT_EQ(core()->profileManager()->getUserID(), sitting->userID());

    open();
    tap("mBtInvest");
    player.waitFor("mTextNumber");
    EXPECT_TRUE(drive::findShown("FactoryInvestors.mBtInvest.mForbidden"));
    const int investments = callCount("Location.invest");
    // The button is marked as forbidden but still takes the tap, so that the popup can explain the
    // refusal. The count shows that no investment is sent to the server.
    tap("FactoryInvestors.mBtInvest");
    EXPECT_TRUE(popupText().starts_with("The owner of this account has not allowed you")) << popupText();
    EXPECT_EQ(callCount("Location.invest"), investments);
}

} // namespace
