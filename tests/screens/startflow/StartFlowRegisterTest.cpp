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

/// In design pixels, from the last row of the form to the top of its buttons.
double gapAboveButtons(std::string_view lastRow) {
    const double bottom = drive::findShown(lastRow)->getAbsoluteBounds().bottom();
    return (drive::findShown("StartFlowRegister.mBtSkip")->getAbsoluteBounds().y - bottom) /
           FXUI::getInstance()->scaleY();
}

TEST_P(StartFlowRegisterTest, TheFormEndsJustAboveItsButtons) {
    EXPECT_LE(gapAboveButtons("mBtGoogleLogin"), 40);

    // A guest who skipped it comes back to the form with the way back to the menu at its foot.
    play("tap mBtSkip\n until TutorialCampaigns\n tap mBtnSkip\n tap mBtConfirm\n until StartFlowInstantAccountPopUp\n"
         "tap mBtRegister\n until mBtMainMenu\n wait 1000");
    EXPECT_LE(gapAboveButtons("mBtMainMenu"), 40);
    play("tap mInpMail\n type a\n tap mInpPassword\n type b\n wait 500");
    const Ref<FXContainer> form = drive::findShown("StartFlowRegister")->require<FXContainer>("mScrollableArea");
    EXPECT_LE(form->getOffsetY(), form->height());
}

INSTANTIATE_TEST_SUITE_P(Orientations, StartFlowRegisterTest, testing::Bool());

} // namespace
