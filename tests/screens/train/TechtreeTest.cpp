/*
 * Drives the technology tree through scripted taps and compares it with the manager's table and
 * with what is reported as bought. One test walks the table and opens each engine's and coupling's
 * page; the other sells a newcomer the scientist, first against a server that fails, then against
 * one that answers.
 */
#include "base/Log.h"
#include "manager/core/Core.h"
#include "manager/train/TechManager.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"

#include <fmt/format.h>

namespace {

class TechtreeTest : public RunningGameTest {
protected:
    TechtreeTest() : RunningGameTest(drive::Start::VETERAN, false) {}
};

class NewcomerTechtreeTest : public RunningGameTest {
protected:
    NewcomerTechtreeTest() : RunningGameTest(drive::Start::NEWCOMER, false) {}
};

} // namespace

// The layouts hold the tree's shape, so a technology that is added to the table alone could never be researched.
TEST_F(TechtreeTest, EveryTechnologyOfTheTableCanBeReached) {
    const auto& technologies = core()->techManager()->getAllTechnologies();
    play("tap mBtResearch");
    for (const auto& [id, tech] : technologies) {
        const bool isEngine = ItemIds::getType(id) == ItemIds::ITEM_TYPE_TRAIN;
        // Upgrades of other kinds get no page of their own; the inner loop looks for them on the
        // page of the engine they belong to.
        if (!isEngine && !ItemIds::isCouplingUpgrade(id))
            continue;
        // Eras count from zero in the table and from one in the button names: era 0 is tapped as
        // mBtEra01.
        play(fmt::format("tap mBtEra0{}\n tap mTech{}_{}\n until mBtSpend\n lint", tech.getEra() + 1,
                         isEngine ? "Train" : "Coupling", id));
        for (const auto& [upgradeID, upgrade] : technologies) {
            if (isEngine && ItemIds::isTechForTrain(id, upgradeID))
                play(fmt::format("expect mTechUpgrade_{} text /{}", upgradeID, upgrade.getMaxPoints()));
        }
        play("tap mBtScreenBack");
    }
}

TEST_F(NewcomerTechtreeTest, AScientistIsReportedOnlyOnceTheServerHasSoldHim) {
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("tap mBtResearch\n wait 1000\n try tap Popup.mBtConfirm\n wait 500\n tap mBtResearcher\n until MTXDialog");
    play("fault exception\n tap MTXDialog.mBtMTX\n expect-call PaymentAccount.buyAccount [1]\n wait 1500");
    Log::takeErrors();
    EXPECT_TRUE(recorder->purchases.empty()) << "the server sold no account";
    play("try tap Popup.mBtConfirm\n wait 1000\n tap mBtResearcher\n until MTXDialog\n tap MTXDialog.mBtMTX");
    play("expect-call PaymentAccount.buyAccount [1]\n expect mActionBar hidden");
    // Has to stop the test on a wrong count, since the next line reads the first element.
    ASSERT_EQ(recorder->purchases.size(), 1u);
    EXPECT_TRUE(recorder->purchases[0].starts_with("GOLD_ACCOUNT_SCIENTIST ")) << recorder->purchases[0];
}
