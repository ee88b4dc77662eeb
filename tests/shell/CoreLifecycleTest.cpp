/*
 * Takes a running game through restarts, logins, sittings for another player, fatal errors and
 * spells in the background, and checks that it comes back whole and leaves nothing behind. The
 * fixture steers the local world's answers, so a test can refuse or delay a server call and then
 * watch the popup, the profile or the calls that still go out. Most steps here only ask for
 * something to happen; the game has to be run on with settle(), wait() or waitForMap() before a
 * result is read.
 */
#include "manager/core/Core.h"

#include "drive/EnterWorld.h"
#include "enums/vestrel/ServerExceptions.h"
#include "enums/vestrel/SitterRights.h"
#include "localworld/Steering.h"
#include "manager/achievement/AchievementController.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/CoreEvents.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestController.h"
#include "platform/gpu/GpuTexture.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/city/CityDetail.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/SitterRightsHelper.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/network/Request.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class CoreLifecycleTest : public RunningGameTest {
protected:
    localworld::Steering& steering() { return driver.world().steering(); }

    void waitForMap() {
        // Callers have often only just asked for a restart or a change of account, so the game
        // runs on a little before the way into the world is played.
        driver.wait(100);
        drive::enterWorld(driver);
    }

    void startSitting() {
        Ref<SitterData> sitting;
        // The callback writes to a local by reference, so settle() must bring the answer in before
        // this method goes on to use the relation or returns.
        core()->gameManager()->getSitters(
            ServerCallback::unowned([&](const DataObject& answer) { sitting = make<SitterData>(answer.value[0]); }));
        driver.settle();
        // The names are set by hand so that tests can recognise them in texts, as in "Owner is
        // playing again".
        sitting->setUserName("Owner");
        sitting->setSitterName("Veteran");
        core()->gameManager()->callStartSitterMode(sitting);
        waitForMap();
    }

    void refuseNext(const std::string& call, const char* type, int number) {
        // The body takes the shape of a server exception; type and number decide how the game
        // reacts. It is used up by one call, so a later call of the same name gets the world's own
        // answer again.
        steering().answer(
            call, Value::record({{"type", type}, {"file", ""}, {"message", "no"}, {"line", 1}, {"number", number}}));
    }

    void failACall(const char* type, int number) {
        // The sitter list serves as the failing call because a test can ask for it at any moment
        // of the running game.
        refuseNext("Sitter.getSitter", type, number);
        core()->gameManager()->getSitters();
        driver.settle();
    }

    // Makes a real call when calls are allowed, and reads from the returned handle whether it was
    // accepted. An empty handle means that the call was held back.
    static bool callsGoOut() { return static_cast<bool>(core()->serverCall("Era", "getEraInfos")); }

    /// Objects, textures and listeners, once nothing moves any more.
    std::tuple<int, int, int> census() {
        // The order matters: the wait lets animations and late answers finish, the forced frame
        // and settle() complete pending work, and collecting comes last so that objects merely
        // awaiting collection are not counted as left behind.
        driver.wait(2000);
        driver.runFrame(Stage::Drawing::ALWAYS);
        driver.settle();
        Object::collect();
        return {Object::liveCount(), GpuTexture::residentCount(), RootObject::overallEventListenerCount()};
    }
};

