/*
 * Checks the train's details with their upgrades page and the schedule editor, at chosen steps of
 * the lessons. A test usually passes over the earlier lessons with skipTo(), adds the details to
 * the HUD with open(), goes on by scripted taps, and then reads the result from the account, the
 * train or the current step. The step number is shared by all of these and skipTo() only moves it
 * forward, so a test has to visit its steps in rising order. The editor lies over hidden details
 * and is reached through their schedule page, so they have to be open first. A second fixture runs
 * the same helpers in portrait, where the conductor must not cover the screens.
 */
#include "tutorial/screens/train/TutorialTrainDetails.h"

#include "enums/vestrel/ResourceIDs.h"
#include "region/trains/TrainProperties.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/mapObjects/TutorialTrainProperties.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/train/TutorialTabTrainDetails.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/train/TutorialTabTrainUpgrades.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gtest/gtest.h>

namespace {

/// A guest in the tutorial with the first train bought, who opens its details at a step of the lessons.
class TutorialTrainScreens : public RunningGameTest {
protected:
    // TEST_F builds its fixture without arguments, so landscape is the default and the upright
    // fixture passes true.
    explicit TutorialTrainScreens(bool portrait = false) : RunningGameTest(drive::Start::FRESH, portrait) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialAccount> account() { return tutorial()->tutorialAccount(); }
    static Ref<TutorialTrain> train(const std::string& id = TutorialTrainDetails::FIRST_TRAIN) {
        return account()->trains().at(id).as<TutorialTrain>();
    }
    static Ref<FXElement> find(std::string_view name) { return FXUI::getInstance()->searchElementByName(name); }
    static Ref<TutorialTrainDetails> details() { return find("TutorialTrainDetails").as<TutorialTrainDetails>(); }
    static Ref<TutorialTabTrainScheduleDialog> editor() {
        return find("TutorialTabTrainScheduleDialog").as<TutorialTabTrainScheduleDialog>();
    }
    static int step() { return tutorial()->tutorialCtrl()->currentStepNumber(); }

    /// Passes the steps before it unseen, with their rewards, and shows that one.
    void skipTo(int target) {
        // A step already reached or passed leaves the loop at once; the screen below is refreshed
        // all the same.
        while (step() < target)
            tutorial()->tutorialCtrl()->nextStep(true);
        // The loop moves the lessons on, and this one call then shows the step that they stopped
        // at.
        tutorial()->gameOverlay()->updateTutorialScreen(*tutorial()->tutorialCtrl()->currentStep());
        play("wait 300\n");
    }
    void open(const std::string& trainID = TutorialTrainDetails::FIRST_TRAIN) {
        // The details are added directly instead of through the train list, so a test can open
        // them at a step whose lesson is about something else.
        tutorial()->gameOverlay()->addScreen(make<TutorialTrainDetails>(0, trainID));
        play("until TutorialTabTrainDetails\nwait 300\n");
    }
    // The waggons put into the account here serve the wood stops. Grain needs others, and without
    // them the editor asks to buy some, as a portrait test below shows.
    void openEditor() {
        // Bought in the depot by then.
        account()->updateProfile(Value::record({{"waggon", Value::record({{"4", 2}})}}));
        play("tap mBtSchedule\nuntil mBtChange\ntap mBtChange\nuntil TutorialTabTrainScheduleDialog\nwait 300\n");
    }
    /// As the map's icon layer hands a tap on a marker to the editor.
    void tapSelector(std::string_view placeID, int good) {
        // A marker is known by its place and its good together, since the city takes both wood and
        // grain.
        const Ref<MapObject> place = tutorial()->regionTutorial()->tutorialObject(placeID);
        for (const Ref<FXElement>& selector : editor()->selectors()) {
            if (selector->data()["mo"].as<MapObject>() == place && selector->data()["resource"].toInt() == good) {
                // The click is sent to the marker itself, so it need not be in view or free of
                // other elements.
                selector->dispatchEvent(TutorialProperties::BUTTON_CLICKED, Value::record({{"button", selector}}));
                play("wait 300\n");
                // A tap can change the set of markers, so the search must not go on after it.
                return;
            }
        }
        // FAIL() leaves this helper only; the test that called it runs on, already marked as
        // failed.
        FAIL() << "no marker for good " << good << " at " << placeID;
    }
};

/// The same on a phone held upright, where the editor's bar covers the HUD.
class TutorialTrainScreensUpright : public TutorialTrainScreens {
protected:
    TutorialTrainScreensUpright() : TutorialTrainScreens(true) {}
};

} // namespace

