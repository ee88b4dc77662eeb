/*
 * Blacklists the Account.getAccount call during a sign-in, checks the popup that follows, then
 * signs in from the same list of worlds.
 */
#include "support/game/RunningGameTest.h"
#include "system/basic/RootObject.h"

#include <gmock/gmock.h>

namespace {

using StartFlowLoginTest = RunningGameTest;

TEST_F(StartFlowLoginTest, AStepOfTheWorldLoginThatNeverGoesOutLeadsBackToTheWorlds) {
    driver.relaunch(true);
    play("tap mBtSignIn\n tap mBtnSignUp\n until mLbResume");
    RootObject::addServerCallToBlackList("Account", "getAccount");
    play("tap mLbResume\n until Popup");
    EXPECT_THAT(popupText(), testing::HasSubstr("could not sign you in"));
    // The blacklist is static, so it has to be emptied before the second tap on mLbResume can
    // succeed.
    RootObject::clearServerCallBlackList();
    play("tap Popup.mBtConfirm\n until mLbResume\n tap mLbResume\n until mBtMoney");
}

} // namespace
