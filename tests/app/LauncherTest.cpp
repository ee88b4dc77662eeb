/*
 * Takes the game through its start: back to the sign-in screen, into a world again, and from a
 * first launch through registration, guest and social logins. Elements are pressed by name in the
 * order in which the screens show them, and press() waits for each one, so a list of names is a
 * path that breaks when a screen is added or moved. What a path leaves behind is then read from
 * the launch variables, the stores, the session and the log.
 */
#include "base/Log.h"
#include "drive/EnterWorld.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "platform/io/SecureStore.h"
#include "platform/io/Settings.h"
#include "screens/startflow/StartFlow.h"
#include "support/game/RunningGameTest.h"
#include "support/platform/LoopbackPeer.h"
#include "system/basic/Globals.h"
#include "system/lumerd/Lumerd.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using LauncherTest = RunningGameTest;

TEST_F(LauncherTest, ComingBackToTheFrontLiftsOnlyTheBackgroundsBlock) {
    const auto caller = make<RootObject>();
    const auto callGoesOut = [&] {
        const bool sent = bool(caller->serverCall("ServerInfo", "getInfo"));
        driver.settle();
        return sent;
    };
    const Ref<Stage> stage = Stage::getInstance();
    stage->setActive(false);
    EXPECT_FALSE(callGoesOut());
    stage->setActive(true);
    EXPECT_TRUE(callGoesOut());

    // Blocked by hand this time. If both blocks shared one flag, setActive(true) would lift this
    // one as well.
    RootObject::setServerCallDeactivated(true);
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_FALSE(callGoesOut());
    caller->dispose();
}

TEST_F(LauncherTest, HandsOverAgainAfterALogout) {
    core()->restartGame(true);
    player.waitFor("mBtSignIn");
    EXPECT_FALSE(core()->profileManager());
    drive::enterWorld(driver);
    EXPECT_TRUE(core()->initialization());
}

TEST_F(LauncherTest, AWorldWithoutChatDoesNotKeepTheLastWorldsTables) {
    core()->restartGame(true);
    player.waitFor("mBtSignIn");
    // Stands for what the last world left. The next world's answer has to be in place before
    // entering, and its classic must replace speed.
    LaunchVars::set(LaunchVars::CONFIG, "speed");
    driver.world().steering().answer("ServerInfo.getInfo", Value::record({{"config", "classic"}}));
    drive::enterWorld(driver);
    EXPECT_EQ(LaunchVars::get(LaunchVars::CONFIG), "classic");
}

class FirstLaunchTest : public RunningGameTest {
protected:
    FirstLaunchTest() : RunningGameTest(drive::Start::FRESH) {}

    void press(std::initializer_list<const char*> elements) {
        for (const char* element : elements) {
            player.waitFor(element);
            tap(element);
        }
    }

    void fill(const char* input, const std::string& text) {
        press({input});
        driver.type(text);
    }

    /// Notes the session, and goes back to the menu.
    void leaveWorldList() {
        player.waitFor("mLbResume");
        secrets.push_back(Lumerd::getInstance()->getSessionId());
        press({"mBtClose"});
    }

    std::vector<std::string> secrets;
};

TEST_F(FirstLaunchTest, SaysWhenTheNetworkIsAwayAndGoesOnOnceItIsBack) {
    LoopbackPeer nobody;
    nobody.stopListening();
    // The peer has stopped listening, so its URL leads to a port that takes no connection.
    // exchange() keeps the working address, which must be back before the popup is confirmed.
    const std::string probeUrl = std::exchange(Settings::current().probeUrl, nobody.url());
    press({"mBtOk", "mBtSignIn"});
    EXPECT_THAT(popupText(), testing::HasSubstr("cannot reach"));

    Settings::current().probeUrl = probeUrl;
    press({"mBtConfirm"});
    driver.skip(11);
    EXPECT_EQ(popupText(), "");
    press({"mBtGoogleLogin", "mLbResume"});
}