TEST_F(TutorialTrainScreens, TheDetailsShowTheEngineAndUnlockThePagesByTheLessons) {
    skipTo(tutorialStep("DEPOT"));
    open();
    play("expect mNavigationBar text Kettle\n");
    play(
        "expect mBtPrevious disabled\nexpect mBtNext disabled\nexpect mBtCalculator disabled\n"
        "expect mBtSchedule disabled\nexpect mBtUpgrades disabled\nexpect mBtSell disabled\nexpect mBtService enabled\n"
        "expect mTextPower text ^2 wagons\nexpect mTextMaxSpeed text 50 km/h\nexpect mTextPrice text 6,600\n");
    // The HUD keeps its own reference to the open details. It has to be the screen found by name,
    // and it has to be empty again once that screen is disposed.
    EXPECT_EQ(tutorial()->gameOverlay()->trainDetails(), details());
    details()->dispose();
    play("wait 300\n");
    EXPECT_FALSE(tutorial()->gameOverlay()->trainDetails());
}

TEST_F(TutorialTrainScreens, OpeningTheDetailsAnswersTheSleepingTrainsStep) {
    skipTo(TutorialStepIds::FIRST_SCHEDULE);
    // Opening the details is itself the answer to the lesson: the step moves on without a tap.
    open();
    EXPECT_EQ(step(), tutorialStep("TRAIN_DETAILS_INTRO"));
    play("expect mBtSchedule enabled\nexpect mBtUpgrades disabled\n");
}

TEST_F(TutorialTrainScreens, AServiceIsFreeAndCostsWhatTheConditionLacks) {
    EXPECT_EQ(TutorialTabTrainDetails::serviceCost(100), 0);
    // Ten points of condition are missing at 90, so a point costs 150; at 89 the next test reads
    // 11 * 150 = 1,650.
    EXPECT_EQ(TutorialTabTrainDetails::serviceCost(90), 1500);
    skipTo(tutorialStep("DEPOT"));
    train()->trainProperties()->setReliability(90);
    open();
    const int money = account()->money();
    play("expect mBtService text Service: .1,500\ntap mBtService\nuntil mBtConfirm\ntap mBtConfirm\nwait 300\n");
    EXPECT_EQ(train()->trainProperties()->reliability(), 100);
    // The price is shown on the button, yet confirming takes nothing from the account.
    EXPECT_EQ(account()->money(), money);
    EXPECT_DOUBLE_EQ(find("mBarCondition")->progress(), 100);
}

TEST_F(TutorialTrainScreens, TheServicesPriceFollowsTheWearItsConfirmationSaysItIsFreeAndANewTrainIsOfferedNone) {
    skipTo(tutorialStep("DEPOT"));
    train()->trainProperties()->setReliability(90);
    open();
    play("expect mBtService text Service: .1,500\n");
    // Worn further while the page is open: the button and its question name one price.
    train()->trainProperties()->setReliability(89);
    // The anchors in ^Service$ make sure that no price is left on the button once the condition is
    // full.
    play("expect mBtService text Service: .1,650\ntap mBtService\nuntil mBtConfirm\n"
         "expect Popup text free.*1,650\ntap mBtConfirm\nwait 300\nexpect mBtService text ^Service$\n");
}

