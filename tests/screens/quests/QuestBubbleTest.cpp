#include "screens/quests/QuestBubbleCtrl.h"

#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "manager/quest/QuestController.h"
#include "manager/quest/QuestModel.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

#include <fmt/core.h>

namespace {

class QuestBubbleTest : public RunningGameTest {
protected:
    explicit QuestBubbleTest(drive::Start start = drive::Start::NEWCOMER, bool portrait = false)
        : RunningGameTest(start, portrait) {
        driver.wait(1200);
    }

    static bool shows(std::string_view query) { return static_cast<bool>(drive::findShown(query)); }
    static Ref<FXElement> hudElement(std::string_view name) { return core()->gameOverlay()->require(name); }
    /// Picks the first job of the third quest in the quest screen, which shows it in the bubble.
    void pickAJob() {
        play("tap mBtTutorial\nwait 600\ntap mBtQuest#3\nwait 300\ntap mBtQuest\nwait 600");
        ASSERT_TRUE(shows("mBtTutorialBubble"));
    }
};

class QuestBubblePortraitTest : public QuestBubbleTest {
protected:
    QuestBubblePortraitTest() : QuestBubbleTest(drive::Start::NEWCOMER, true) {}
};

class QuestBubbleSitterTest : public QuestBubbleTest {
protected:
    QuestBubbleSitterTest() : QuestBubbleTest(drive::Start::VETERAN, true) {}
};

TEST_F(QuestBubbleTest, RedeemingTheLastJobClosesTheBubbleAndTheButtonLeadsToTheQuests) {
    const Ref<QuestBubbleCtrl> bubble = core()->gameOverlay()->questBubbleCtrl();
    const Ref<QuestData> last = core()->questCtrl()->getModel()->getQuests().back();
    ASSERT_FALSE(core()->questCtrl()->getModel()->getNextStep(last->id));
    // Only here is the last job solved, so the world refuses the reward; the bubble must move on all the same.
    last->isSolved = true;
    bubble->showQuest(last);
    driver.wait(300);
    ASSERT_TRUE(shows("mBtTutorialBubble"));

    tap("mBtTutorialBubble");
    driver.wait(300);
    EXPECT_FALSE(bubble->bubbleVisible());
    EXPECT_FALSE(shows("mBtTutorialBubble"));
    tap("mBtConfirm");

    tap("mBtTutorial");
    driver.wait(600);
    EXPECT_TRUE(shows("Quests"));
}

TEST_F(QuestBubbleTest, ABubbleThatExplainsItsJobOnlyClosesWhenTheJobIsSolvedUnannounced) {
    pickAJob();
    // As a job that its own trigger solves out of turn: no announcement reaches the bubble.
    const Ref<QuestData> job = core()->questCtrl()->getModel()->getQuestData(20301);
    ASSERT_FALSE(job->isSolved);
    job->isSolved = true;
    tap("mBtTutorialBubble");
    driver.wait(300);
    EXPECT_FALSE(shows("mBtTutorialBubble"));
    EXPECT_EQ(callCount("Tutorial.redeem"), 0);
}

TEST_F(QuestBubbleTest, ASolvedJobNamesWhatItPays) {
    const Ref<QuestBubbleCtrl> bubble = core()->gameOverlay()->questBubbleCtrl();
    // Money for the newcomer's first era, and gold, which is the same in every era.
    for (const auto& [id, pays] : {std::pair{20101, "collect \\$5,000\\."}, std::pair{20102, "20 gold"}}) {
        const Ref<QuestData> job = core()->questCtrl()->getModel()->getQuestData(id);
        job->isSolved = true;
        bubble->showQuest(job);
        driver.wait(300);
        play(fmt::format("expect mBtTutorialBubble text {}", pays));
    }
}

TEST_F(QuestBubbleTest, LeavesTheLandscapeButtonInItsGroup) {
    const Ref<FXElement> quests = hudElement("mQuests");
    const Ref<FXElement> button = hudElement("mBtTutorial");
    const int groupPlace = quests->parent()->getChildIndex(quests);
    const int buttonPlace = quests->getChildIndex(button);
    pickAJob();
    EXPECT_EQ(quests->parent()->getChildIndex(quests), groupPlace);
    EXPECT_EQ(quests->getChildIndex(button), buttonPlace);
}

TEST_F(QuestBubbleTest, ClosesBesideAScreenDrawnOverItsButtonButNotBesideOneUnderIt) {
    pickAJob();
    play("tap mBtTrainStation\nuntil mBuilding12\nwait 600");
    EXPECT_TRUE(shows("mBtTutorialBubble"));
    // The trains list's panel covers the button, and the bubble would show as an empty strip at its edge.
    play("tap Station.mBtClose\nwait 600\ntap mBtTrainList\nuntil mLbTrains\nwait 600");
    EXPECT_FALSE(core()->gameOverlay()->questBubbleCtrl()->bubbleVisible());
    EXPECT_FALSE(shows("mBtTutorialBubble"));
}

TEST_F(QuestBubblePortraitTest, StaysOpenOverTheTrainsList) {
    pickAJob();
    play("tap mBtTrainList\nuntil mLbTrains\nwait 600");
    EXPECT_TRUE(core()->gameOverlay()->questBubbleCtrl()->bubbleVisible());
}

TEST_F(QuestBubblePortraitTest, DrawsTheButtonWhereTheGroupIsWhileTheBubbleShows) {
    const Ref<FXElement> quests = hudElement("mQuests");
    const Ref<FXElement> hud = quests->parent();
    const Ref<FXElement> button = hudElement("mBtTutorial");
    ASSERT_EQ(button->parent(), hud);
    const int buttonPlace = hud->getChildIndex(button);
    const int groupPlace = hud->getChildIndex(quests);
    ASSERT_LT(buttonPlace, groupPlace);

    pickAJob();
    EXPECT_EQ(hud->getChildIndex(button), groupPlace);
    EXPECT_LT(hud->getChildIndex(quests), hud->getChildIndex(button)) << "the button is drawn above the bubble";
    // The job is not yet done, so a tap on the bubble closes it; the button toggles it open and shut again.
    for (const char* closer : {"mBtTutorialBubble", "mBtTutorial"}) {
        tap(closer);
        driver.wait(300);
        ASSERT_FALSE(shows("mBtTutorialBubble"));
        EXPECT_EQ(hud->getChildIndex(button), buttonPlace);
        EXPECT_EQ(hud->getChildIndex(quests), groupPlace);
        tap("mBtTutorial");
        driver.wait(300);
        ASSERT_TRUE(shows("mBtTutorialBubble"));
        EXPECT_EQ(hud->getChildIndex(button), groupPlace);
    }
}

TEST_F(QuestBubblePortraitTest, KeepsTheButtonAboveTheBubbleAsItsJobIsSolvedAndRedeemed) {
    const Ref<FXElement> quests = hudElement("mQuests");
    const Ref<FXElement> hud = quests->parent();
    const Ref<FXElement> button = hudElement("mBtTutorial");
    const int buttonPlace = hud->getChildIndex(button);
    const int groupPlace = hud->getChildIndex(quests);
    pickAJob();
    const auto expectButtonAbove = [&](const char* when) {
        EXPECT_LT(hud->getChildIndex(quests), hud->getChildIndex(button)) << when;
    };
    // The solved job pops up the open bubble with its reward, and a tap takes the reward and shows the next job.
    core()->questCtrl()->solveStepQuest(20301);
    driver.wait(600);
    ASSERT_TRUE(shows("mBtTutorialBubble"));
    expectButtonAbove("once the job is solved");
    tap("mBtTutorialBubble");
    driver.wait(600);
    ASSERT_TRUE(shows("mBtTutorialBubble"));
    ASSERT_TRUE(core()->questCtrl()->isStepRedeemed(20301));
    expectButtonAbove("with the next job");

    tap("mBtTutorialBubble");
    driver.wait(300);
    ASSERT_FALSE(shows("mBtTutorialBubble"));
    EXPECT_EQ(hud->getChildIndex(button), buttonPlace);
    EXPECT_EQ(hud->getChildIndex(quests), groupPlace);
}

TEST_F(QuestBubbleSitterTest, HangsBelowTheSittersBarWithItsTailStillAtTheButton) {
    sitForTheOwner();
    const Rect bar = drive::findShown("mEndSitterMode")->getAbsoluteBounds();
    pickAJob();
    const Rect bubble = hudElement("mBtTutorialBubble")->getAbsoluteBounds();
    const Rect tail = hudElement("mImgBackgroundArrow")->getAbsoluteBounds();
    const Rect button = hudElement("mBtTutorial")->getAbsoluteBounds();
    EXPECT_GT(bubble.y, bar.bottom());
    EXPECT_NEAR(tail.y, button.bottom(), 4);
    EXPECT_GT(tail.bottom(), bubble.y);
    EXPECT_LT(tail.right(), bar.x) << "the tail passes beside the bar";

    // Once the sitting ends, the bubble is back at its place, just below the event strip's timers.
    tap("mBtLeave");
    driver.wait(5000);
    pickAJob();
    EXPECT_LT(hudElement("mBtTutorialBubble")->getAbsoluteBounds().y, bar.bottom());
    EXPECT_NEAR(hudElement("mImgBackgroundArrow")->getAbsoluteBounds().y, button.bottom(), 4);
}

} // namespace

TEST_F(QuestBubblePortraitTest, TheResearchTreeStartsBelowAnOpenBubbleAndMovesBackOnceItCloses) {
    pickAJob();
    play("tap mBtResearch\nuntil mTechTrain_110100\nwait 600");
    const auto firstCardTop = [] { return drive::findShown("mTechTrain_110100")->getAbsoluteBounds().y; };
    const double bubbleEnd = hudElement("mBtTutorialBubble")->getAbsoluteBounds().bottom();
    EXPECT_GT(firstCardTop(), bubbleEnd);
    play("lint");
    // The line of advice keeps its place beside the quest buttons.
    EXPECT_LT(drive::findShown("mTextAdvice")->getAbsoluteBounds().bottom(), bubbleEnd);

    tap("mBtTutorial");
    driver.wait(300);
    ASSERT_FALSE(shows("mBtTutorialBubble"));
    EXPECT_LT(firstCardTop(), bubbleEnd);
    play("tap mTechTrain_110100\nuntil mBtSpend");
}
