/*
 * Opens the options in a running game and checks how pages follow one another and when a change is
 * applied, stored and sent. Tests tap controls by name, then read the outcome from the options
 * manager, the sound manager or the number of Account.setOptions calls. The pages differ in when
 * they save: a notification switch sends its change at once, while the audio and map pages send
 * theirs on closing. Tests therefore take the call count just before the step they judge.
 */
#include "screens/options/Options.h"
#include "drive/ElementQuery.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/sound/SoundManager.h"
#include "platform/io/LocalStore.h"
#include "screens/base/Popup.h"
#include "screens/options/OptionsAudio.h"
#include "screens/options/OptionsMap.h"
#include "screens/options/OptionsNotifications.h"
#include "screens/options/invite/OptionsInviteFriends.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXSwitch.h"

#include <gmock/gmock.h>

class OptionsTest : public RunningGameTest {
protected:
    Ref<OptionsManager> options() { return core()->optionsManager(); }

    // Returns the active page cast to T. T cannot be deduced from the arguments, so tests that
    // don't use the result name plain FXScreen.
    template <class T> Ref<T> open(int page = -1) {
        core()->gameOverlay()->addScreen(make<Options>(page));
        driver.settle();
        return drive::findShown("Options").as<Options>()->activeScreen().template as<T>();
    }

    // The wait lets the change of pages finish, since tests check right afterwards that the old
    // page is disposed and the new one active.
    void openPage(std::string_view button) {
        tap(button);
        driver.wait(500);
    }

    // The switch must be on screen, because the element found is used directly.
    bool isOn(std::string_view name) { return drive::findShown(name).as<FXSwitch>()->getSwitchState(); }
};

TEST_F(OptionsTest, APageReplacesTheOneBeforeAndItsButtonFollows) {
    const Ref<OptionsMap> map = open<OptionsMap>(Options::OPTIONS_SCREEN_MAP);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->x(), 640);
    const Ref<Options> screen = drive::findShown("Options").as<Options>();
    EXPECT_EQ(drive::findShown("mBtMap")->state(), "selected");

    // The button of the open page opens it afresh.
    openPage("Options.mBtMap");
    // `map` still refers to the page that was open before, which is how its disposal can be seen.
    // The page now showing has to be fetched again from the screen.
    EXPECT_TRUE(map->isDisposed());
    const Ref<OptionsMap> fresh = screen->activeScreen().as<OptionsMap>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(drive::findShown("mBtMap")->state(), "selected");

    openPage("mBtAudio");
    EXPECT_TRUE(fresh->isDisposed());
    EXPECT_TRUE(screen->activeScreen().as<OptionsAudio>());
    EXPECT_EQ(drive::findShown("mBtMap")->state(), "default");
    EXPECT_EQ(drive::findShown("mBtAudio")->state(), "selected");

    tap("OptionsAudio.mBtClose");
    driver.wait(500);
    // Closing a page leaves the options screen itself open, with no active page and the page's
    // button back in its default state.
    EXPECT_FALSE(screen->activeScreen());
    EXPECT_EQ(drive::findShown("mBtAudio")->state(), "default");
}

TEST_F(OptionsTest, WithoutAStoredLanguageTheLayoutsNameStays) {
    // A language can be held by the option and by the local store, so both are cleared. Further
    // down, setting the store alone is enough to change the name shown.
    options()->setOption(OptionTypes::LANGUAGE, Value());
    LocalStore::open(LocalStore::LOCAL_DATA)->set("language", Value());
    open<FXScreen>();
    EXPECT_EQ(drive::shownText(*drive::findShown("mTextCity")), "English (UK)");

    LocalStore::open(LocalStore::LOCAL_DATA)->set("language", "de-DE");
    // The first screen is removed so that the label found next belongs to the newly opened one.
    core()->gameOverlay()->killActiveScreen();
    open<FXScreen>();
    EXPECT_EQ(drive::shownText(*drive::findShown("mTextCity")), "Deutsch");
}

