/*
 * Checks that paying gold for a competition is reported to analytics after the server has accepted
 * it, not on the tap. A recorder replaces the analytics target before the script starts.
 */
#include "base/Log.h"
#include "support/game/PurchaseRecorder.h"
#include "support/game/RunningGameTest.h"

#include <gmock/gmock.h>

namespace {

class CompetitionSignUpTest : public RunningGameTest {};

TEST_F(CompetitionSignUpTest, AGoldSignUpIsReportedOnlyOnceTheServerHasTakenIt) {
    const auto recorder = make<PurchaseRecorder>();
    Analytics::initialize(recorder, {});
    play("skip 10800\n wait 2000\n tap mBtCompetitions\n until mBtSignInMTX\n tap mBtSignInMTX\n until mBtMTX");
    // The fault makes the call fail, though it is still sent, so the recorder must stay empty.
    play("fault exception\n tap mBtMTX\n expect-call Tendering.accept [\"*\", true]\n wait 1500");
    Log::takeErrors();
    EXPECT_THAT(recorder->purchases, testing::IsEmpty()) << "the sign-up failed";

    play("tap Popup.mBtConfirm\n wait 600\n tap mBtSignInMTX\n until mBtMTX\n tap mBtMTX");
    play("expect-call Tendering.accept [\"*\", true]\n until mGroupSignedIn");
    // Two attempts, but one purchase: the failed one is not reported later either.
    EXPECT_THAT(recorder->purchases, testing::ElementsAre("GOLD_COMPETITION 10"));
}

} // namespace
