/*
 * Opens the instant loading dialog over a running game and buys tokens through its real buttons.
 * The bool parameter goes through the fixture to the base class, so each test runs both upright
 * and wide. A tap only queues what the screen does next, so frames are run before the following
 * element is looked up. One test pays in full and checks the opener's callback; the other sets a
 * coupon balance first and follows the amount past it.
 */
#include "screens/factory/InstantLoading.h"

#include "drive/ElementQuery.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"

class InstantLoadingTest : public RunningGameTest, public testing::WithParamInterface<bool> {
protected:
    InstantLoadingTest() : RunningGameTest(drive::Start::VETERAN, GetParam()) {}

    void settle() {
        constexpr int FRAMES = 60;
        for (int frame = 0; frame < FRAMES; ++frame)
            driver.runFrame();
    }
};

TEST_P(InstantLoadingTest, TheOpenerLearnsOfTheTokensBought) {
    // Starting from 0 makes the check fail if the callback never runs. The stepper opens on 1, so
    // one tap on plus makes the 2 expected below.
    int tokens = 0;
    const std::string factory = core()->objectManager()->getFactories().begin()->first;
    const Callback<int> onBought{core(), [&](int count) { tokens = count; }};
    core()->gameOverlay()->addScreen(make<InstantLoading>(factory, onBought));
    settle();
    tap("mStepperAmount.mBtPlus");
    saveShot(GetParam() ? "instant-loading-portrait" : "instant-loading");
    tap("mBtInstantLoading");
    settle();
    tap("mBtMTX");
    settle();
    EXPECT_EQ(tokens, 2);
}

TEST_P(InstantLoadingTest, CouponsPayForAsManyTokensAsThereAreCoupons) {
    constexpr int COUPONS = 2;
    core()->profileManager()->setResource(ResourceTypes::COUPON_INSTANT_LOADING, COUPONS);
    const std::string factory = core()->objectManager()->getFactories().begin()->first;
    core()->gameOverlay()->addScreen(make<InstantLoading>(factory));
    settle();
    // Looks the mark up anew on each call, so the same lambda shows it present at one token and
    // gone at two.
    const auto mark = [] { return drive::findShown("mBtInstantLoading.mCoupon"); };
    ASSERT_TRUE(mark());
    EXPECT_EQ(drive::shownText(*mark()->require("mIndicatorValue")), "1");

    // Two tokens are free; a third costs one token's price, and the dialog says so.
    tap("mStepperAmount.mBtPlus");
    EXPECT_FALSE(mark());
    tap("mBtInstantLoading");
    settle();
    EXPECT_TRUE(drive::findShown("mBtMTXCoupon"));
    // Closing only the payment dialog leaves the amount at two, so the next plus makes three: two
    // coupons cover two, and one price is left.
    tap("MTXDialog.mBtClose");
    settle();
    tap("mStepperAmount.mBtPlus");
    tap("mBtInstantLoading");
    settle();
    ASSERT_TRUE(drive::findShown("mBtMTX"));
    EXPECT_EQ(drive::shownText(*drive::findShown("mBtMTX.mValue")),
              std::to_string(MtxActionManager::getActionCosts(MtxActions::TRAIN_CANCEL_WAIT)));
}

INSTANTIATE_TEST_SUITE_P(Orientations, InstantLoadingTest, testing::Bool());