TEST_F(CoreLifecycleTest, TwentyRestartsLeaveNothingBehind) {
    const std::string ownID = core()->profileManager()->getUserID();
    // Sessions started before the first round are kept as a base, because the fixture has already
    // entered the game once.
    const int sessions = callCount("analytics.session_start");
    std::vector<std::tuple<int, int, int>> inTheMenu;
    std::vector<std::tuple<int, int, int>> onTheOwnMap;
    // Five changes a round: into a sitting and out, a restart, into a sitting again and a logout from it.
    for (int round = 0; round < 4; ++round) {
        startSitting();
        ASSERT_NE(core()->profileManager()->getUserID(), ownID);
        EXPECT_TRUE(core()->hasSitterRights(SitterRights::BUILD_RAILROADS));
        core()->gameManager()->callStopSitterMode();
        waitForMap();
        // Stopping a sitting restarts the game too, so both the flag for the return and the own ID
        // must have survived that restart.
        ASSERT_TRUE(core()->isReturnFromSitterMode());
        ASSERT_EQ(core()->profileManager()->getUserID(), ownID);
        onTheOwnMap.push_back(census());

        core()->restartGame();
        waitForMap();
        ASSERT_EQ(core()->profileManager()->getUserID(), ownID);
        startSitting();
        // With true the restart is a logout: it ends at the sign-in button instead of going back
        // to the map, and it also has to drop the sitting.
        core()->restartGame(true);
        player.waitFor("mBtSignIn");
        inTheMenu.push_back(census());
        EXPECT_FALSE(core()->hasEventListener(CoreEvents::EVENT_UPDATE_ERA)) << "a route would run twice";
        waitForMap();
        ASSERT_FALSE(core()->sitterData());
        ASSERT_EQ(core()->profileManager()->getUserID(), ownID);
        onTheOwnMap.push_back(census());
    }
    // In the menu no game is running, so the figures must match exactly from round to round. On
    // the map they are only compared within limits.
    EXPECT_THAT(inTheMenu, testing::Each(inTheMenu.front()));
    // The running game moves on between two looks, by a few hundred objects and a listener or two; one game left
    // behind would add thousands of objects, and routes taken twice dozens of listeners.
    const auto [objects, textures, listeners] = onTheOwnMap.front();
    for (const auto& [laterObjects, laterTextures, laterListeners] : onTheOwnMap) {
        // A twentieth is allowed either way: with 40000 objects in the first look, a later one may
        // differ by 2000.
        EXPECT_NEAR(laterObjects, objects, objects / 20);
        EXPECT_EQ(laterTextures, textures);
        EXPECT_NEAR(laterListeners, listeners, 5);
    }
    EXPECT_EQ(callCount("analytics.session_end"), 20) << "each restart ends the analytics session";
    EXPECT_EQ(callCount("analytics.session_start"), sessions + 20) << "and each entry starts one";
}

TEST_F(CoreLifecycleTest, ALogoutFreesThePicturesKeptForTheNextOpeningOfAScreen) {
    const auto texturesInTheMenu = [&] {
        core()->restartGame(true);
        player.waitFor("mBtSignIn");
        return std::get<1>(census());
    };
    // The base is taken after a game in which none of the screens below was opened, so any surplus
    // later comes from the one opened in that round.
    const int withoutScreens = texturesInTheMenu();
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"station",
         [&] {
             tap("mBtTrainStation");
             player.waitFor("mBuilding12");
         }},
        {"showroom",
         [&] {
             core()->gameOverlay()->addTrainBuyScreen();
             player.waitFor("mLbSeries");
         }},
        {"city",
         [&] {
             core()->gameOverlay()->addScreen(
                 make<CityDetail>(core()->objectManager()->getCities().begin()->second->getID()));
         }},
    };
    for (const auto& [screen, open] : openings) {
        // Each round begins in the menu where the last measurement left it, so the game has to be
        // entered again before a screen can open.
        waitForMap();
        open();
        // Gives the screen time to load its pictures; logging out too early would leave little to
        // free and prove nothing.
        driver.wait(1500);
        EXPECT_EQ(texturesInTheMenu(), withoutScreens) << screen;
    }
}

TEST_F(CoreLifecycleTest, StartsWhateverTheOrderOfTheAnswers) {
    // What the links of the chain that wait for answers have made of them, once the slowest answer is in.
    const auto outcome = [&] {
        driver.wait(2000);
        const auto achievements = core()->achievementCtrl();
        const auto quests = core()->questCtrl()->getModel();
        const auto competitions = core()->tenderingManager();
        // Missing quests or competitions count as 0 instead of failing here, so a broken chain
        // shows up as a difference from the ordered start.
        return std::tuple(achievements->getOpenAchievements(false).size(), achievements->getOpenAchievements().size(),
                          quests ? quests->getQuests().size() : 0,
                          competitions ? competitions->getAllTenderings().size() : 0,
                          core()->adventCalendarCtrl() && core()->eventScreenController());
    };
    const auto inOrder = outcome();
    for (const int promptAnswers : {0, 1, 3}) {
        core()->restartGame();
        // Counted after the restart call, so calls that it has already made are not among the
        // prompt ones. With 0 the wait below ends at once and the delays apply from the start;
        // with 3 they begin after three further calls.
        const size_t before = steering().calls().size();
        driver.waitUntil([&] { return steering().calls().size() >= before + promptAnswers; }, 5000);
        steering().fault(localworld::Steering::Fault::DELAY, 40 + promptAnswers);
        waitForMap();
        EXPECT_TRUE(core()->initialization());
        EXPECT_EQ(popupText(), "");
        EXPECT_EQ(outcome(), inOrder) << "with " << promptAnswers << " answers in order";
    }
}