TEST_F(OptionsTest, SlidersAndMutesAreHeardBeforeThePageCloses) {
    open<FXScreen>();
    openPage("mBtAudio");
    const Ref<FXScrollbar> music = drive::findShown("mSliderMusic").as<FXScrollbar>();
    EXPECT_NEAR(music->getScrollProgress(), 0.8, 0.01);
    // Setting the progress and dispatching SCROLL stands in for a drag. The slider and the sound
    // manager work from 0 to 1 but the option is a percentage, so 0.5 is stored as 50 and heard as
    // 0.5, all while the page is open.
    music->setScrollProgress(0.5);
    music->dispatchEvent(FXScrollbar::SCROLL);
    EXPECT_NEAR(options()->getOption(OptionTypes::AUDIO_MUSIC_VOL).toDouble(), 50, 0.5);
    EXPECT_NEAR(core()->soundManager()->getVolume(SoundManager::VOLUME_MUSIC), 0.5, 0.005);

    tap("mImgBoxWarningSfx.mImgSoundOff");
    EXPECT_EQ(options()->getOption(OptionTypes::AUDIO_WARNING_VOL).toDouble(), 0);
    EXPECT_EQ(core()->soundManager()->getVolume(SoundManager::VOLUME_WARNING), 0);

    // Counted after both changes, so the one extra call belongs to closing the page, however many
    // settings were touched.
    const int saves = callCount("Account.setOptions");
    tap("OptionsAudio.mBtClose");
    EXPECT_EQ(callCount("Account.setOptions"), saves + 1);
}

TEST_F(OptionsTest, TheDetailedMapChangesOnlyWithARestart) {
    open<OptionsMap>(Options::OPTIONS_SCREEN_MAP);
    ASSERT_TRUE(isOn("mSwitchMap"));
    const int saves = callCount("Account.setOptions");
    tap("mSwitchMap");
    // The option already changes while the question is open. Cancelling has to put both the option
    // and the switch back, and nothing may be sent for it.
    EXPECT_EQ(options()->getOption(OptionTypes::FORCE_DETAIL_MAP).toInt(), 0);
    ASSERT_NE(popupText(), "");
    tap("Popup.mBtCancel");
    driver.settle();
    EXPECT_TRUE(isOn("mSwitchMap"));
    EXPECT_EQ(options()->getOption(OptionTypes::FORCE_DETAIL_MAP).toInt(), 1);
    EXPECT_EQ(callCount("Account.setOptions"), saves);

    // Closing after a change that was taken back still saves once.
    tap("OptionsMap.mBtClose");
    EXPECT_EQ(callCount("Account.setOptions"), saves + 1);
}

