#include "enums/vestrel/ResourceTypes.h"
#include "screens/options/codes/OptionsRedeemCode.h"
#include "screens/overlay/HudFixture.h"

namespace {

class RedeemCodeTest : public HudFixture {
protected:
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
    tap("mBtConfirm");

    check("GOLDRUSH");
    EXPECT_EQ(textOf("mTextCodeStatus"), "You have redeemed this code already.");
    check("FIRSTSTEPS");
    EXPECT_EQ(textOf("mTextCodeStatus"), "This code is for players with at most 2,000 prestige.");
}

INSTANTIATE_TEST_SUITE_P(Landscape, RedeemCodeTest, testing::Values(false));

} // namespace
