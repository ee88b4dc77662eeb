/*
 * Drives the tutorial's step machine inside a running game and checks which step follows, what the
 * status bar, hint and arrow show, and what the local tracking record holds. The fixture plays a
 * guest to the first chapter dialog. Tests then skip to a step, report clicks straight to the
 * machine or play taps through the game, and let time pass before they read the overlay. The plain
 * tests near the end need no running game and feed tracking records, step rows and building rules
 * directly.
 */
#include "tutorial/TutorialCtrl.h"
#include "base/Json.h"
#include "platform/io/LocalStore.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/TutorialDialogs.h"
#include "tutorial/screens/dialogs/TutorialCampaigns.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Read from the store on each call, so a test sees what the latest step left there.
Value trackingRecord() {
    return LocalStore::open(LocalStore::LOCAL_DATA)->get(TutorialCore::TRACKING_RECORD);
}

/// A guest who skipped the registration, in the tutorial's first chapter dialog.
class TutorialRun : public RunningGameTest {
protected:
    // The script runs in the constructor, so the chapter dialog is up before a test body begins.
    // The orientation has to be passed on here because the base class takes it at construction.
    explicit TutorialRun(bool portrait = false) : RunningGameTest(drive::Start::FRESH, portrait) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
    }

    static Ref<TutorialCtrl> machine() { return TutorialCore::getInstance()->tutorialCtrl(); }
    static Ref<GameOverlayTutorial> hud() { return TutorialCore::getInstance()->gameOverlay(); }
    static int step() { return machine()->currentStepNumber(); }
    /// A control of that name, tapped wherever it may be.
    static void click(std::string_view name) { machine()->reportClick(*make<FXButton>(nullptr, name)); }
    /// Passes the steps before that one unseen, the first chapter dialog with them.
    static void skipTo(int id) {
        // The loop walks a copy of the list, so a child that leaves it on being disposed cannot
        // disturb the walk.
        const std::vector<Ref<FXElement>> children = FXUI::getInstance()->getChildren();
        for (const Ref<FXElement>& child : children) {
            if (child.as<TutorialCampaigns>())
                child->dispose();
        }
        // Compares numbers instead of counting calls, since one move may pass several steps. A
        // step already reached or passed leaves the machine as it is. The id must be one the
        // machine can arrive at, or the loop does not end.
        while (step() < id)
            machine()->nextStep(true);
    }
};

TEST_F(TutorialRun, StartsOnStepOneUnderTheFirstChapter) {
    EXPECT_EQ(step(), tutorialStep("CHOOSE_FIRST_CHAPTER"));
    const Value record = trackingRecord();
    EXPECT_EQ(record["id"].toString(), "1");
    EXPECT_EQ(record["button"].toString(), "mBtnCampaign01");
    EXPECT_FALSE(record["finished"].toBool());
    EXPECT_TRUE(record["os"].toString().starts_with("AND"));

    int dialogs = 0;
    // Counting, rather than stopping at the first find, also catches a dialog that was opened
    // twice.
    for (const Ref<FXElement>& child : FXUI::getInstance()->getChildren())
        dialogs += child.as<TutorialCampaigns>() ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    // The start record closes the bars' buttons; the hint lies over every screen.
    EXPECT_FALSE(hud()->searchButtonByName("mBtTrainList")->enabled());
    // The tutorial's player has no avatar to show.
    EXPECT_FALSE(hud()->require("mStatusBar")->require("mBtAvatar")->visible());
    EXPECT_EQ(FXUI::getInstance()->getChildren().back(), hud()->tutorialHint());
}