TEST_F(TutorialTrainScreens, ALessonOnTheFirstTrainWaitsForThatTrainWhicheverRowIsOpened) {
    skipTo(TutorialStepIds::FIRST_UPGRADES);
    // The lesson can be kept waiting only if there is a second train to open in place of the
    // first.
    ASSERT_EQ(account()->numTrains(), 2);
    play("tap mBtTrainList\nuntil TutorialVehicles\nwait 500\ntap tUIContainerTrainModified#3\n"
         "until TutorialTrainDetails\nwait 300\n");
    ASSERT_TRUE(details());
    EXPECT_EQ(details()->trainID(), TutorialTrainDetails::SECOND_TRAIN);
    // The second train's details are open, but the lesson is about the first, so the step has not
    // moved.
    EXPECT_EQ(step(), TutorialStepIds::FIRST_UPGRADES);
    // Turned to the first train, the details answer the lesson.
    play("tap mBtNext\nwait 300\n");
    EXPECT_EQ(details()->trainID(), TutorialTrainDetails::FIRST_TRAIN);
    EXPECT_EQ(step(), tutorialStep("OPEN_UPGRADES"));
}

TEST_F(TutorialTrainScreens, TheStepButtonsSwapTheTwoTrainsOnEveryPage) {
    // The first two ids swap, and an id that is neither of them comes back unchanged, as train7
    // does. With two trains, next and previous therefore lead to the same one.
    EXPECT_EQ(TutorialTrainDetails::otherTrain("train1"), "train2");
    EXPECT_EQ(TutorialTrainDetails::otherTrain("train2"), "train1");
    EXPECT_EQ(TutorialTrainDetails::otherTrain("train7"), "train7");
    skipTo(tutorialStep("TICK_BOILER"));
    // The second train is given a pull of 3 so that the power line tells the trains apart: 3
    // wagons for it, 2 for the first.
    train("train2")->mCanPull = 3;
    open();
    play("expect mBtNext enabled\ntap mBtNext\nwait 300\nexpect mTextPower text ^3 wagons\n"
         "tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\n");
    // The train chosen on the details page is still the chosen one after the change to the
    // upgrades page.
    EXPECT_EQ(details()->trainID(), "train2");
    play("tap mBtPrevious\nwait 300\ntap mBtDetails\nwait 300\nexpect mTextPower text ^2 wagons\n");
}

