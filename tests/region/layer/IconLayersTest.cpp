/*
 * Checks at set scales how the city icons and the HUD's timers behave as the map zooms between its
 * near view and the overview. Each change of scale is followed by half a second for the fades to
 * finish.
 */
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

using IconLayersTest = RunningGameTest;

TEST_F(IconLayersTest, ATapOnACitysGoodShowsTheFactoriesThatMakeIt) {
    const auto map = core()->region2D();
    const auto home = core()->objectManager()->getCity(core()->profileManager()->getLocationID());
    map->setScale(0.22);
    driver.wait(500);
    // The tap's offset below depends on this count: four goods and the passengers make five marks.
    ASSERT_EQ(home->getRequiredResources().size(), 4);

    // Of the five marks above the name, passengers are at the right and the goods run leftward from them.
    const Point secondFromRight = map->localToGlobal(home->position()) + Point{66, -32};
    driver.tapAt(secondFromRight);
    driver.wait(500);
    EXPECT_EQ(map->getMinimapFilterResource(), home->getRequiredResources().front());
    saveShot("icons-of-a-good");
}

TEST_F(IconLayersTest, TheHudsTimersStayReadableOverTheRadarWhileTheMapFadesToTheOverview) {
    const auto map = core()->region2D();
    const Ref<FXElement> timers = core()->gameOverlay()->getEventList();
    // A scale of 0.44 lies within the range where map details fade, so a HUD that faded along with
    // them would show an alpha below 1.
    map->setScale(0.44);
    driver.wait(500);
    EXPECT_TRUE(timers->getAbsoluteVisibility());
    EXPECT_DOUBLE_EQ(timers->getAbsoluteAlpha(), 1);
    map->setScale(0.22);
    driver.wait(500);
    EXPECT_FALSE(timers->getAbsoluteVisibility()) << "the overview's radar has the corner";
    map->setScale(0.6);
    driver.wait(500);
    EXPECT_TRUE(timers->getAbsoluteVisibility()) << "back on the map";
    EXPECT_DOUBLE_EQ(timers->getAbsoluteAlpha(), 1);
}
