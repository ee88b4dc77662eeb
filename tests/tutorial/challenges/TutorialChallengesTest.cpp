#include "tutorial/challenges/TutorialChallenges.h"
#include "enums/vestrel/ResourceIDs.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/TutorialDialogs.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gtest/gtest.h>

namespace {

/// A guest in the tutorial, moved on to a challenge's step as the lessons would reach it.
class TutorialChallengeRun : public RunningGameTest {
protected:
    TutorialChallengeRun() : RunningGameTest(drive::Start::FRESH) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
    }

    static Ref<TutorialCtrl> machine() { return TutorialCore::getInstance()->tutorialCtrl(); }
    static int step() { return machine()->currentStepNumber(); }
    static Ref<TutorialMapIconLayer> layer() { return TutorialCore::getInstance()->regionTutorial()->iconLayer(); }
    static Ref<TutorialCity> city() {
        return TutorialCore::getInstance()
            ->regionTutorial()
            ->tutorialObject(TutorialProperties::MAPOBJECT_CITY)
            .as<TutorialCity>();
    }
    /// The step before `id` is resolved the way the player resolves it, so that `id` starts as it does in play.
    static void reach(int id) {
        while (step() < id - 1)
            machine()->nextStep(true);
        machine()->nextStep();
        ASSERT_EQ(step(), id);
    }
    static Ref<TutorialChallengeFail> failDialog() {
        const Ref<FXElement> found = FXUI::getInstance()->searchElementByName("mBtSteps");
        for (Ref<FXElement> element = found; element; element = element->parent())
            if (const auto dialog = element.as<TutorialChallengeFail>())
                return dialog;
        return nullptr;
    }
    void answer(const char* button) {
        const Ref<TutorialChallengeFail> dialog = failDialog();
        ASSERT_TRUE(dialog);
        dialog->onButtonClick(*dialog->require<FXButton>(button));
        play("wait 50\n");
    }
};

TEST_F(TutorialChallengeRun, ALevelUpWithinTheTimeResolvesTheChallengeAndTheTimeOutLaterDoesNothing) {
    reach(TutorialStepIds::LEVEL_UP_CHALLENGE);
    play("skip 178\n");
    city()->levelUp();
    EXPECT_EQ(step(), tutorialStep("TOWN_LEVELLED_UP"));
    play("skip 5\n");
    EXPECT_FALSE(failDialog());
    EXPECT_EQ(step(), tutorialStep("TOWN_LEVELLED_UP"));
}

TEST_F(TutorialChallengeRun, ARetryGivesAFreshClockAndAWinUnderTheDialogLeavesItsAnswersWithoutEffect) {
    reach(TutorialStepIds::LEVEL_UP_CHALLENGE);
    play("skip 181\n");
    ASSERT_TRUE(failDialog());
    // A lost race is not praised.
    EXPECT_EQ(failDialog()->require("mTextTitle")->text(), "Time's up");
    answer("mBtSteps");
    EXPECT_EQ(step(), TutorialStepIds::LEVEL_UP_CHALLENGE);
    play("skip 120\n");
    EXPECT_FALSE(failDialog());
    play("skip 61\n");
    ASSERT_TRUE(failDialog());

    // The town grows while the dialog is open: the step is won, and the late skip jumps nothing.
    city()->levelUp();
    EXPECT_EQ(step(), tutorialStep("TOWN_LEVELLED_UP"));
    answer("mBtOK");
    EXPECT_EQ(step(), tutorialStep("TOWN_LEVELLED_UP"));
}

TEST_F(TutorialChallengeRun, ASkipShowsTheStepAfterTheWinAndALaterLevelUpMovesNothing) {
    reach(TutorialStepIds::LEVEL_UP_CHALLENGE);
    play("skip 181\n");
    answer("mBtOK");
    // The skip's own tap is not taken by the result step that it shows, which waits for an "mBtOK" as well.
    EXPECT_EQ(step(), tutorialStep("CHAPTER_ONE_DONE"));
    city()->levelUp();
    EXPECT_EQ(step(), tutorialStep("CHAPTER_ONE_DONE"));
}

TEST_F(TutorialChallengeRun, ATimeOutAfterTheLessonsMovedOnOpensNoDialog) {
    reach(TutorialStepIds::LEVEL_UP_CHALLENGE);
    machine()->nextStep(true);
    play("skip 181\n");
    EXPECT_FALSE(failDialog());
}

TEST_F(TutorialChallengeRun, CoalCountsWhatIsDeliveredSinceTheStartThroughALevelUpAndWithoutATimeLimit) {
    city()->deliverRes(ResourceIDs::COAL, 40);
    reach(TutorialStepIds::COAL_CHALLENGE);
    const Ref<TutorialChallenges> challenges = machine()->challenges();
    city()->deliverRes(ResourceIDs::WOOD, 30);
    city()->deliverRes(ResourceIDs::COAL, 4);
    // A level-up quarters the town's stock; the coal brought still counts.
    city()->levelUp();
    EXPECT_EQ(challenges->coalProgress(), 4);
    play("skip 200\n");
    city()->deliverRes(ResourceIDs::COAL, 5);
    EXPECT_EQ(challenges->coalProgress(), 9);
    EXPECT_EQ(step(), TutorialStepIds::COAL_CHALLENGE);
    ASSERT_TRUE(layer()->competitionContainer());
    city()->deliverRes(ResourceIDs::COAL, 1);
    EXPECT_EQ(step(), tutorialStep("COAL_RACE_WON"));
    EXPECT_FALSE(layer()->competitionContainer());
}

TEST_F(TutorialChallengeRun, TheAnnouncementEndsItsStepAtItsLastSecondsOnlyWhenThatStepIsCurrent) {
    reach(tutorialStep("WAIT_FOR_CLOCK"));
    ASSERT_TRUE(layer()->competitionContainer());
    // The announcement runs out while the player is a step earlier: nothing moves.
    play("skip 57\n");
    EXPECT_EQ(step(), tutorialStep("WAIT_FOR_CLOCK"));
    machine()->nextStep();
    EXPECT_EQ(step(), TutorialStepIds::COMPETITION_OVER);
    play("wait 1100\n");
    EXPECT_EQ(step(), tutorialStep("COAL_COUNTS"));
}

} // namespace