TEST_F(TutorialTrainScreens, UpgradesArePaidOnceAndEachLetsTheTrainPullAWaggonMore) {
    skipTo(tutorialStep("TICK_BOILER"));
    account()->unlockTech(210101);
    account()->unlockTech(210104);
    // The second argument names the upgrades already in the train, here one of them, which gives
    // the single built-in row counted below. The researched rows come first in the list.
    const std::vector<UpgradeEntry> rows = TutorialTabTrainUpgrades::upgradesOf(110100, {{210104, true}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].isResearched && rows[1].isResearched);
    EXPECT_FALSE(rows[2].isResearched || rows[3].isResearched);
    EXPECT_TRUE(std::ranges::count(rows, true, &UpgradeEntry::buildIn) == 1);

    // updateProfile() adds to the money it finds, so the difference is passed: 30,000 would need
    // -18,000 to end at 12,000. The boiler's 10,000 then leaves the 2,000 checked below.
    account()->updateProfile(Value::record({{"money", 12000 - account()->money()}}));
    open();
    // Nothing ticked has no price: the button asks for a choice, as the game's does.
    play("tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\nexpect mBtClose disabled\nexpect mBtDonate disabled\n"
         "expect mBtDonate text ^Please choose$\n");
    const Ref<TutorialTabTrainUpgrades> tab = details()->tabUpgrade();
    ASSERT_TRUE(tab->highlightContainer());
    EXPECT_EQ(tab->highlightContainer().as<TrainUpgradeContainer>()->getID(), rows[1].techID) << "the last researched";
    // The lesson that asks for a tick waits for one, and points at the row once the page has it.
    EXPECT_EQ(step(), tutorialStep("TICK_BOILER"));
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    const Rect row = tab->highlightContainer()->getAbsoluteBounds();
    // Beside the panel's row, or above or below it where it may not lie beside.
    if (const std::optional<Rect> beside = tutorial()->gameOverlay()->arrowBesideBox()) {
        // The box for the arrow begins at the row's right edge and is level with its middle, give
        // or take a pixel or two.
        EXPECT_NEAR(beside->x, row.right(), 1);
        EXPECT_NEAR(beside->center().y, row.center().y, 2);
    } else {
        // The arrow may stand above or below the row here, so only its place across the screen is
        // checked.
        EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, row.center().x, 2);
    }
    // The tick does three things at once: it enables the button, puts the price on it and moves
    // the lesson on to the fitting.
    play("tap mCheckUpgrade\nwait 200\nexpect mBtDonate enabled\nexpect mBtDonate text 10,000\n");
    EXPECT_EQ(step(), tutorialStep("FIT_BOILER"));
    play("tap mBtDonate\nwait 300\n");
    EXPECT_EQ(account()->money(), 2000);
    // The train could pull two waggons before, and the upgrade adds one.
    EXPECT_EQ(train()->mCanPull, 3);
    EXPECT_TRUE(train()->upgrades().contains(210101));
    // The purchase clears the choice, so the same upgrade cannot be paid for again.
    EXPECT_EQ(tab->price(), 0);

    // The back key keeps the details while their close button is locked, until a lesson asks to close them.
    play("back\nwait 300\n");
    EXPECT_TRUE(details());
    // The lesson after the second train's schedule.
    skipTo(tutorialStep("CLOSE_COAL_TRAIN"));
    play("wait 100\nexpect mBtClose enabled\ntap mBtClose\nwait 300\n");
    EXPECT_FALSE(details());
}

TEST_F(TutorialTrainScreens, WithEveryUpgradeInTheButtonSaysSo) {
    skipTo(tutorialStep("TICK_BOILER"));
    // With an empty second argument upgradesOf() still gives the rows for this kind of train, and
    // fitting each of them leaves nothing to buy.
    for (const UpgradeEntry& entry : TutorialTabTrainUpgrades::upgradesOf(110100, {}))
        train()->addUpgrade(entry.techID);
    open();
    play("tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\nexpect mBtDonate disabled\n"
         "expect mBtDonate text ^All installed$\n");
}

TEST_F(TutorialTrainScreens, ATotalAsHighAsTheMoneyCannotBeBought) {
    skipTo(tutorialStep("TICK_BOILER"));
    account()->unlockTech(210101);
    // The money is set to exactly the price of 10,000. The button stays disabled, so the account
    // has to hold more than the total; 12,000 was enough in the test above.
    account()->updateProfile(Value::record({{"money", 10000 - account()->money()}}));
    open();
    play("tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\ntap mCheckUpgrade\nwait 200\nexpect mBtDonate disabled\n");
}

