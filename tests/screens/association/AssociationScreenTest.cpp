#include "screens/association/Association.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "screens/association/TabAssociationHeadquarter.h"
#include "screens/association/TabAssociationJobMarket.h"
#include "screens/association/TabAssociationMembers.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

/// The association's screen as the HUD hosts it.
class AssociationScreenTest : public RunningGameTest {
protected:
    explicit AssociationScreenTest(drive::Start start = drive::Start::VETERAN) : RunningGameTest(start) {}

    Ref<Association> open(int state) {
        const auto screen = make<Association>(state);
        core()->gameOverlay()->addScreen(screen);
        play("until mMarkerTab\n wait 1500");
        return screen;
    }
};

class FreeAgentAssociationTest : public AssociationScreenTest {
protected:
    FreeAgentAssociationTest() : AssociationScreenTest(drive::Start::NEWCOMER) {}
};

} // namespace

TEST_F(FreeAgentAssociationTest, WithoutAnAssociationOnlyTheJobMarketIsOpenAndComesFirst) {
    const Ref<Association> screen = open(Association::STATE_MEMBERS);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
    EXPECT_TRUE(screen->getCurrentTab()->getShowTab());
    EXPECT_EQ(screen->require("mBtDirectory")->x(), 0);
    EXPECT_FALSE(screen->require("mBtMembers")->enabled());
    EXPECT_GT(screen->require("mBtMembers")->x(), 0);
}

TEST_F(AssociationScreenTest, PagesThatDoNotExistYetOpenOnTheMembers) {
    const Ref<Association> screen = open(Association::STATE_WORKER);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationMembers>());
    EXPECT_TRUE(screen->require("mBtDirectory")->enabled());
}

TEST_F(AssociationScreenTest, TheHeadquartersComeFirstAndTheJobMarketLast) {
    const Ref<Association> screen = open(Association::STATE_HEADQUARTER);
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationHeadquarter>());
    EXPECT_EQ(screen->require("mBtHeadquarter")->x(), 0);
    EXPECT_GT(screen->require("mBtDirectory")->x(), screen->require("mBtMembers")->x());
}

TEST_F(AssociationScreenTest, AKickTurnsTheScreenToTheJobMarket) {
    const Ref<Association> screen = open(Association::STATE_MEMBERS);
    core()->corporationManager()->clear();
    screen->updateUI({CoreEvents::EVENT_CORPORATION_KICK});
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
    EXPECT_FALSE(screen->require("mBtMembers")->enabled());
    EXPECT_EQ(screen->require("mBtDirectory")->x(), 0);
    // An investment concerns the headquarters, which this screen does not show.
    screen->updateUI({CoreEvents::EVENT_CORPORATION_INVESTMENT});
    EXPECT_TRUE(screen->getCurrentTab().as<TabAssociationJobMarket>());
}
