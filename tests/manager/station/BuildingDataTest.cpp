#include "manager/station/BuildingData.h"
#include "enums/vestrel/BuildingTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "support/game/RunningGameTest.h"

namespace {

class BuildingDataTest : public RunningGameTest {
protected:
    BuildingDataTest() { driver.wait(1200); }

    /// A laboratory whose research is ready within a second.
    static Ref<BuildingData> laboratory(const std::string& userID) {
        return make<BuildingData>(
            Value::record({{"type", BuildingTypes::LABOR}, {"level", 1}, {"productionTimeLeft", 1}}), userID);
    }
};

TEST_F(BuildingDataTest, OnlyTheOwnLaboratoryCollectsTheOwnResearch) {
    const int collected = callCount("Building.collectResearchOwn");
    // Another player's cycle is only watched: collecting then would take the player's own research early.
    const Ref<BuildingData> watched = laboratory("11111111-2222-3333-4444-555555555555");
    driver.wait(1500);
    EXPECT_EQ(callCount("Building.collectResearchOwn"), collected);

    const Ref<BuildingData> own = laboratory(core()->profileManager()->getUserID());
    driver.wait(1500);
    EXPECT_EQ(callCount("Building.collectResearchOwn"), collected + 1);
    watched->dispose();
    own->dispose();
}

} // namespace
