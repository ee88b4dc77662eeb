/*
 * Follows a delivery competition from its announcement to the player's sign-up, through the panel
 * a player sees. The game's clock is skipped ahead to the announcement, and then the panel's text
 * and the colour of its clock tell whether the player has signed up.
 */
#include "drive/ElementQuery.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXElement.h"

namespace {

// The clock's label is red until the player signs up and green afterwards.
constexpr std::uint32_t GREEN = 0x4EB265;
constexpr std::uint32_t RED = 0xDC050C;
/// Until the home town's next delivery competition is announced.
constexpr double TO_ANNOUNCEMENT = 3 * 3600;

} // namespace

class TenderingInfoTest : public RunningGameTest {
protected:
    /// The text of the delivery competition's panel, or empty while there is none.
    std::string panelText() {
        const auto panel = drive::findShown("tUIDisplayCompetitionActive.mBtContainerCompetition");
        return panel ? drive::shownText(*panel) : "";
    }

    Ref<FXElement> clockLabel() { return drive::findShown("tUIDisplayCompetitionActive.mClock.mLabel"); }

    std::string announcedCompetition() {
        // Skips to the announcement, then gives the panel five seconds to appear. The result is
        // empty if no competition is in the announced state, so the caller asserts on it.
        driver.skip(TO_ANNOUNCEMENT);
        driver.waitUntil([this] { return !panelText().empty(); }, 5000);
        for (const auto& competition : core()->tenderingManager()->getTenderingsNormal()) {
            if (competition->getStatus() == TenderingData::STATUS_ANNOUNCEMENT)
                return competition->getID();
        }
        return {};
    }
};

TEST_F(TenderingInfoTest, SigningUpEarlyTurnsTheAnnouncedPanelGreenAndAnotherCompetitionChangesNothing) {
    const std::string id = announcedCompetition();
    ASSERT_FALSE(id.empty());
    // The label is looked up anew each time and may be null, so this comes before its colour is
    // read.
    ASSERT_TRUE(clockLabel());
    EXPECT_EQ(clockLabel()->color(), RED);
    EXPECT_THAT(panelText(), testing::HasSubstr("80 t in 45 min"));

    // Carries a foreign id: the panel has to compare it with its own competition before it turns
    // green.
    core()->dispatchEvent(CoreEvents::EVENT_TENDERING_ACCCEPT, Value::record({{"tenderingID", "another"}}));
    driver.wait(100);
    EXPECT_EQ(clockLabel()->color(), RED);

    core()->tenderingManager()->acceptTendering(id, true);
    driver.settle();
    driver.wait(500);
    EXPECT_EQ(clockLabel()->color(), GREEN);
    EXPECT_THAT(panelText(), testing::HasSubstr("You have signed up."));
}