TEST_F(TutorialRun, OnlyTheAwaitedNameMovesOnWhereverTheControlSits) {
    click("mBtClose");
    // This is the name that the next step, WELCOME, waits for; it must not count a step early.
    click("mBtTutorialBubble");
    EXPECT_EQ(step(), tutorialStep("CHOOSE_FIRST_CHAPTER"));
    click("mBtnCampaign01");
    EXPECT_EQ(step(), tutorialStep("WELCOME"));
    EXPECT_EQ(trackingRecord()["id"].toString(), std::to_string(tutorialStep("WELCOME")));
    // The welcome is a full-screen hint that a tap anywhere ends.
    EXPECT_TRUE(hud()->highlightLayer()->visible());
}

TEST_F(TutorialRun, AStepsRewardReachesTheStatusBarAsTheStepIsLeft) {
    const Ref<FXElement> money = hud()->getTopStatusBar()->require("mGroup01.mBtMoney");
    EXPECT_EQ(money->require("mTextMoney")->text(), "0");
    click("mBtnCampaign01");
    click("mBtTutorialBubble");
    EXPECT_EQ(step(), tutorialStep("INPUT_UNLOCKED"));
    EXPECT_EQ(money->require("mTextMoney")->text(), "30,000") << "as the game writes its money";
    // The bar runs in percent: 30,000 is 15 percent of 200,000, the money limit of the start
    // reward.
    EXPECT_DOUBLE_EQ(money->require<FXProgressBar>("mBarMoney")->progress(), 15);
}

TEST_F(TutorialRun, ClearingTheBoardsRoutePassesTheStepsBetween) {
    skipTo(TutorialStepIds::CLEAR_BOARDS_ROUTE);
    click("mBtClear");
    // One tap carries the machine over several steps, and the record must name the step it arrives
    // at, not one it passed.
    EXPECT_EQ(step(), tutorialStep("FIRST_STOP_HINT"));
    EXPECT_EQ(trackingRecord()["id"].toString(), std::to_string(tutorialStep("FIRST_STOP_HINT")));
}

TEST_F(TutorialRun, ClearingOnTheWayMovesOnOnce) {
    // The tap leads to a fixed step, not a fixed number of steps onward: from here it ends where
    // it does from CLEAR_BOARDS_ROUTE.
    skipTo(TutorialStepIds::CLEAR_AGAIN);
    click("mBtClear");
    EXPECT_EQ(step(), tutorialStep("FIRST_STOP_HINT"));
}

TEST_F(TutorialRun, TheEndOfTheCompetitionsAnnouncementCountsAgainstTheStepItReaches) {
    skipTo(TutorialStepIds::COMPETITION_OVER);
    click("mBtContainerCompetition");
    EXPECT_EQ(step(), tutorialStep("COAL_CHALLENGE"));
    EXPECT_EQ(trackingRecord()["id"].toString(), std::to_string(tutorialStep("COAL_CHALLENGE")));
}

TEST_F(TutorialRun, EachChallengesIntroductionShowsWhatWinningItBrings) {
    skipTo(tutorialStep("LEVEL_UP_INTRO"));
    // With position 0, rfind can match only at the front, so a result of 0 means that the ID
    // starts with this prefix. ASSERT ends the test before a reward text is asked of a step that
    // is no introduction.
    ASSERT_EQ(machine()->currentStep()->screenID().rfind("SCREEN_TYPE_TUT_CHALLENGE_INTRO", 0), 0u);
    EXPECT_EQ(TutorialChallengeIntro::rewardText(*machine(), *machine()->currentStep()), "$150,000");
    skipTo(tutorialStep("COAL_RACE_INTRO"));
    ASSERT_EQ(machine()->currentStep()->screenID().rfind("SCREEN_TYPE_TUT_CHALLENGE_INTRO", 0), 0u);
    // Money alone reads as one amount; with prestige beside it the two are joined by a plus.
    EXPECT_EQ(TutorialChallengeIntro::rewardText(*machine(), *machine()->currentStep()), "$50,000 + 100 prestige");
}

