/*
 * Checks the seams through which managers reach dialogs, the loading screen and the tutorial
 * without knowing the screens. Before installSeams() they answer with nothing or log an error;
 * afterwards the same accessors lead to the real screens.
 */
#include "shell/Seams.h"
#include "base/Log.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/ILoadingScreen.h"
#include "screens/base/Popup.h"
#include "screens/overlay/GameLoadingScreen.h"
#include "screens/startflow/ITutorialRunner.h"
#include "support/system/TestTexts.h"
#include "support/system/UiTest.h"
#include "system/UI/fxUI/Layer2DUI.h"
#include "utils/Utils.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Seams : public UiTest {
protected:
    Seams() : UiTest(640, 960) {
        useGameTexts();
        Utils::setPortraitMode(true);
        Layer2DUI::getInstance()->enableDynamicDisplay(true);
    }
};

TEST_F(Seams, WhatManagersAskOfTheInterfaceReachesTheScreensOnceTheyAreInstalled) {
    dialogs().showPopup("IDS_OK");
    // Taking the errors also empties the log, so the check after the tutorial sees only what came
    // later, and shows that asking for a loading screen logs nothing.
    EXPECT_THAT(Log::takeErrors(), ElementsAre(HasSubstr("IDS_OK")));
    EXPECT_FALSE(Popup::current());
    EXPECT_FALSE(loadingScreen().make());
    tutorialRunner().start("", nullptr);
    EXPECT_THAT(Log::takeErrors(), ElementsAre(HasSubstr("tutorial")));

    installSeams();
    const Ref<FXScreen> shown = dialogs().showPopupInfo("IDS_OK");
    EXPECT_TRUE(shown);
    // All three ways to the popup must give the same object, not merely an equal one.
    EXPECT_EQ(shown, Ref<FXScreen>(Popup::current()));
    EXPECT_EQ(dialogs().current(), shown);
    EXPECT_TRUE(loadingScreen().make().as<GameLoadingScreen>());
}

} // namespace