TEST_F(OptionsTest, NotificationSwitchesStoreTheChannelsThatAreOn) {
    using O = OptionTypes;
    // With NOTIFICATION_TYPE_NO stored the switch still shows as on; the last row of the table
    // presses it and expects 0.
    options()->setOption(O::NOTIFICATION_FACTORY_MAJORITY, OptionsManager::NOTIFICATION_TYPE_NO);
    open<FXScreen>();
    openPage("mBtNotifications");
    EXPECT_TRUE(isOn("mSwitchFactoryMajorities"));

    // The order of the rows matters, because two switches can share one option: mSwitchCityGrowth
    // leaves 1 stored, and mSwitchSystemCityGrowth then brings it to 0. Pressing the endgame
    // switch twice gives 0, then 1.
    const struct {
        const char* press;
        int option;
        int stored;
    } presses[] = {
        {"mSwitchCityGrowth", O::NOTIFICATION_CITY_GROWTH, 1},
        {"mSwitchSystemCityGrowth", O::NOTIFICATION_CITY_GROWTH, 0},
        {"mSwitchWorkerEnd", O::NOTIFICATION_END_WORKER, 1},
        // The endgame's toast has no switch here, so it is gone once the message is switched.
        {"mSwitchSystemEndgame", O::NOTIFICATION_ENDGAME_WARE_COMPLETED, 0},
        {"mSwitchSystemEndgame", O::NOTIFICATION_ENDGAME_WARE_COMPLETED, 1},
        {"mSwitchFactoryMajorities", O::NOTIFICATION_FACTORY_MAJORITY, 0},
    };
    for (const auto& press : presses) {
        // Read anew for each press, so every switch has to send exactly one save of its own.
        const int saves = callCount("Account.setOptions");
        tap(press.press);
        EXPECT_EQ(options()->getOption(press.option).toInt(), press.stored) << press.press;
        EXPECT_EQ(callCount("Account.setOptions"), saves + 1) << press.press;
    }
    EXPECT_TRUE(isOn("mSwitchSystemAuctionResult"));
    // None of the switches pressed so far concerns mail. A mail switch stores its option too, but
    // also reports the permission in a separate call.
    EXPECT_TRUE(callsOf("Profile.setMailPermissions").empty());

    tap("mSwitchMailEra");
    EXPECT_EQ(options()->getOption(O::NOTIFICATION_ERA_CHANGE).toInt(), 0);
    const std::vector<Value> permissions = callsOf("Profile.setMailPermissions");
    ASSERT_EQ(permissions.size(), 1u);
    EXPECT_EQ(permissions[0][0][0]["mailType"].toInt(), 0);
    EXPECT_EQ(permissions[0][0][0]["activated"].toBool(), false);
}

TEST_F(OptionsTest, TheFeedbackSwitchCannotBePressed) {
    open<FXScreen>();
    openPage("mBtNotifications");
    const int saves = callCount("Account.setOptions");
    EXPECT_FALSE(drive::findShown("mSwitchSystemFeedback")->enabled());
    // Tapping by position brings the press onto the switch although it is disabled; neither its
    // state nor the number of saves may change.
    player.tapAt(drive::findShown("mSwitchSystemFeedback")->getAbsoluteBounds().center());
    EXPECT_FALSE(isOn("mSwitchSystemFeedback"));
    EXPECT_EQ(callCount("Account.setOptions"), saves);
}

TEST_F(OptionsTest, ASitterCannotOpenTheOptions) {
    sitForTheOwner();
    tap("mBtOptions");
    EXPECT_THAT(popupText(), testing::HasSubstr("Only the owner of this account can do that."));
    EXPECT_FALSE(drive::findShown("Options"));
}

TEST_F(OptionsTest, AskedForTheInvitationsInTheEndgameItOpensThemThoughTheirButtonIsOff) {
    const std::string city = core()->profileManager()->getLocationID();
    // Two answers naming the player's own city as the leading capital bring on the endgame. The
    // assertion below stops the test if they did not, since the button would then be on.
    for (const char* wares : {",12", ",13"})
        answerWithInfos(Value::record({{"Resources", "{}"}, {"LeadingCapital", city + wares}}));
    ASSERT_TRUE(core()->gameManager()->isEndgame());
    EXPECT_TRUE(open<OptionsInviteFriends>(Options::OPTIONS_SCREEN_INVITE));
    EXPECT_FALSE(drive::findShown("mBtInviteFriends")->enabled());
}

TEST_F(OptionsTest, ANotificationSwitchKeepsTheChatSwitchedBesideIt) {
    open<FXScreen>();
    openPage("mBtNotifications");
    tap("mSwitchChat");
    ASSERT_FALSE(options()->getBoolOption(OptionTypes::SHOW_CHAT));
    // Storing another option must not bring back an earlier state of the chat, so both the option
    // and the missing ChatSmall are checked after this press.
    tap("mSwitchCityGrowth");
    EXPECT_EQ(options()->getOption(OptionTypes::NOTIFICATION_CITY_GROWTH).toInt(), 1);
    EXPECT_FALSE(options()->getBoolOption(OptionTypes::SHOW_CHAT));
    EXPECT_FALSE(drive::findShown("ChatSmall"));
}