TEST_F(TutorialTrainScreens, TheEditorEditsACopyThatTheTrainTakesOnlyOnConfirmation) {
    skipTo(tutorialStep("OPEN_TRAINS_FOR_GRAIN"));
    open();
    openEditor();
    EXPECT_TRUE(tutorial()->regionTutorial()->scheduleMode());
    // The details are hidden and not closed, so the same screen can come back after the editor.
    EXPECT_FALSE(details()->visible());
    // The list has two rows before a stop is chosen, so its row count does not tell how many stops
    // are set; schedule() does.
    EXPECT_EQ(editor()->require<FXListBox>("mLbSchedule")->getNumRows(), 2);
    play("expect mBtOK disabled\nexpect mBtClose disabled\n");

    tapSelector(TutorialProperties::MAPOBJECT_WOOD, ResourceIDs::WOOD);
    play("expect mBtOK disabled\n");
    // A positive amount loads and a negative one unloads. After a stop that loads wood, the
    // remaining markers all unload it.
    for (const Ref<FXElement>& selector : editor()->selectors())
        EXPECT_EQ(selector->data()["amount"].toInt(), -2) << "only places that take wood";
    // Neither the back key nor a half-made list reaches the train.
    play("back\nwait 300\n");
    ASSERT_TRUE(editor());
    // The editor holds one stop by now while the train's own schedule is still empty, which shows
    // that they are separate lists.
    EXPECT_TRUE(train()->tutorialProperties()->schedule().empty());

    tapSelector(TutorialProperties::MAPOBJECT_CITY, ResourceIDs::WOOD);
    // Two stops make a schedule that can be confirmed. Deleting takes it back to one, which locks
    // the button again.
    play("expect mBtOK enabled\ntap mBtDeleteStation\nwait 300\nexpect mBtOK disabled\n");
    EXPECT_EQ(editor()->schedule().size(), 1u);
    tapSelector(TutorialProperties::MAPOBJECT_CITY, ResourceIDs::WOOD);
    play("tap mBtOK\nwait 300\n");
    EXPECT_FALSE(editor());
    EXPECT_TRUE(details()->visible());
    EXPECT_FALSE(tutorial()->regionTutorial()->scheduleMode());
    // The size is asserted first because the next lines index both stops.
    ASSERT_EQ(train()->tutorialProperties()->schedule().size(), 2u);
    EXPECT_EQ(train()->tutorialProperties()->schedule()[0].amount, 2);
    EXPECT_EQ(train()->tutorialProperties()->schedule()[1].amount, -2);
    // An idle train without a route would not have taken up its schedule; either moving or having
    // a route is enough here.
    EXPECT_FALSE(train()->isIdle() && train()->route().empty());
    play("expect mTextOverallTime text 00:00:42\nexpect mTextProfit text 4,114\n");
}

TEST_F(TutorialTrainScreens, EveryWayOutOfTheEditorShowsTheDetailsAgain) {
    skipTo(tutorialStep("OPEN_TRAINS_FOR_GRAIN"));
    open();
    openEditor();
    tapSelector(TutorialProperties::MAPOBJECT_WOOD, ResourceIDs::WOOD);
    // As a change of the lessons' screen closes it.
    editor()->onClose();
    // The editor goes and the details return over the next frames, so these have to pass before
    // the checks.
    play("wait 300\n");
    EXPECT_FALSE(editor());
    EXPECT_TRUE(details()->visible());
    EXPECT_TRUE(train()->tutorialProperties()->schedule().empty());
    // The HUD has to drop its reference too, or it would go on answering with a closed editor.
    EXPECT_FALSE(tutorial()->gameOverlay()->trainScheduleDialog());
}

TEST_F(TutorialTrainScreens, TheEditorFollowsTheLessonsSteps) {
    skipTo(tutorialStep("STOP_LOGGING_CAMP"));
    open();
    openEditor();
    // The second of waiting gives the map time to bring the forest into view before the arrow is
    // measured.
    play("expect mBtClear disabled\nwait 1000\n");
    // The lesson's arrow stands over the forest's marker, which the editor has brought into view.
    const Ref<MapObject> forest = tutorial()->regionTutorial()->tutorialObject(TutorialProperties::MAPOBJECT_WOOD);
    const auto marker = std::ranges::find_if(editor()->selectors(), [&](const Ref<FXElement>& selector) {
        return selector->data()["mo"].as<MapObject>() == forest;
    });
    // The iterator is dereferenced below, which needs a marker to have been found.
    ASSERT_NE(marker, editor()->selectors().end());
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    // Sideways the arrow may be up to 16 off the marker's centre; in height it has only to begin
    // above the marker.
    EXPECT_NEAR(arrow->getAbsoluteBounds().center().x, (*marker)->getAbsoluteBounds().center().x, 16);
    EXPECT_LT(arrow->getAbsoluteBounds().y, (*marker)->getAbsoluteBounds().y);
    EXPECT_TRUE(FXUI::getInstance()->getAbsoluteBounds().contains((*marker)->getAbsoluteBounds().center()));
    tapSelector(TutorialProperties::MAPOBJECT_WOOD, ResourceIDs::WOOD);
    EXPECT_FALSE(editor()->require("mBtDeleteStation")->visible()) << "no deleting before the lessons teach it";
}

