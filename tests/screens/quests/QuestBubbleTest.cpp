#include "screens/quests/QuestBubbleCtrl.h"

#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "manager/quest/QuestController.h"
#include "manager/quest/QuestModel.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

namespace {

class QuestBubbleTest : public RunningGameTest {
protected:
    QuestBubbleTest() : RunningGameTest(drive::Start::NEWCOMER) { driver.wait(1200); }

    static bool shows(std::string_view query) { return static_cast<bool>(drive::findShown(query)); }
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

} // namespace
