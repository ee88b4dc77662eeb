/*
 * Checks that the building manager keeps the level it knows when a build or a refresh is answered
 * with something other than a record. Three such answers are tried on both calls, and the build
 * must still call back.
 */
#include "manager/station/BuildingManager.h"
#include "enums/vestrel/BuildingTypes.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "support/game/RunningGameTest.h"

namespace {

class BuildingManagerTest : public RunningGameTest {};

TEST_F(BuildingManagerTest, AnAnswerWithoutARecordLeavesTheBuildingAsItWas) {
    const Ref<BuildingManager> buildings = core()->effectManager();
    const int level = buildings->getBuildingLevel(BuildingTypes::LABOR);
    // The level must be above 0, or a reset to 0 would go unnoticed.
    ASSERT_GT(level, 0);
    for (const Value& answer : {Value(), Value("wrong"), Value::list({1, 2})}) {
        driver.world().steering().answer("Building.build", answer);
        bool answered = false;
        buildings->buildBuilding(BuildingTypes::LABOR, Callback<>::unowned([&answered] { answered = true; }));
        driver.settle();
        EXPECT_TRUE(answered);
        EXPECT_EQ(buildings->getBuildingLevel(BuildingTypes::LABOR), level);

        driver.world().steering().answer("Building.getBuilding", answer);
        buildings->updateSingleBuilding(NIL_GUID, BuildingTypes::LABOR);
        driver.settle();
        EXPECT_EQ(buildings->getBuildingLevel(BuildingTypes::LABOR), level);
        // Lets time pass before the same calls are repeated with the next answer.
        driver.wait(1500);
    }
}

} // namespace
