#include "tutorial/screens/research/TutorialTechTree.h"

#include "manager/properties/PropertyManagerDefault.h"
#include "platform/window/Stage.h"
#include "screens/train/research/TechScreenBase.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int FIRST_UPGRADE = 210101;

/// A guest in the tutorial at the lesson that lets the research button go, in either orientation.
class TutorialResearch : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    TutorialResearch() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
        while (machine()->currentStepNumber() < tutorialStep("CHOOSE_SECOND_CHAPTER"))
            machine()->nextStep(true);
        machine()->nextStep();
        play("until-step RESEARCH_REVEALED\ntap mBtTutorialBubble\nuntil-step OPEN_RESEARCH\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCtrl> machine() { return tutorial()->tutorialCtrl(); }
    static Ref<TutorialAccount> account() { return tutorial()->tutorialAccount(); }
    static Ref<TutorialTechTree> tree() { return tutorial()->gameOverlay()->techScreen(); }

    void openTree() { play("tap mBtResearch\nuntil TutorialTechTree\nuntil mTechTrain_110100\nwait 300\n"); }

    /// The arrow stands over or under the target, its tip within the target's width, or beside it on its right,
    /// its tip at the target's height; it may move along the target to keep clear of the words beside it, which the
    /// journeys' lint checks.
    static void expectArrowOn(const std::string& name) {
        const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
        ASSERT_TRUE(arrow && arrow->visible()) << name;
        const Rect target = FXUI::getInstance()->require(name)->getAbsoluteBounds();
        if (const std::optional<Rect> beside = tutorial()->gameOverlay()->arrowBesideBox()) {
            const double tip = beside->y + beside->height / 2;
            EXPECT_GE(tip, target.y) << name;
            EXPECT_LE(tip, target.bottom()) << name;
            EXPECT_GE(beside->x, target.x) << name;
            EXPECT_LE(beside->x, target.right()) << name;
            return;
        }
        const Rect shown = arrow->getAbsoluteBounds();
        const double tip = shown.x + shown.width / 2;
        EXPECT_GE(tip, target.x) << name;
        EXPECT_LE(tip, target.x + target.width) << name;
    }
};

} // namespace

TEST_P(TutorialResearch, LeadsFromTheResearchButtonToTheFirstUpgradeAndGrantsItOnlyByTheLesson) {
    openTree();
    EXPECT_EQ(machine()->currentStepNumber(), tutorialStep("RESEARCH_POINTS"));
    play("expect mBtClose disabled\nexpect mBtEra02 disabled\nexpect mBtScreenBack hidden\nback\nwait 300\n"
         "expect TutorialTechTree shown\ntap mBtTutorialBubble\nuntil-step BOILER_HINT\ntap mBtTutorialBubble\n"
         "until-step TAP_ENGINE_TECH\nwait 300\nlint\n");
    expectArrowOn(TutorialTechTree::OVERVIEW_TARGET);
    EXPECT_EQ(FXUI::getInstance()->require("mTechTrain_110100.mImgStatusUpgrades")->image(), "SpriteUIIndicatorRed");

    // The coupling is reported, but leads nowhere.
    play("portrait drag-on mTechTrain_110200 0 -300 600\nwait 500\ntap mTechCoupling_210001\nwait 300\n"
         "portrait drag-on mTechCoupling_210001 0 300 600\nwait 500\n");
    EXPECT_EQ(tree()->selectedID(), -1);
    play("tap mTechTrain_110100\nuntil-step RESEARCH_BOILER\nuntil mTechUpgrade_210101\nwait 300\n"
         "expect mTechUpgrade_210101 text 0/7\nexpect mBtScreenBack shown\nlint\n");
    EXPECT_EQ(tree()->selectedID(), TutorialAccount::FIRST_ENGINE);
    expectArrowOn(TutorialTechTree::DETAIL_TARGET);
    EXPECT_FALSE(account()->isTechResearched(FIRST_UPGRADE));
    EXPECT_EQ(account()->research(), 7);

    play("tap mTechUpgrade_210101\nuntil-step BACK_FROM_RESEARCH\nwait 300\n");
    EXPECT_TRUE(account()->isTechResearched(FIRST_UPGRADE));
    EXPECT_EQ(account()->research(), 0);
    EXPECT_EQ(popupText(), "");
    EXPECT_FALSE(FXUI::getInstance()->searchElementByName("TutorialTechTree"));
    EXPECT_FALSE(tree());
}