TEST_F(TutorialTrainScreens, GrainBeforeWoodStillEarnsThePraiseForGrain) {
    skipTo(TutorialStepIds::GRAIN_HINT);
    open();
    // These waggons carry the grain. Without them the first tap would open the question to buy
    // some, and the stop would have to wait for its answer.
    account()->updateProfile(Value::record({{"waggon", Value::record({{"2", 2}})}}));
    openEditor();
    // Grain comes first and wood last, so a check of the latest stops alone would miss the grain.
    tapSelector(TutorialProperties::MAPOBJECT_GRAIN, ResourceIDs::CEREAL);
    tapSelector(TutorialProperties::MAPOBJECT_CITY, ResourceIDs::CEREAL);
    tapSelector(TutorialProperties::MAPOBJECT_WOOD, ResourceIDs::WOOD);
    tapSelector(TutorialProperties::MAPOBJECT_CITY, ResourceIDs::WOOD);
    play("tap mBtOK\nwait 300\n");
    EXPECT_EQ(step(), tutorialStep("TOWN_NEAR_LEVEL"));
    // The verdict is looked for twice: alone in the small bubble, and in front of the new step's
    // words in the large one.
    EXPECT_EQ(find("mGroupStandard")->require("mTextDialog")->text(), Locale::translate("IDS_TUTORIAL_136b"));
    // The next step fills the screen with its hint, which says the verdict first and then its own words.
    const Ref<FXElement> fullscreen = find("mGroupFullscreenTablet");
    ASSERT_TRUE(fullscreen && fullscreen->visible());
    EXPECT_EQ(fullscreen->require("mTextDialog")->text(),
              Locale::translate("IDS_TUTORIAL_136b") + " " + Locale::translate("IDS_TUTORIAL_181"));
}

TEST(TutorialScheduleRules, TheGrainHintLooksForGrainInTheWholeList) {
    const auto stop = [](int good, int amount) {
        // The stops are built without a place, as the rule looks at goods and not at where they
        // go.
        return TutorialTabTrainScheduleDialog::stopAt(nullptr, good, amount);
    };
    EXPECT_TRUE(
        TutorialTabTrainScheduleDialog::containsGrain({stop(ResourceIDs::CEREAL, 2), stop(ResourceIDs::CEREAL, -2),
                                                       stop(ResourceIDs::WOOD, 2), stop(ResourceIDs::WOOD, -2)}));
    EXPECT_FALSE(
        TutorialTabTrainScheduleDialog::containsGrain({stop(ResourceIDs::WOOD, 2), stop(ResourceIDs::WOOD, -2)}));
    // The sign of the amount picks the side: -3 becomes a load of 0 and an unload of 3, stored
    // without the sign.
    const TutorialStop unloading = stop(ResourceIDs::WOOD, -3);
    EXPECT_EQ(unloading.resources.at(ResourceIDs::WOOD).load, 0);
    EXPECT_EQ(unloading.resources.at(ResourceIDs::WOOD).unload, 3);
    EXPECT_EQ(unloading.lastID, ResourceIDs::WOOD);
}

