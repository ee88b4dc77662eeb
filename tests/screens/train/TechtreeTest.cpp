#include "manager/core/Core.h"
#include "manager/train/TechManager.h"
#include "support/game/RunningGameTest.h"

#include <fmt/format.h>

namespace {

class TechtreeTest : public RunningGameTest {
protected:
    TechtreeTest() : RunningGameTest(drive::Start::VETERAN, false) {}
};

} // namespace

// The layouts hold the tree's shape, so a technology that is added to the table alone could never be researched.
TEST_F(TechtreeTest, EveryTechnologyOfTheTableCanBeReached) {
    const auto& technologies = core()->techManager()->getAllTechnologies();
    play("tap mBtResearch");
    for (const auto& [id, tech] : technologies) {
        const bool isEngine = ItemIds::getType(id) == ItemIds::ITEM_TYPE_TRAIN;
        if (!isEngine && !ItemIds::isCouplingUpgrade(id))
            continue;
        play(fmt::format("tap mBtEra0{}\n tap mTech{}_{}\n until mBtSpend\n lint", tech.getEra() + 1,
                         isEngine ? "Train" : "Coupling", id));
        for (const auto& [upgradeID, upgrade] : technologies) {
            if (isEngine && ItemIds::isTechForTrain(id, upgradeID))
                play(fmt::format("expect mTechUpgrade_{} text /{}", upgradeID, upgrade.getMaxPoints()));
        }
        play("tap mBtScreenBack");
    }
}
