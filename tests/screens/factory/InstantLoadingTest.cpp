#include "screens/factory/InstantLoading.h"

#include "manager/core/Core.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"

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

INSTANTIATE_TEST_SUITE_P(Orientations, InstantLoadingTest, testing::Bool());