TEST_F(TutorialTrainScreensUpright, TheConductorStandsClearOfTheEditorsBarAndOfItsQuestions) {
    skipTo(TutorialStepIds::GRAIN_HINT);
    open();
    openEditor();
    const Ref<FXElement> conductor = tutorial()->gameOverlay()->tutorialHint()->require("mBtTutorial");
    const Ref<FXElement> bar = editor()->require("mActionBar");
    ASSERT_TRUE(conductor->visible());
    // The extra pixel allows for rounding where the conductor's foot meets the top of the bar.
    EXPECT_LE(conductor->getAbsoluteBounds().bottom(), bar->getAbsoluteBounds().y + 1);

    // No grain waggons yet: the editor asks to buy them.
    tapSelector(TutorialProperties::MAPOBJECT_GRAIN, ResourceIDs::CEREAL);
    ASSERT_TRUE(find("TutorialBuyWaggon"));
    // The question stands high and dims the editor: he stands below it on the foot of the screen, off its panel, as
    // it does not say the step's words.
    play("wait 300\n");
    EXPECT_TRUE(conductor->visible());
    // The conductor's top edge has to lie at or below the foot of the panel, so he covers none of
    // the question.
    EXPECT_GE(conductor->getAbsoluteBounds().y,
              find("TutorialBuyWaggon")->require("mImgPanel")->getAbsoluteBounds().bottom());
    play("tap mBtConfirm\nwait 300\n");
    EXPECT_FALSE(find("TutorialBuyWaggon"));
    EXPECT_TRUE(conductor->visible());

    // The bar goes with the editor, so its height on the screen is noted before the close.
    const double barTop = bar->getAbsoluteBounds().y;
    editor()->onClose();
    play("wait 300\n");
    ASSERT_FALSE(editor());
    // A distance of 100 shows that he has really moved down, beyond any rounding or small shift.
    EXPECT_GT(conductor->getAbsoluteBounds().bottom(), barTop + 100) << "back above the tab bar";
}

TEST_F(TutorialTrainScreensUpright, TheClearButtonIsLockedAndPointedAtUnderTheLessonsName) {
    skipTo(tutorialStep("STOP_LOGGING_CAMP"));
    open();
    openEditor();
    play("expect mBtClear disabled\n");
    // The lessons close the editor on their way; it is opened again where they teach clearing.
    skipTo(TutorialStepIds::CLEAR_BOARDS_ROUTE);
    // The lessons may have closed the details as well, so each screen is opened only if it is
    // missing. The details come first, since the editor is opened from their schedule page.
    if (!details())
        open();
    if (!editor())
        openEditor();
    // The tap on the bubble moves the lesson on to the step that points at the button, and the
    // editor has to stay open through that change.
    play("tap mBtTutorialBubble\nuntil-step CLEAR_STOPS\nwait 300\n");
    ASSERT_TRUE(editor());
    const Ref<FXElement> clear = editor()->require("mBtClear");
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    ASSERT_TRUE(arrow && arrow->visible());
    // Over the button, beside the figures' names above it.
    EXPECT_GT(arrow->getAbsoluteBounds().center().x, clear->getAbsoluteBounds().x);
    EXPECT_LT(arrow->getAbsoluteBounds().center().x, clear->getAbsoluteBounds().right());
    // The button was locked at the earlier lesson. Here it takes the tap, and clearing the stops
    // moves the lesson on.
    play("lint\ntap mBtClear\nuntil-step CLEAR_AGAIN\n");
}