TEST_F(TutorialRun, TheLandscapeBarNamesTheChapterWhereTheGameNamesThePlayer) {
    // The text is looked up anew on each call, so the same two names can be read before and after
    // the chapter changes.
    const auto shown = [](const char* line) { return hud()->require("mStatusBar")->require(line)->text(); };
    EXPECT_EQ(shown("mTextPlayerName"), "Chapter 1");
    EXPECT_EQ(shown("mTextServer"), "Your first railway");
    skipTo(TutorialStepIds::RESEARCH_REVEALED);
    EXPECT_EQ(shown("mTextPlayerName"), "Chapter 2");
    EXPECT_EQ(shown("mTextServer"), "A growing network");
}

TEST_F(TutorialRun, PastTheLastStepThePlayerStays) {
    // Both ways onward are tried at the last step, a tap on a button and a direct call of
    // nextStep; neither may change the step number.
    skipTo(TutorialStepIds::LAST);
    click("mBtOK");
    machine()->nextStep();
    EXPECT_EQ(step(), TutorialStepIds::LAST);
}

TEST_F(TutorialRun, AJourneyWaitsForAStepByItsNameAndNeverByItsId) {
    play("until-step CHOOSE_FIRST_CHAPTER\n");
    // The tracking record shows "1" as the ID of this very step, and still the script must refuse
    // it. Only a part of the message is matched, so the words around it may change.
    EXPECT_THAT([&] { play("until-step 1\n"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no tutorial step is named 1")));
}

TEST_F(TutorialRun, OnlyTheCurrentArrowsTargetTakesTheArrowAlong) {
    const Ref<FXElement> earlier = make<FXElement>();
    const Ref<FXElement> current = make<FXElement>();
    for (const Ref<FXElement>& target : {earlier, current}) {
        target->setWidth(200);
        target->setHeight(100);
        hud()->viewpoint()->addChild(target);
    }
    // The earlier target stays at y 0, where an arrow finds no room above it, while 600 leaves
    // room over this one.
    current->setY(600);
    hud()->setHighlightArrow(earlier);
    driver.wait(100);
    // Near the top the arrow hangs below its target, pointing up.
    ASSERT_TRUE(hud()->highlightArrow());
    EXPECT_LT(hud()->highlightArrow()->scaleY(), 0);

    hud()->setHighlightArrow(current);
    driver.wait(100);
    // A positive scale means that the arrow is not flipped, so it stands above its target again.
    EXPECT_GT(hud()->highlightArrow()->scaleY(), 0);
    // The arrow has moved on by now, so the end of its former target must not remove it.
    earlier->dispose();
    driver.wait(100);
    EXPECT_TRUE(hud()->highlightArrow());
    current->dispose();
    driver.wait(100);
    // So soon after the disposal only the lost target is ruled out; whether another has been found
    // is checked after a further wait.
    EXPECT_NE(hud()->arrowTargetElement(), current);
    // The step's own control takes the arrow again.
    driver.wait(300);
    ASSERT_TRUE(hud()->arrowTargetElement());
    EXPECT_EQ(hud()->arrowTargetElement()->name(), "mBtnCampaign01");
}

/// Every step that waits for the player to tap something other than the conductor's words tells the arrow what to
/// look for and has words of its own to say what to do, in the player's language.
TEST_F(TutorialRun, EveryActionStepHasAnArrowTargetAndAnInstruction) {
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    int actions = 0;
    for (const Ref<TutorialStep>& step : machine()->steps()) {
        // Names the step in each failure message, as the same expectations run for many steps.
        SCOPED_TRACE(step->id());
        // Such a step is ended by its challenge and not by a tap, so it needs no arrow.
        const bool endsByItself = step->resolveButtonType() == TutorialProperties::CHALLENGE_TYPE;
        // A step that waits for the conductor's bubble but highlights something else as well still
        // counts as an action.
        const bool endsOnHisWords = step->resolveButtonName() == "mBtTutorialBubble" && step->highlightOther().empty();
        // Step 0 is the start record, which the player does not act on.
        if (step->number() == 0 || endsByItself || endsOnHisWords)
            continue;
        ++actions;
        const GameOverlayTutorial::ArrowGoal goal = GameOverlayTutorial::arrowGoal(*step);
        EXPECT_FALSE(goal.isEmpty());
        // Only a goal on the map has a place; it must name an object that the tutorial's region
        // really holds.
        if (!goal.place.empty()) {
            EXPECT_TRUE(map->tutorialObject(goal.place)) << goal.place;
        }
        EXPECT_FALSE(step->bubbleText().empty());
        // A text equal to its own ID means that no translation was found for it.
        EXPECT_NE(step->bubbleText(), step->textId()) << "untranslated";
    }
    // Guards the filter above: if it passed over too many steps, the loop would succeed without
    // having checked much.
    EXPECT_GT(actions, 80);
}

TEST_F(TutorialRun, TheWordsOfAStepStayBesideTheConductorWhileItWaitsClearOfWhatThePlayerTaps) {
    skipTo(tutorialStep("TRAINS_INTRO"));
    // The last move is made without the skip flag, so that the step begins as it does for a player
    // instead of being passed unseen.
    machine()->nextStep();
    ASSERT_EQ(step(), TutorialStepIds::FIRST_FREE_MAP);
    driver.wait(300);
    const Ref<TutorialHint> hint = hud()->tutorialHint();
    const Ref<FXElement> bubble = hint->require("mGroupStandard.mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    EXPECT_EQ(bubble->require<FXText>("mTextDialog")->text(), machine()->currentStep()->bubbleText());

    // A dialog that sends him off speaks for him.
    hint->hideConductor();
    driver.wait(100);
    EXPECT_FALSE(bubble->getAbsoluteVisibility());
    hint->showConductor();
    driver.wait(300);
    EXPECT_TRUE(bubble->getAbsoluteVisibility());

    // Where they would hide a control, the words rise over his head, and where they would there too, wait for it
    // to go.
    const Rect shown = bubble->getAbsoluteBounds();
    // Places a tappable control over an area given in absolute pixels. Positions are set in
    // interface units, hence the division: at a scale of 2, x 300 becomes 150. Child index 0 puts
    // the control beneath everything else, so the words can cover it.
    const auto controlAt = [](const Rect& area) {
        const Ref<FXButton> control = make<FXButton>(nullptr, "mBtUnder");
        control->setX(area.x / FXUI::getInstance()->scaleX());
        control->setY(area.y / FXUI::getInstance()->scaleY());
        control->setWidth(area.width / FXUI::getInstance()->scaleX());
        control->setHeight(area.height / FXUI::getInstance()->scaleY());
        control->setClickable(true);
        FXUI::getInstance()->addChildAt(control, 0);
        return control;
    };
    // Lies under the left 100 pixels of the words at their full height, so they have to move up to
    // clear it.
    const Ref<FXButton> under = controlAt({shown.x, shown.y, 100, shown.height});
    driver.wait(300);
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    // Layout rounds to whole pixels: the two may share an edge.
    EXPECT_LE(bubble->getAbsoluteBounds().bottom(), under->getAbsoluteBounds().y + 2);
    // Reaches from the top of the screen to the lower edge of the words' first place, so no height
    // above is free and they have to hide.
    const Ref<FXButton> column = controlAt({shown.x, 0, 100, shown.bottom()});
    driver.wait(300);
    EXPECT_FALSE(bubble->getAbsoluteVisibility());
    under->dispose();
    column->dispose();
    driver.wait(300);
    EXPECT_TRUE(bubble->getAbsoluteVisibility());
    // With both controls gone, the words return to exactly the height they had at first.
    EXPECT_EQ(bubble->getAbsoluteBounds().y, shown.y);

    // Tapped away, they stay away for the step.
    play("tap mBtTutorialBubble\nwait 300\n");
    EXPECT_FALSE(bubble->getAbsoluteVisibility());
    // The step waits for another control, so tapping the words only hides them and does not move
    // on.
    EXPECT_EQ(step(), TutorialStepIds::FIRST_FREE_MAP);
}

TEST_F(TutorialRun, AScheduleStepMovesOnOnlyAtTheStopItTeaches) {
    skipTo(tutorialStep("STOP_LOGGING_CAMP"));
    const Ref<RegionTutorial> map = TutorialCore::getInstance()->regionTutorial();
    // The markers all share one button name, so the machine can tell the stops apart only by the
    // map object under "mo" in the button's data.
    const auto tapMarkerAt = [&](const char* place) {
        const Ref<FXButton> marker = make<FXButton>(nullptr, "tGroupStationUnselected");
        marker->setData(Value::record({{"mo", Value(map->tutorialObject(place))}}));
        machine()->reportClick(*marker);
    };
    // The wrong stops come first, while the step is still waiting; after the right one the machine
    // would already have moved on.
    tapMarkerAt(TutorialProperties::MAPOBJECT_CITY);
    tapMarkerAt(TutorialProperties::MAPOBJECT_GRAIN);
    EXPECT_EQ(step(), tutorialStep("STOP_LOGGING_CAMP"));
    tapMarkerAt(TutorialProperties::MAPOBJECT_WOOD);
    EXPECT_EQ(step(), tutorialStep("WOOD_LOADS"));
}

TEST_F(TutorialRun, AStepPointsAtAControlThatShowsOnlyAfterItBegan) {
    skipTo(tutorialStep("TRAINS_INTRO"));
    machine()->nextStep();
    ASSERT_EQ(step(), TutorialStepIds::FIRST_FREE_MAP);
    driver.wait(300);
    // A control that a screen brings along later.
    const Ref<FXButton> later = make<FXButton>(nullptr, "mBtTrainList");
    // Hiding the bar's own button makes the arrow look for another control of that name.
    hud()->searchButtonByName("mBtTrainList")->setVisible(false);
    driver.wait(300);
    later->setWidth(200);
    later->setHeight(100);
    later->setY(500);
    // The step is not started again here, so the arrow finds this control only if its target is
    // searched for repeatedly while the step runs.
    hud()->viewpoint()->addChild(later);
    driver.wait(300);
    EXPECT_EQ(hud()->arrowTargetElement(), later);
}

/// The guest's question over the chapters is the last the tutorial asks; nothing of it is pointed at beneath.
TEST_F(TutorialRun, TheArrowGoesOnceThePlayerLeavesTheTutorial) {
    // The arrow needs time to appear. Without the assertion after the wait, its absence at the end
    // would prove nothing.
    driver.wait(1000);
    ASSERT_TRUE(hud()->arrowTargetElement());
    // The closing wait gives the arrow time to come back, as it does within a few hundred
    // milliseconds when it merely loses its target.
    play("tap mBtnSkip\ntap mBtConfirm\nuntil StartFlowInstantAccountPopUp\nwait 1000\n");
    EXPECT_FALSE(hud()->highlightArrow());
}

TEST_F(TutorialRun, TheArrowStandsOverTheButtonThatTheStepWaitsFor) {
    skipTo(tutorialStep("TRAINS_INTRO"));
    machine()->nextStep();
    ASSERT_EQ(step(), TutorialStepIds::FIRST_FREE_MAP);
    driver.wait(300);
    const Ref<FXElement> arrow = hud()->highlightArrow();
    ASSERT_TRUE(arrow);
    const Rect button = hud()->searchButtonByName("mBtTrainList")->getAbsoluteBounds();
    const Rect shown = arrow->getAbsoluteBounds();
    // Its tip on the button, from above or, where the conductor's words leave no room there, from within it,
    // wherever it bobs to.
    const double reach = 50 * FXUI::getInstance()->getAbsoluteScaleX() + 1;
    // The arrow's bounds are widened by 50 interface units, for its bobbing, and one pixel for
    // rounding: at a scale of 2 that makes 101 pixels on each side.
    EXPECT_TRUE(shown.inflated(reach, reach).intersects(button));
    // The widened bounds would also accept an arrow beside the button, so its middle must lie
    // within the button's width.
    EXPECT_GE(shown.center().x, button.x);
    EXPECT_LE(shown.center().x, button.right());
    const Ref<FXElement> bubble = hud()->tutorialHint()->getElementByName("mGroupStandard.mBtTutorialBubble");
    ASSERT_TRUE(bubble && bubble->visible());
    // Taking a pixel off each side of the overlap lets the two share an edge: a strip two pixels
    // wide shrinks to nothing.
    for (const Rect& part : hud()->arrowCover())
        EXPECT_TRUE(part.intersection(bubble->getAbsoluteBounds()).inflated(-1, -1).isEmpty());
    saveShot("tutorial-arrow");
    click("mBtTrainList");
    EXPECT_EQ(step(), tutorialStep("FREE_SLOT_HINT"));
}

// The orientation is fixed when the fixture is built, so upright tests need a fixture of their
// own.
class TutorialRunUpright : public TutorialRun {
protected:
    TutorialRunUpright() : TutorialRun(true) {}
};

/// Upright he stands above the tab bar; an arrow at its first tab would lie on his face, so he stands on it.
TEST_F(TutorialRunUpright, TheConductorStandsAboveAnArrowAtHisFeet) {
    skipTo(tutorialStep("TRAINS_INTRO"));
    machine()->nextStep();
    ASSERT_EQ(step(), TutorialStepIds::FIRST_FREE_MAP);
    driver.wait(500);
    const std::vector<Rect> arrow = hud()->arrowCover();
    ASSERT_FALSE(arrow.empty());
    const Ref<FXElement> conductor = hud()->tutorialHint()->require("mBtTutorial");
    const Rect figure = conductor->getAbsoluteBounds();
    // Heights grow downwards, so his lower edge may not lie below the top of a part of the arrow;
    // one pixel is left for rounding.
    for (const Rect& part : arrow)
        EXPECT_LE(figure.bottom(), part.y + 1);
    // Moving him up over the arrow must not push his head out of the screen.
    EXPECT_GT(figure.y, 0);
}

TEST_F(TutorialRun, TheBackKeyOnATextDialogCountsAsItsButtonAndLeavesItOpen) {
    const auto dialog = make<TutorialSteps>("IDS_TUTORIAL_289b");
    hud()->addScreen(dialog);
    play("until TutorialSteps\nback\n");
    // This step waits for another button, so the key changes nothing here.
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(step(), tutorialStep("CHOOSE_FIRST_CHAPTER"));
    // Here the step does wait for the dialog's button, so the same key moves on.
    skipTo(tutorialStep("CHAPTER_TWO_DONE"));
    hud()->addScreen(make<TutorialSteps>("IDS_TUTORIAL_289b"));
    play("until TutorialSteps\nback\n");
    EXPECT_EQ(step(), TutorialStepIds::LAST);
}

TEST_F(TutorialRun, TheChapterDialogStaysForAPlayerWhoGoesOn) {
    // Both ways out, the back key and the close button, ask first, and cancelling the question
    // must lead back to the dialog each time.
    play("back\nuntil Popup\ntap mBtCancel\ntap TutorialCampaigns.mBtClose\nuntil Popup\ntap mBtCancel\n");
    EXPECT_EQ(step(), tutorialStep("CHOOSE_FIRST_CHAPTER"));
    // A played tap needs the control on the screen, so it shows that the dialog is still usable;
    // click would reach the machine without it.
    play("tap mBtnCampaign01\n");
    EXPECT_EQ(step(), tutorialStep("WELCOME"));
}

TEST(TutorialTracking, OnlyACloseAtTheLastStepCountsAsFinished) {
    for (const auto& [id, finished] : std::vector<std::pair<const char*, bool>>{{"190", true}, {"189", false}}) {
        // The record is written straight into the store with finished set to false, so the result
        // depends on the ID alone: 190 turns it to true, 189 leaves it.
        LocalStore::open(LocalStore::LOCAL_DATA)
            ->set(TutorialCore::TRACKING_RECORD, Value::record({{"id", id}, {"finished", false}}));
        TutorialCore::evaluateTrackingObject();
        EXPECT_EQ(trackingRecord()["finished"].toBool(), finished) << id;
    }
}

TEST(TutorialStepRecord, ReadsItsRow) {
    const auto row = [](const char* json) { return parseJson(json).value(); };
    // An empty nextStep means the following number, so 7 leads to 8. Of the button entry the first
    // two parts count, and what follows the second colon is dropped.
    const auto next = make<TutorialStep>("7", row(R"({"button": "Button:mBtOK:extra", "nextStep": ""})"));
    EXPECT_EQ(next->nextStep(), "8");
    EXPECT_EQ(next->resolveButtonType(), "BUTTON_TYPE");
    EXPECT_EQ(next->resolveButtonName(), "mBtOK");
    EXPECT_EQ(next->getReward("money"), 0);

    // A given nextStep wins over the following number, even when it leads back from 40 to 20.
    // Rewards may be negative.
    const auto jump = make<TutorialStep>(
        "40",
        row(R"({"button": "MapObject:abc", "nextStep": "20", "centerMapObject": "WOOD", "reward": {"money": -5}})"));
    EXPECT_EQ(jump->nextStep(), "20");
    EXPECT_EQ(jump->resolveButtonType(), "MAPOBJECT_TYPE");
    EXPECT_EQ(jump->centerMapObject(), "e4742dcb-7e47-422d-bbac-c4d61637aad3");
    EXPECT_EQ(jump->getReward("money"), -5);

    for (const char* centre : {"PLANKS", "city"}) {
        // The doubled braces are for fmt, which turns each pair into a single one of the JSON
        // text.
        const std::string json = fmt::format(R"({{"button": "X:y", "centerMapObject": "{}"}})", centre);
        // A name with no map object behind it gives an empty ID instead of an error.
        EXPECT_EQ(make<TutorialStep>("1", row(json.c_str()))->centerMapObject(), "") << centre;
    }
    // Without a colon the entry has neither a known type nor a name, and both come back empty.
    const auto unknown = make<TutorialStep>("0", row(R"({"button": "Start"})"));
    EXPECT_EQ(unknown->resolveButtonType(), "");
    EXPECT_EQ(unknown->resolveButtonName(), "");
}

} // namespace

namespace {

TEST(TutorialStationRules, OnlyTheAwaitedBuildingOpensItsDetails) {
    // One tapped building, the name the current step waits for, and whether its details may open.
    struct Case {
        int building;
        const char* awaited;
        bool opens;
    };
    // A building opens when the awaited name is its own number as text, as with 0 and "0".
    // Buildings 3 and 10 stay shut even then.
    for (const auto& [building, awaited, opens] : std::vector<Case>{{0, "0", true},
                                                                    {0, "mBtTutorialBubble", false},
                                                                    {0, "2", false},
                                                                    {2, "2", true},
                                                                    {2, "mBtClose", false},
                                                                    {10, "10", false},
                                                                    {3, "3", false}})
        EXPECT_EQ(TutorialRules::opensBuildingDetails(building, awaited), opens) << building << " " << awaited;
}

TEST(TutorialStationRules, ABuildingsLabelGoesByTheStationsSlots) {
    // The label's number cannot be worked out from the building's: 0 belongs to 03, but 2 to 02
    // and 10 to 12.
    for (const auto& [building, container] : std::vector<std::pair<int, const char*>>{
             {0, "mBuilding03"}, {2, "mBuilding02"}, {10, "mBuilding12"}, {1, "mBuilding08"}})
        EXPECT_EQ(TutorialRules::buildingContainerName(building), container) << building;
}

} // namespace
