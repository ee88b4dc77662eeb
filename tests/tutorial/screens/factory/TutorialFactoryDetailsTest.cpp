/*
 * Drives a running game through the tutorial's factory screen and checks what it shows, what it
 * charges and what remains once it is gone. The fixture's constructor plays a guest as far as the
 * free map. Each test built on it opens the screen, directly or by a tap on the map, then
 * alternates scripted input with reads of the tutorial's shared state. The scripts wait for a
 * step, an element or a pause before those reads, because the game has to run on for a tap to show
 * its result. The countdown's test is plain arithmetic and starts no game.
 */
#include "tutorial/screens/factory/TutorialFactoryDetails.h"

#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/factory/TutorialFactoryInvestors.h"
#include "tutorial/screens/factory/TutorialFactoryOverview.h"

#include <gtest/gtest.h>

using namespace TutorialProperties;

namespace {

/// A guest in the tutorial once the city's lessons are over, with the map free to tap.
class TutorialFactoryScreen : public RunningGameTest {
protected:
    TutorialFactoryScreen() : RunningGameTest(drive::Start::FRESH) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
        // Relies on step numbers rising with each call. The loop stops at the first step numbered
        // TRAINS_INTRO or later, and the call without the flag goes on from there.
        while (machine()->currentStepNumber() < tutorialStep("TRAINS_INTRO"))
            machine()->nextStep(true);
        machine()->nextStep();
        play("until-step FIRST_FREE_MAP\nwait 300\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    // Looked up by name on every call, so the result is empty once the screen has gone.
    static Ref<TutorialFactoryDetails> screen() {
        return FXUI::getInstance()->searchElementByName("TutorialFactoryDetails").as<TutorialFactoryDetails>();
    }
    static bool tabBarShown() { return tutorial()->gameOverlay()->getTabBar()->visible(); }

    // Adds the screen without a tap on the map, and returns once the capacity text of its overview
    // tab is there.
    void open(const char* factory) {
        tutorial()->gameOverlay()->addScreen(make<TutorialFactoryDetails>(factory));
        play("until TutorialFactoryDetails\nuntil mTextCapacity\nwait 300\n");
    }
};

} // namespace

TEST_F(TutorialFactoryScreen, TheBoardsFactoryNeedsWoodAndOffersAnInvestmentThatCostsNothing) {
    open(MAPOBJECT_PLANKS);
    EXPECT_FALSE(tabBarShown());
    // The expected texts are patterns, so the dollar and plus signs that belong to the text are
    // escaped.
    play("expect mGroupTabs.mBtInvest enabled\nexpect mTextCapacity text ^1,200 t/h$\n"
         "expect mLbRequiredGoods text Wood 76 t \\$42 \\+0.3%\n");
    const auto goods = FXUI::getInstance()->require<FXListBox>("mLbRequiredGoods");
    // Must hold before the first row is read below.
    ASSERT_EQ(goods->getNumRows(), 1);
    EXPECT_EQ(goods->getRows()[0]->require("mBarSupply.mBar")->image(), "SpriteUIMeterStandardRed");
    EXPECT_FALSE(FXUI::getInstance()->searchElementByName("mLbChaining"));

    // Taken before the investment: the button names $40,000, yet the balance must be the same
    // afterwards.
    const int money = tutorial()->tutorialAccount()->money();
    play("tap mGroupTabs.mBtInvest\nuntil TutorialFactoryInvestors\nwait 300\n"
         "expect TutorialFactoryInvestors.mBtInvest text Invest \\$40,000\nexpect mImgClockBefore text 00:10\n"
         "expect mImgClockFuture text 00:05\n"
         "expect mTextDifference text -00:05\n");
    // In landscape the conductor stands beside the panel, clear of the button at its foot.
    const Ref<FXElement> invest = FXUI::getInstance()->require("TutorialFactoryInvestors.mBtInvest");
    const Ref<FXElement> conductor = tutorial()->gameOverlay()->tutorialHint()->require("mBtTutorial");
    // A hidden conductor would make the overlap check below meaningless.
    ASSERT_TRUE(conductor->visible());
    EXPECT_FALSE(conductor->getAbsoluteBounds().intersects(invest->getAbsoluteBounds()));
    play("tap TutorialFactoryInvestors.mBtInvest\nwait 300\n");
    EXPECT_EQ(tutorial()->tutorialAccount()->money(), money);
    EXPECT_FALSE(tabBarShown());

    // Leaving the investors tab gives the bar back while the screen stays open; closing leaves it so.
    play("tap mBtOverview\nuntil mTextCapacity\nwait 300\n");
    EXPECT_TRUE(screen()->currentTab().as<TutorialFactoryOverview>());
    EXPECT_TRUE(tabBarShown());
    play("tap mBtClose\nwait 500\nexpect TutorialFactoryDetails hidden\n");
    EXPECT_TRUE(tabBarShown());
}

TEST_F(TutorialFactoryScreen, PullingATabDownDrawsANewOneOfItsKind) {
    open(MAPOBJECT_PLANKS);
    for (const char* tab : {"mBtOverview", "mGroupTabs.mBtInvest"}) {
        play(std::string("tap ") + tab + "\nwait 300\n");
        const Ref<TutorialScreen> before = screen()->currentTab();
        play("drag 200 320 200 720 1500\nwait 500\n");
        const Ref<TutorialScreen> after = screen()->currentTab();
        EXPECT_NE(before, after) << tab;
        // Both casts succeed on the investors tab and both come back empty on the overview, so
        // equal results mean that the kind was kept.
        EXPECT_EQ(bool(before.as<TutorialFactoryInvestors>()), bool(after.as<TutorialFactoryInvestors>())) << tab;
    }
}

TEST_F(TutorialFactoryScreen, TheOtherFactoriesNeedNothingAndTakeNoInvestment) {
    for (const char* factory : {MAPOBJECT_WOOD, MAPOBJECT_COAL, MAPOBJECT_GRAIN}) {
        open(factory);
        play(
            "expect mGroupTabs.mBtInvest disabled\nexpect mLbRequiredGoods hidden\nexpect mTextRequiredGoods hidden\n");
        EXPECT_EQ(screen()->factoryID(), factory);
        // The screen has to be gone before the next round, since the lookup by name could
        // otherwise find the previous factory's.
        tutorial()->gameOverlay()->killActiveScreen();
        play("wait 500\nexpect TutorialFactoryDetails hidden\n");
    }
}

TEST_F(TutorialFactoryScreen, ATapOnAFactoryOpensItsScreenAndClosingTheTutorialNeedsNoMap) {
    play("tap-map factory 4\nuntil TutorialFactoryDetails\n");
    EXPECT_EQ(screen()->factoryID(), MAPOBJECT_PLANKS);
    // Held from here on, so that the screen can be disposed after the map, and the tutorial closed
    // with neither.
    const Ref<TutorialFactoryDetails> open = screen();
    tutorial()->regionTutorial()->dispose();
    open->dispose();
    tutorial()->closeTutorial();
    EXPECT_FALSE(screen());
    tutorial()->dispose();
}

TEST_F(TutorialFactoryScreen, TheSawmillsLessonsOpenItByATapAndEndWithItsCloseButton) {
    while (machine()->currentStepNumber() < tutorialStep("TRACK_JOINS_SAWMILL"))
        machine()->nextStep(true);
    machine()->nextStep();
    // Each bubble tap waits for its own step. CLOSE_SAWMILL is left by the close button instead.
    play("until-step TAP_SAWMILL\nwait 500\ntap-map factory 4\nuntil TutorialFactoryDetails\n"
         "until-step SAWMILL_INTRO\ntap mBtTutorialBubble\nuntil-step SAWMILL_NEEDS_WOOD\ntap mBtTutorialBubble\n"
         "until-step BOARDS_PAY\ntap mBtTutorialBubble\nuntil-step CLOSE_SAWMILL\nwait 300\n"
         "expect TutorialFactoryDetails shown\nlint\n");
    play("tap mBtClose\nuntil-step SAWMILL_ROUTE_HINT\n"
         "wait 500\nexpect TutorialFactoryDetails hidden\n");
    EXPECT_TRUE(tabBarShown());
}

TEST(TutorialFactoryCountdown, RunsToTheNextReckoningOfTheGamesUptimeAndNeverBelowNothing) {
    // An uptime of 4000.7 is 400.7 into its second hour; 3199.3 seconds remain, given as 3200.
    // Exactly on the hour the full 3600 comes back, not 0, and a period of 0 gives 0.
    const std::tuple<int, double, int> cases[] = {
        {3600, 600, 3000},           {3600, 0, 3600}, {3600, 3600, 3600}, {3600, 4000.7, 3200},
        {3600, 7 * 3600 + 59, 3541}, {0, 500, 0},
    };
    for (const auto& [period, uptime, expected] : cases)
        EXPECT_EQ(TutorialFactoryOverview::secondsToNextReckoning(period, uptime), expected) << period << " " << uptime;
}
