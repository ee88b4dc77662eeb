/*
 * Pulls the list of upcoming auctions down in the running game and checks that the page is
 * replaced. The tab must be a new object, shown and in the same state, and the old one must be
 * disposed.
 */
#include "manager/core/Core.h"
#include "screens/base/AbstractTab.h"
#include "screens/licences/Licences.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

namespace {

using LicencesPullTest = RunningGameTest;

TEST_F(LicencesPullTest, APullDownMakesThePageShownAnewAndKeepsItShown) {
    play("tap mBtLicences\n until mBtUpcoming\n tap mBtUpcoming\n until mLbUpcomingAuctions\n wait 1500");
    const auto screen = core()->gameOverlay()->activeScreen().as<Licences>();
    ASSERT_TRUE(screen);
    // Held across the pull so that the old tab can still be compared and asked whether it was
    // disposed.
    const Ref<AbstractTab> before = screen->getCurrentTab();

    play("drag-on mLbUpcomingAuctions 0 500 600\n wait 1500");
    const Ref<AbstractTab> after = screen->getCurrentTab();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_TRUE(before->isDisposed());
    EXPECT_TRUE(after->getShowTab());
    EXPECT_EQ(screen->tabState(), Licences::STATE_UPCOMING);
    play("expect mLbUpcomingAuctions shown");
}

} // namespace