TEST_F(CoreLifecycleTest, ASecondStartWithoutARestartIsRefusedAndKeepsTheRunningGame) {
    const auto hud = core()->gameOverlay();
    EXPECT_THROW(
        try { core()->startInitialization({}); } catch (const std::logic_error& error) {
            // The inner handler checks the message and throws again, because EXPECT_THROW only
            // looks at the type.
            EXPECT_STREQ(error.what(), "Core is initialized!!!");
            throw;
        },
        std::logic_error);
    EXPECT_EQ(core()->gameOverlay(), hud);
    EXPECT_TRUE(core()->initialization());
    EXPECT_TRUE(callsGoOut()) << "the game's routes and error handling are still in place";
}

TEST_F(CoreLifecycleTest, AFatalErrorReplacesAnOpenDialogAndLeadsBackIn) {
    // An error of this kind is not fatal: the popup can be confirmed and the game goes on, in
    // contrast to the one below.
    failACall(ServerExceptions::RESOURCE, 0);
    EXPECT_THAT(popupText(), HasSubstr("cannot afford"));
    tap("Popup.mBtConfirm");

    // This dialog is left open on purpose; the fatal message must take its place instead of
    // waiting behind it.
    Popup::showPopup("IDS_OK");
    failACall(ServerExceptions::GAME, 21);
    EXPECT_THAT(popupText(), HasSubstr("session has ended"));
    EXPECT_FALSE(callsGoOut());

    // Neither the back key nor a trip to the background may dismiss the message or let calls out
    // again. Only its own button leads back in.
    driver.pressKey(KeyCode::BACK);
    Stage::getInstance()->setActive(false);
    Stage::getInstance()->setActive(true);
    driver.wait(1000);
    EXPECT_THAT(popupText(), HasSubstr("session has ended"));
    EXPECT_FALSE(callsGoOut());

    tap("Popup.mBtCancel");
    waitForMap();
    EXPECT_TRUE(callsGoOut());
}

TEST_F(CoreLifecycleTest, MissingServerValuesOrProfileAreFatal) {
    for (const char* call : {"ServerInfo.getInfo", "Profile.getVCard", "GUI.getInitial"}) {
        // Each refusal must be in place before the restart, whose loading makes the call. As it
        // holds for one call only, the second start after the tap gets through.
        refuseNext(call, ServerExceptions::GAME, 6);
        core()->restartGame();
        player.waitFor("Popup.mBtCancel");
        // The popup has to outlast this wait, or the tap after it would find nothing to press.
        driver.wait(5000);
        tap("Popup.mBtCancel");
        waitForMap();
    }
}

TEST_F(CoreLifecycleTest, ASitterWhoseOwnerIsBackReturnsToTheOwnAccount) {
    startSitting();
    failACall(ServerExceptions::SITTER, 3);
    EXPECT_THAT(popupText(), HasSubstr("Owner is playing again"));
    tap("Popup.mBtConfirm");
    waitForMap();
    // Exactly one call shows that the return to the own account is also reported to the server,
    // and not twice.
    EXPECT_EQ(callCount("Sitter.logoutAsUser"), 1);
    EXPECT_EQ(core()->profileManager()->getUserName(), "Veteran");
}