TEST_F(FirstLaunchTest, AGuestWhomTheLobbyHasForgottenCanStartAnew) {
    // Has to be stored before mBtRegister is pressed, so that the lobby is asked for a guest it
    // does not know.
    SecureStore::setItem(StartFlow::GUEST_TOKEN, "forgotten");
    press({"mBtOk", "mBtRegister"});
    player.waitFor("mBtConfirm");
    EXPECT_THAT(popupText(), testing::HasSubstr("no longer exists"));
    // mBtSkip turns up twice on this path, so the second is named together with its popup.
    press({"mBtConfirm", "mBtSkip", "mBtnSkip", "mBtConfirm", "StartFlowInstantAccountPopUp.mBtSkip", "mLbResume",
           "mInputName"});
    EXPECT_NE(SecureStore::getItem(StartFlow::GUEST_TOKEN), "forgotten");
}

TEST_F(FirstLaunchTest, ANewPlayerKeepsTheChosenLanguageInTheGame) {
    fill("mInputSearch", "Deutsch");
    press({"tUIComboboxRowCenter", "mBtOk", "mBtRegister", "mBtSkip", "mBtnSkip", "mBtConfirm",
           "StartFlowInstantAccountPopUp.mBtSkip", "tUIContainerServer"});
    fill("mInputName", "Ada");
    press({"mBtOk"});
    player.waitFor("mBtContinue");
    driver.wait(500);
    press({"mBtContinue", "mBtRandom", "mBtOk"});
    player.waitFor("mBtMoney");
    EXPECT_EQ(LaunchVars::get(LaunchVars::SKU), "de-DE");
    EXPECT_EQ(StartFlow::storedLanguage(), "de-DE");
}

TEST_F(FirstLaunchTest, NoPasswordOrTokenReachesTheLogOrAPlainStore) {
    const std::string password = secrets.emplace_back("tender-whistle");
    Log::setLevel(Log::Level::Debug);
    // Capture starts with the log at Debug and before the first input, so that nothing logged
    // while typing is missed.
    testing::internal::CaptureStderr();

    press({"mBtOk", "mBtRegister"});
    fill("mInpMail", "ada@example.org");
    fill("mInpPassword", password);
    fill("mInpPasswordAgain", password);
    press({"mChkAGB", "mBtRegister", "mBtnSkip", "mBtConfirm"});
    leaveWorldList();
    press({"mBtSignIn"});
    fill("mInpMail", "ada@example.org");
    fill("mInpPassword", password);
    press({"mChkRemember", "mBtnSignUp"});
    leaveWorldList();
    for (const char* social : {"mBtGoogleLogin", "mBtFacebookLogin"}) {
        press({"mBtSignIn", social});
        leaveWorldList();
    }
    press({"mBtRegister", "mBtSkip", "mBtnSkip", "mBtConfirm", "StartFlowInstantAccountPopUp.mBtSkip", "mLbResume",
           "mInputName"});

    std::string plain = testing::internal::GetCapturedStderr();
    Log::setLevel(Log::Level::Info);
    for (const auto& file : std::filesystem::recursive_directory_iterator(driver.options().dataFolder)) {
        // Files whose names start with secure are the place for secrets and are left out; the rest
        // of the data folder is added to the captured log.
        if (file.is_regular_file() && !file.path().filename().string().starts_with("secure")) {
            std::ifstream stream(file.path(), std::ios::binary);
            plain.append(std::istreambuf_iterator<char>(stream), {});
        }
    }
    // The address was typed as well and must be found. Otherwise the searches below would pass on
    // an empty log.
    ASSERT_NE(plain.find("ada@example.org"), std::string::npos);
    secrets.push_back(Lumerd::getInstance()->getGameWorldAuthToken());
    for (const char* item : {StartFlow::SAVED_PASSWORD, StartFlow::GUEST_TOKEN, "googleToken", "facebookToken"})
        secrets.push_back(SecureStore::getItem(item));
    // An empty secret would be found at once and fail, so each login must really have left one.
    for (const std::string& secret : secrets)
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
}

} // namespace
