#include "drive/ElementQuery.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXContainer.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

/// The register form of a first launch, where the world offers no terms or privacy links. The parameter is "portrait".
class StartFlowRegisterTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    StartFlowRegisterTest() : RunningGameTest(drive::Start::FRESH, GetParam()) {
        for (const char* element : {"mBtOk", "mBtRegister"}) {
            player.waitFor(element);
            tap(element);
        }
        player.waitFor("mChkAGB");
        driver.wait(1000);
    }
};

TEST_P(StartFlowRegisterTest, TheHiddenRowsLeaveNoRoomToScrollInto) {
    const Ref<FXElement> screen = drive::findShown("StartFlowRegister");
    ASSERT_TRUE(screen);
    const Ref<FXContainer> form = screen->require<FXContainer>("mScrollableArea");
    EXPECT_LE(form->getOffsetY(), form->height());
}

TEST_P(StartFlowRegisterTest, TheFormEndsJustAboveItsButtons) {
    const double lastRow = drive::findShown("mBtGoogleLogin")->getAbsoluteBounds().bottom();
    const double footer = drive::findShown("StartFlowRegister.mBtSkip")->getAbsoluteBounds().y;
    EXPECT_LE((footer - lastRow) / FXUI::getInstance()->scaleY(), 40);
}

INSTANTIATE_TEST_SUITE_P(Orientations, StartFlowRegisterTest, testing::Bool());

} // namespace