TEST_F(CoreLifecycleTest, ButtonsAreClosedToASitterByTheRights) {
    const auto isClosed = [](int actionType, int right) {
        // A fresh button for each check keeps the preparation of one case from affecting the next.
        // The click handler returns true when it has used up the click, which means that the
        // action is closed.
        const auto button = FXUI::getInstance()->createElement("tUIDefaultButton");
        SitterRightsHelper::prepareForSitterMode(button, actionType, right);
        const bool usedUp = SitterRightsHelper::handleButtonClick(*button);
        button->dispose();
        return usedUp;
    };
    constexpr int NEEDS_RIGHT = SitterRightsHelperData::ACTION_USER_NOT_ALLOWED;
    constexpr int NEVER = SitterRightsHelperData::ACTION_NEVER_ALLOWED;
    // Outside a sitting even an action that no sitter may take stays open, so the rights count
    // only while sitting.
    EXPECT_FALSE(isClosed(NEVER, -1));

    startSitting();
    EXPECT_FALSE(isClosed(NEEDS_RIGHT, SitterRights::BUILD_RAILROADS));
    EXPECT_TRUE(isClosed(NEEDS_RIGHT, SitterRights::INVEST_IN_CORPORATION));
    // With -1 there is no right that could have been granted, so the action stays closed to a
    // sitter.
    EXPECT_TRUE(isClosed(NEEDS_RIGHT, -1));
    EXPECT_THAT(popupText(), HasSubstr("has not allowed"));
    // The right used here is granted, as the first check showed, yet it does not help. The popup
    // gives another reason for this kind of action.
    EXPECT_TRUE(isClosed(NEVER, SitterRights::BUILD_RAILROADS));
    EXPECT_THAT(popupText(), HasSubstr("Only the owner"));
}

TEST_F(CoreLifecycleTest, NoCallGoesOutInTheBackground) {
    Stage::getInstance()->setActive(false);
    EXPECT_FALSE(callsGoOut());
    EXPECT_LT(Stage::getInstance()->frameRate(), 1);
    Stage::getInstance()->setActive(true);
    EXPECT_TRUE(callsGoOut());
}

TEST_F(CoreLifecycleTest, AGameThatStartsInTheBackgroundFinishesLoading) {
    core()->restartGame();
    // Goes to the background before loading has had a chance to run, so the calls of the start
    // must get through although calls are otherwise held back there.
    Stage::getInstance()->setActive(false);
    driver.wait(20'000);
    Stage::getInstance()->setActive(true);
    waitForMap();
    EXPECT_TRUE(core()->initialization());

    Stage::getInstance()->setActive(false);
    EXPECT_FALSE(callsGoOut()) << "once the game has loaded, the background holds calls back again";
    Stage::getInstance()->setActive(true);
}

TEST_F(CoreLifecycleTest, TheInfosOfAnyAnswerReachTheProfileTheHudAndTheEndgame) {
    const std::string city = core()->profileManager()->getLocationID();
    // The values inside the infos are themselves JSON texts, and this one breaks off after its
    // first brace. The leading capital next to it must then be ignored as well.
    answerWithInfos(Value::record({{"Resources", "{"}, {"LeadingCapital", city + ",12"}}));
    EXPECT_FALSE(core()->gameManager()->isEndgame()) << "unreadable resources spoil the whole";

    answerWithInfos(Value::record({{"Resources", R"({"0": 1234})"}}));
    EXPECT_EQ(core()->profileManager()->getMoney(), 1234);
    driver.runFrame();
    EXPECT_THAT(drive::shownText(*drive::findShown("mBtMoney")), HasSubstr("1,234")) << "in the next frame";

    // The capital is reported twice with different wares, but the list of all capitals may be
    // fetched only once, on entering the endgame.
    for (const char* wares : {",12", ",13"})
        answerWithInfos(Value::record({{"Resources", "{}"}, {"LeadingCapital", city + wares}}));
    EXPECT_TRUE(core()->gameManager()->isEndgame());
    EXPECT_EQ(callCount("Endgame.getAllCapitals"), 1);
    answerWithInfos(Value::record({{"Resources", "{}"}, {"LeadingCapital", city + ",49"}}));
    EXPECT_TRUE(core()->gameManager()->isGameOver());
}

} // namespace
