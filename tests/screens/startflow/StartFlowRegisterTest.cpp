/*
 * Takes a first launch to the register form in both orientations and checks its layout and its
 * error text. The constructor walks to the form, so each test starts with it open and empty. The
 * tests type through play scripts and read back positions, the scroll offset, the text of
 * mTextErrors and whether mBtRegister is enabled. Focus and typed text last from one play call to
 * the next, so later steps build on earlier ones.
 */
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
    // Dividing by the scale turns screen pixels into design pixels: at a scale of 0.5, a gap of 15
    // on the screen counts as 30. Both elements are dereferenced unchecked, so both must be on
    // show.
    return (drive::findShown("StartFlowRegister.mBtSkip")->getAbsoluteBounds().y - bottom) /
           FXUI::getInstance()->scaleY();
}

TEST_P(StartFlowRegisterTest, TheFormEndsJustAboveItsButtons) {
    EXPECT_LE(gapAboveButtons("mBtGoogleLogin"), 40);

    // A guest who skipped it comes back to the form with the way back to the menu at its foot.
    play("tap mBtSkip\n until TutorialCampaigns\n tap mBtnSkip\n tap mBtConfirm\n until StartFlowInstantAccountPopUp\n"
         "tap mBtRegister\n until mBtMainMenu\n wait 1000");
    EXPECT_LE(gapAboveButtons("mBtMainMenu"), 40);
    // One letter is no address and is shorter than five characters, so the offset is checked again
    // with input that raises errors.
    play("tap mInpMail\n type a\n tap mInpPassword\n type b\n wait 500");
    const Ref<FXContainer> form = drive::findShown("StartFlowRegister")->require<FXContainer>("mScrollableArea");
    EXPECT_LE(form->getOffsetY(), form->height());
}

TEST_P(StartFlowRegisterTest, TheControlsStayWhereTheyAreAsTheErrorsComeAndGo) {
    constexpr const char* CONTROLS[] = {
        "mInpMail",       "mInpPassword",   "mInpPasswordAgain", "mChkAGB",
        "mChkNewsletter", "mBtGoogleLogin", "mBtSkip",           "StartFlowRegister.mBtRegister"};
    const auto places = [&] {
        std::vector<std::pair<double, double>> found;
        for (const char* control : CONTROLS) {
            const Ref<FXElement> shown = drive::findShown(control);
            // A control that is not shown is recorded as (-1, -1), so one that vanishes or appears
            // between two calls breaks the comparison too.
            found.emplace_back(shown ? shown->getAbsoluteBounds().x : -1, shown ? shown->getAbsoluteBounds().y : -1);
        }
        return found;
    };
    const auto empty = places();
    // One error, then every error that the form can show at once, then none.
    play("tap mInpMail\n type ada@example.org\n tap mInpPassword\n type four\n wait 300");
    EXPECT_EQ(places(), empty) << "with an error";
    // The address is emptied again, "x" does not match "four", which is itself too short, and
    // ticking and unticking leaves the terms unaccepted.
    play("tap mInpMail\n key select-all\n key backspace\n tap mInpPasswordAgain\n type x\n tap mChkAGB\n"
         " tap mChkAGB\n wait 300");
    EXPECT_EQ(places(), empty) << "with every error";
    // "four" and "teen" make "fourteen", and the backspace removes the "x" before the repeat is
    // typed, so the two passwords match.
    play("tap mInpMail\n type ada@example.org\n tap mInpPassword\n type teen\n tap mInpPasswordAgain\n"
         " key backspace\n type fourteen\n tap mChkAGB\n wait 300");
    // An enabled button shows that no error is left, which the last comparison relies on.
    ASSERT_TRUE(drive::findShown("StartFlowRegister.mBtRegister")->enabled());
    EXPECT_EQ(places(), empty) << "with none";
}

TEST_P(StartFlowRegisterTest, AnErrorShowsOnlyOnceItsFieldIsFilledIn) {
    const auto errors = [] {
        const Ref<FXElement> text = drive::findShown("mTextErrors");
        // A missing mTextErrors counts as an empty text.
        return text ? drive::shownText(*text) : "";
    };
    EXPECT_EQ(errors(), "") << "as it opens";
    play("tap mChkAGB\n wait 300");
    EXPECT_EQ(errors(), "") << "with only the terms accepted";
    play("tap mInpMail\n type ada@\n wait 300");
    EXPECT_EQ(errors(), "Please enter a valid e-mail address.");
    // The focus is still in the address field, so this completes "ada@". "four" is one character
    // short of the minimum.
    play("type example.org\n tap mInpPassword\n type four\n wait 300");
    EXPECT_EQ(errors(), "The password needs at least 5 characters.");
    // The terms were ticked at the start of this test, so this tap unticks them and leaves them as
    // the one remaining error.
    play("type teen\n tap mInpPasswordAgain\n type fourteen\n tap mChkAGB\n wait 300");
    EXPECT_EQ(errors(), "Please accept the terms of use.");
    EXPECT_FALSE(drive::findShown("StartFlowRegister.mBtRegister")->enabled());
}

TEST_P(StartFlowRegisterTest, AFormFilledInToItsEndSaysThatTheTermsAreStillToBeAccepted) {
    // mChkAGB is never touched here: filling in the last field is enough to bring up the error
    // about the terms.
    play("tap mInpMail\n type ada@example.org\n tap mInpPassword\n type fourteen\n tap mInpPasswordAgain\n"
         " type fourteen\n wait 300");
    const Ref<FXElement> text = drive::findShown("mTextErrors");
    ASSERT_TRUE(text) << "the grey Register says why";
    EXPECT_EQ(drive::shownText(*text), "Please accept the terms of use.");
}

INSTANTIATE_TEST_SUITE_P(Orientations, StartFlowRegisterTest, testing::Bool());

} // namespace
