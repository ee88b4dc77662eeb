/*
 * Buys a licence through the interface and gives it back twice, the first time with the server
 * call made to fail. The message widget may report the return only after the second, successful
 * call.
 */
#include "base/Log.h"
#include "drive/ElementQuery.h"
#include "manager/core/Core.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"

namespace {

class LicenceReturnTest : public RunningGameTest {
protected:
    // Polls, since the message appears some time after the call. When no message is expected, the
    // full 3000 is waited out.
    bool toldReturned() {
        return driver.waitUntil(
            [] { return drive::shownText(*core()->smsWidget()).find("returned the licence") != std::string::npos; },
            3000);
    }
};

TEST_F(LicenceReturnTest, TheReturnIsToldOnlyOnceTheServerHasTakenTheLicenceBack) {
    play("tap mBtLicences\n until mBtUpcoming\n tap mBtUpcoming\n until mBtCoupon\n tap mBtCoupon\n"
         "until mBtMTXCoupon\n tap mBtMTXCoupon\n expect-call Licence.fakeLicence\n wait 1500\n tap mBtOwn\n"
         "until mBtReturnLicence");
    // The fault is set before the confirming tap so that it meets the Licence.delete call.
    play("tap mBtReturnLicence\n until Popup\n fault exception\n tap Popup.mBtConfirm\n expect-call Licence.delete\n"
         "wait 1000");
    Log::takeErrors();
    EXPECT_FALSE(toldReturned()) << "the server refused";
    // The first tap closes the popup left by the refusal.
    play("tap Popup.mBtConfirm\n wait 600\n tap mBtReturnLicence\n until Popup\n tap Popup.mBtConfirm\n"
         "expect-call Licence.delete");
    EXPECT_TRUE(toldReturned());
}

} // namespace