TEST_P(TutorialResearch, OpensAgainOnceClosedAndShowsTheResearchedUpgrade) {
    openTree();
    // Its background hides the map, whose trains go on under it, from drawing what lies beneath.
    // The status bar covers its own band besides.
    const auto screenWideCovers = [] {
        const double screen = Stage::getInstance()->stageWidth() * Stage::getInstance()->stageHeight();
        return std::ranges::count_if(Graphics3DManager::getInstance()->coveredAreas(),
                                     [&](const Rect& area) { return area.width * area.height > 0.8 * screen; });
    };
    EXPECT_EQ(screenWideCovers(), 1);
    while (machine()->currentStepNumber() < TutorialStepIds::BACK_FROM_RESEARCH)
        machine()->nextStep(true);
    // The lesson that lets the tree go takes the player back to the map.
    play("wait 300\nexpect TutorialTechTree hidden\ntap mBtTutorialBubble\nuntil-step OPEN_TRAINS_FOR_ENGINE\n");
    EXPECT_FALSE(tree());
    EXPECT_EQ(screenWideCovers(), 0);
    openTree();
    play("expect mBtClose enabled\ntap mBtClose\nwait 300\nexpect TutorialTechTree hidden\n");

    // Closed by what closes every screen, it is forgotten all the same.
    openTree();
    tutorial()->gameOverlay()->killActiveScreen();
    play("wait 300\nexpect TutorialTechTree hidden\n");
    EXPECT_FALSE(tree());
    openTree();
    // One of the engine's four upgrades is researched now.
    EXPECT_EQ(FXUI::getInstance()->require("mTechTrain_110100.mImgStatusUpgrades")->image(), "SpriteUIIndicatorYellow");
    play("tap mTechTrain_110100\nuntil mTechUpgrade_210101\nexpect mTechUpgrade_210101 text 7/7\n");
    EXPECT_FALSE(FXUI::getInstance()->require("mTechUpgrade_210101")->clickable());
    // The back key goes from the engine's page to the overview, and from there to the map.
    play("back\nuntil mTechTrain_110100\nexpect mBtScreenBack hidden\nback\nwait 300\n");
    EXPECT_FALSE(tree());
    EXPECT_FALSE(FXUI::getInstance()->searchElementByName("TutorialTechTree"));
}

TEST_P(TutorialResearch, AnUpgradeWithoutPointsSaysSoAndSpendsNothing) {
    openTree();
    // Before the lesson waits for it, the engine's page can be looked at, once the conductor has stepped aside.
    tutorial()->gameOverlay()->highlightLayer()->setVisible(false);
    play("tap mTechTrain_110100\nuntil mTechUpgrade_210101\n");
    account()->updateProfile(Value::record({{"research", -7}}));
    play("tap mTechUpgrade_210101\nwait 300\n");
    EXPECT_NE(popupText().find("no research points"), std::string::npos) << popupText();
    EXPECT_FALSE(account()->isTechResearched(FIRST_UPGRADE));
    EXPECT_EQ(machine()->currentStepNumber(), tutorialStep("RESEARCH_POINTS"));
}

TEST_P(TutorialResearch, UprightTheTreeEndsAtTheFootOfTheLastEngineThatItShowsWhole) {
    openTree();
    play("until-step RESEARCH_POINTS\nwait 1000\n");
    const Ref<FXElement> window = tree()->require("mMarkerTab");
    const std::optional<Rect>& clip = window->getClipRect();
    if (!GetParam()) {
        EXPECT_FALSE(clip);
        return;
    }
    ASSERT_TRUE(clip);
    const double foot = window->getAbsoluteBounds().y + clip->height;
    // The engines whole above it, and those that it hides; the lines that lead down to these end with it.
    double lastWhole = 0;
    bool hidden = false;
    const std::function<void(const FXElement&)> visit = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (!child->visible())
                continue;
            if (!child.as<FXButton>()) {
                visit(*child);
                continue;
            }
            const Rect bounds = child->getAbsoluteBounds();
            if (bounds.bottom() <= foot + 1)
                lastWhole = std::max(lastWhole, bounds.bottom());
            else
                hidden = hidden || bounds.y >= foot - 1;
        }
    };
    visit(*tree()->activeTechScreen());
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(foot, lastWhole, 1);
    play("lint\n");
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, TutorialResearch, testing::Bool());

TEST(TutorialResearchRules, TheOverviewOpensEveryEngineAndAnEnginesPageOnlyWhatTheAccountAllows) {
    const Ref<PropertyManagerDefault> properties = make<PropertyManagerDefault>();
    properties->init(Value::record({{"tutorial", true}}));
    const Ref<TutorialAccount> account = make<TutorialAccount>(*properties);
    account->updateProfile(Value::record({{"tech", TutorialAccount::FIRST_ENGINE}}));
    struct Case {
        int id;
        bool onOverview;
        bool open;
        int max;
    };
    const Case cases[] = {
        {110200, true, true, 10},        {110200, false, false, 10}, {FIRST_UPGRADE, true, true, 7},
        {FIRST_UPGRADE, false, true, 7}, {210102, true, false, 4},   {210102, false, false, 4},
        {210001, true, false, 15},
    };
    for (const Case& c : cases) {
        const TechState state = TutorialTechTree::techStateOf(*account, c.id, c.onOverview);
        EXPECT_EQ(state.allowed, c.open) << c.id << " " << c.onOverview;
        EXPECT_EQ(state.max, c.max) << c.id;
        EXPECT_EQ(state.invested, 0) << c.id;
    }
    // What a lesson researched is full, and the starting engine full at no cost.
    account->updateProfile(Value::record({{"tech", FIRST_UPGRADE}}));
    const TechState upgrade = TutorialTechTree::techStateOf(*account, FIRST_UPGRADE, false);
    EXPECT_TRUE(upgrade.researched);
    EXPECT_EQ(upgrade.invested, 7);
    EXPECT_STREQ(upgrade.indicator(), "Green");
    const TechState engine = TutorialTechTree::techStateOf(*account, TutorialAccount::FIRST_ENGINE, false);
    EXPECT_TRUE(engine.researched && engine.isFull() && engine.isLocked() == false);
    account->dispose();
    properties->dispose();
}
