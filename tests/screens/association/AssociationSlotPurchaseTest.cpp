/*
 * Plays the purchase of a worker slot twice, first refused by the server and then sold, and checks
 * what reaches analytics. A recorder takes the place of the analytics service and collects the
 * purchases.
 */
#include "base/Log.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"

#include <gmock/gmock.h>

namespace {

class AssociationSlotPurchaseTest : public RunningGameTest {};

TEST_F(AssociationSlotPurchaseTest, ABoughtSlotIsReportedOnlyOnceTheServerHasSoldIt) {
    const auto recorder = make<PurchaseRecorder>();
    // The recorder must be in place before the first attempt, or a wrong early report would go
    // unseen.
    Analytics::initialize(recorder, {});
    play("tap mBtAssociation\n until Association\n wait 1500\n tap mBtWorkers\n until mStepper\n wait 2000\n"
         " tap mBtOwn\n wait 2000\n tap mBtUnlock\n until MTXDialog\n wait 500");
    // The refusal goes to this very call: the trains on the map ask for their records meanwhile.
    play(R"(answer Personality.buySlot {"type": "browsergame\\exceptions\\GameException", "file": "", "line": 1,)"
         R"( "message": "refused", "number": 14})"
         "\n tap MTXDialog.mBtMTX\n expect-call Personality.buySlot\n wait 1500");
    // The refusal is expected, so the errors it logged are taken out here.
    Log::takeErrors();
    EXPECT_THAT(recorder->purchases, testing::IsEmpty()) << "the server refused the slot";

    // Closes the refusal's popup and tries again, this time without a prepared refusal.
    play("tap Popup.mBtConfirm\n wait 600\n tap mBtUnlock\n until MTXDialog\n wait 500\n tap MTXDialog.mBtMTX");
    play("expect-call Personality.buySlot\n wait 2000\n expect mBoxEmployed02 text Free slot");
    ASSERT_EQ(recorder->purchases.size(), 1u);
    EXPECT_THAT(recorder->purchases[0], testing::StartsWith("GOLD_PERSONALITY_SLOT "));
}

} // namespace