TEST_F(TutorialTrainScreensUpright, ThePagesScrollTheirLastLinesClearOfTheConductor) {
    skipTo(tutorialStep("TICK_BOILER"));
    open();
    const Ref<FXElement> conductor = tutorial()->gameOverlay()->tutorialHint()->require("mBtTutorial");
    const Ref<FXContainer> page = details()->require("mScrollableArea").as<FXContainer>();
    ASSERT_TRUE(page && conductor->visible());
    // Scrolling down is negative, and a value far beyond the content asks for the very end of the
    // page.
    page->setScrollY(-100000);
    play("wait 100\n");
    EXPECT_LE(details()->require("mBtSell")->getAbsoluteBounds().bottom(), conductor->getAbsoluteBounds().y + 1);
    saveShot("portrait/tutorial-details-scrolled");

    // Four upgrades do not fill their list, which scrolls all the same to lift the last one.
    play("tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\n");
    const Ref<FXListBox> upgrades = details()->require<FXListBox>("mLbUpgrades");
    // The fourth row is read by its index further down, so the count is asserted first.
    ASSERT_EQ(upgrades->getNumRows(), 4);
    // The arrow on the row that the lesson asks for goes along.
    const Ref<FXElement> arrow = tutorial()->gameOverlay()->highlightArrow();
    const Ref<FXElement> asked = details()->tabUpgrade()->highlightContainer();
    ASSERT_TRUE(arrow && asked);
    // It starts its bob afresh at the row's new place, where it stood by the row before, not where the row was.
    const auto cover = [&] {
        // The arrow's cover comes in several parts; they are joined into one box to compare with
        // the rows.
        Rect parts;
        for (const Rect& part : tutorial()->gameOverlay()->arrowCover())
            parts = parts.united(part);
        return parts;
    };
    const Rect rowBefore = asked->getAbsoluteBounds();
    upgrades->setScrollY(-100);
    play("wait 20\n");
    const Rect row = asked->getAbsoluteBounds();
    // The row has to have moved clearly, or the checks of its old place would prove nothing.
    ASSERT_LT(row.y, rowBefore.y - 50);
    EXPECT_TRUE(cover().inflated(1, 1).intersects(row));
    // Old and new place can overlap, so only the old part below the row's new foot counts. A row
    // 60 high that moves from 400 to 300 now ends at 360; the box from there reaches 420, and what
    // it shares with the old place is 400 to 420.
    EXPECT_FALSE(cover().intersects(rowBefore.intersection({row.x, row.bottom(), row.width, rowBefore.height})));
    // The arrow bobs, so its centre is allowed 12 beyond the joined cover.
    EXPECT_TRUE(cover().inflated(12, 12).contains(arrow->getAbsoluteBounds().center()));
    upgrades->setScrollY(-100000);
    play("wait 100\n");
    EXPECT_LE(upgrades->getRow(3)->getAbsoluteBounds().bottom(), conductor->getAbsoluteBounds().y + 1);
    saveShot("portrait/tutorial-upgrades-scrolled");
}

TEST_F(TutorialTrainScreensUpright, TheUpgradesEndWholeAboveHimAndTheWordsOnTheBoughtBoiler) {
    skipTo(tutorialStep("TICK_BOILER"));
    open();
    // The boiler is bought within the script, so that the step that follows the purchase has its
    // bubble up when the list is measured.
    play("tap mBtUpgrades\nuntil mLbUpgrades\nwait 300\ntap mCheckUpgrade\nuntil-step FIT_BOILER\ntap mBtDonate\n"
         "until-step BOILER_FITTED\nwait 500\n");
    const Ref<TutorialHint> hint = tutorial()->gameOverlay()->tutorialHint();
    const Ref<FXElement> bubble = hint->require("mGroupFullscreen")->require("mBtTutorialBubble");
    ASSERT_TRUE(bubble->getAbsoluteVisibility());
    // Whichever begins higher sets the limit: with the conductor at 700 and the bubble at 640, the
    // list has to end by 640.
    const double room = std::min(hint->require("mBtTutorial")->getAbsoluteY(), bubble->getAbsoluteY());
    const Ref<FXListBox> upgrades = details()->require<FXListBox>("mLbUpgrades");
    const Rect window = upgrades->getAbsoluteBounds();
    EXPECT_LE(window.bottom(), room + 1);
    // Each row shows whole or lies below the window's foot, to be scrolled to.
    for (const Ref<FXElement>& row : upgrades->getRows()) {
        const Rect bounds = row->getAbsoluteBounds();
        // With the window's foot at 640, a row from 580 to 640 is whole and one from 640 to 700
        // lies below, so both pass; one from 610 to 670 would be cut and fails.
        EXPECT_TRUE(bounds.bottom() <= window.bottom() + 1 || bounds.y >= window.bottom() - 1)
            << bounds.y << ".." << bounds.bottom() << " in a window ending at " << window.bottom();
    }
    play("lint\n");
}
