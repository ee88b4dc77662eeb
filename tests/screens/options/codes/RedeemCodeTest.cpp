/*
 * Types codes into the redeem page and follows them through both steps: the check, which shows a
 * refusal on the page or opens a dialog, and the confirmation in that dialog, which pays out. The
 * helper check() performs the first step as a player would. Where timing matters, the tests call
 * the page's own button handler instead, so that something can happen before the answer arrives.
 * Gold is read between the two steps, so a difference can only come from the confirmation.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "screens/options/codes/OptionsRedeemCode.h"
#include "screens/overlay/HudFixture.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXDefaultTextInput.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace {

class RedeemCodeTest : public HudFixture {
protected:
    // Control and A select the code left from the previous attempt, so typing replaces it instead
    // of adding to it. The page must lie uncovered for the taps to reach it, and the wait leaves
    // time for the answer.
    void check(const std::string& code) {
        tap("tUITextInput");
        driver.pressKey('A', {.control = true});
        driver.type(code);
        tap("mBtRedeem");
        driver.wait(300);
    }
};

TEST_P(RedeemCodeTest, ACodeIsRedeemedOnceAndAWrongOneIsRefused) {
    hud()->addScreen(make<OptionsRedeemCode>());
    player.waitFor("mBtRedeem");
    EXPECT_FALSE(shows("mTextCodeStatus"));
    check("NOSUCHCODE");
    EXPECT_EQ(textOf("mTextCodeStatus"), "This code is not valid.");

    check("GOLDRUSH");
    EXPECT_FALSE(shows("mTextCodeStatus"));
    ASSERT_TRUE(shows("WarningConvertCode"));
    inspect("code-checked");
    const double gold = core()->profileManager()->getResource(ResourceTypes::PAYMENT);
    tap("mBtConfirm");
    driver.wait(600);
    EXPECT_EQ(core()->profileManager()->getResource(ResourceTypes::PAYMENT), gold + 50);
    EXPECT_NE(popupText().find("Code redeemed"), std::string::npos);
    // Closes the message about the redeemed code, which would otherwise cover the entry that
    // check() taps next.
    tap("mBtConfirm");

    check("GOLDRUSH");
    EXPECT_EQ(textOf("mTextCodeStatus"), "You have redeemed this code already.");
    check("FIRSTSTEPS");
    EXPECT_EQ(textOf("mTextCodeStatus"), "This code is for players with at most 2,000 prestige.");
}

TEST_P(RedeemCodeTest, AnOpenDialogTakesNoSecondAcceptanceAndAnAnswerThatIsNoListHoldsNothing) {
    const Ref<OptionsRedeemCode> page = make<OptionsRedeemCode>();
    hud()->addScreen(page);
    player.waitFor("mBtRedeem");
    // A record stands here where a list of bonuses would be expected. The dialog must still open,
    // with no rows in it.
    driver.world().steering().answer("Payment.checkCoupon", Value::record({{"error", 0}}));
    check("GOLDRUSH");
    ASSERT_TRUE(shows("WarningConvertCode")) << "an error of 0 is an acceptance";
    EXPECT_EQ(drive::findShown("mLbBonus").as<FXListBox>()->getNumRows(), 0);

    // Two more codes, checked while the dialog lies over the page.
    const Ref<FXButton> redeem = page->require<FXButton>("mBtRedeem");
    // The open dialog covers the button, so its handler is called directly. No wait lies between
    // the two calls, so both checks are under way together while the first dialog is still open.
    for (const char* code : {"RAILSTART", "PLUSWEEK"}) {
        page->require<FXDefaultTextInput>("tUITextInput")->setText(code);
        page->onButtonClick(*redeem);
    }
    driver.wait(1500);
    const drive::Elements shown = drive::shownElements();
    // Counts the dialogs among all shown elements, because shows() would be just as content with
    // two or three of them.
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const Ref<FXElement>& element) { return element->hasName("WarningConvertCode"); }),
              1);

    tap("WarningConvertCode.mBtCancel");
    driver.wait(300);
    check("RAILSTART");
    EXPECT_TRUE(shows("WarningConvertCode")) << "a closed dialog is forgotten, so the next acceptance opens one";
}

TEST_P(RedeemCodeTest, TheCodeRedeemedIsTheOneChecked) {
    const Ref<OptionsRedeemCode> page = make<OptionsRedeemCode>();
    hud()->addScreen(page);
    player.waitFor("mBtRedeem");
    const auto entry = page->require<FXDefaultTextInput>("tUITextInput");
    // Nothing waits between this line and the second setText(), so the code in the entry changes
    // after the check has started but before its answer is handled.
    entry->setText("GOLDRUSH");
    page->onButtonClick(*page->require<FXButton>("mBtRedeem"));
    // Edited while the check is under way.
    entry->setText("NOSUCHCODE");
    driver.wait(300);
    ASSERT_TRUE(shows("WarningConvertCode"));
    const double gold = core()->profileManager()->getResource(ResourceTypes::PAYMENT);
    tap("mBtConfirm");
    driver.wait(600);
    // The 50 gold are what GOLDRUSH brings in the first test. Had the confirmation read the entry
    // again, it would have sent NOSUCHCODE, which is refused.
    EXPECT_EQ(core()->profileManager()->getResource(ResourceTypes::PAYMENT), gold + 50);
}

INSTANTIATE_TEST_SUITE_P(Landscape, RedeemCodeTest, testing::Values(false));

} // namespace
