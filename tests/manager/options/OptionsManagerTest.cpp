/*
 * Checks how player options are held, sent to the server and read back in the world of
 * SignedInTest. Options sit under string keys, some beside a twin with a MOB_ prefix; a save goes
 * out as Account.setOptions, and its outcome decides whether the callback runs.
 */
#include "manager/options/OptionsManager.h"

#include "base/Json.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "support/game/SignedInTest.h"

namespace {

class OptionsManagerTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        core()->registerAndInit(CtrlTypes::OPTIONS_MANAGER, options);
    }

    Ref<OptionsManager> options = make<OptionsManager>();
};

TEST_F(OptionsManagerTest, SavesItsOwnValuesBesideThoseOfTheBrowserClient) {
    const std::string thread = "0b7c1f0e-1111-2222-3333-444455556666";
    options->setOptions(Value::record(
        {{"58", "de-DE"}, {"65", 10}, {"MOB_65", 62.5}, {thread, true}, {"MOB_" + thread, false}, {"MOB_74", 1}}));
    // Both 65 and MOB_65 were given, as 10 and 62.5; the prefixed value is the one that is read.
    EXPECT_EQ(options->getOptions()[OptionTypes::AUDIO_MUSIC_VOL], 62.5);
    EXPECT_EQ(options->getOptions()[OptionTypes::AUDIO_ALWAYSWARNING_ENABLED], 1) << "it has no plain twin";
    EXPECT_EQ(options->getNotificationsOptions(), Value::record({{"MOB_" + thread, false}}));

    options->setOption(OptionTypes::AUDIO_MUSIC_VOL, 0, true);
    pass();
    EXPECT_EQ(options->getOption(OptionTypes::AUDIO_MUSIC_VOL, 80), 0);
    const Value sent = callsOf("Account.setOptions").at(0);
    EXPECT_EQ(sent[0], "de-DE");
    const Value text = *parseJson(sent[1].toString());
    // The plain twins go back unchanged, as 10 and true, and only the prefixed key takes the new
    // 0. The language travels apart as the first argument, so it gets no prefixed key.
    EXPECT_EQ(Value::list({text["65"], text["MOB_65"], text[thread], text["MOB_" + thread], text["MOB_58"]}),
              Value::list({10, 0, true, false, {}}));
}

TEST_F(OptionsManagerTest, CallsBackOnlyForASuccessfulSave) {
    options->setOption(OptionTypes::LANGUAGE, "en-GB");
    int saves = 0;
    const auto count = Callback<>::unowned([&] { ++saves; });
    // One call fails, so the first save is lost and the second gets through with the same
    // callback.
    world->steering().fault(localworld::Steering::Fault::EXCEPTION, 1);
    options->saveOptions(count);
    pass();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(options->getOptionsByType(OptionsManager::INITIAL_TYPE).size(), 0);

    options->saveOptions(count);
    pass(2000);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(options->getOptionsByType(OptionsManager::INITIAL_TYPE)["58"], "en-GB");
}

TEST_F(OptionsManagerTest, ReadsNotificationChannelsFromTheMaskOrTheDefault) {
    const auto channels = [&] {
        std::string on;
        for (const int channel : {1, 2, 3, 4})
            on += options->getBoolOption(OptionTypes::NOTIFICATION_CITY_GROWTH, channel) ? 'x' : '-';
        return on;
    };
    EXPECT_EQ(channels(), "xx--");
    // As a mask, 5 is 4 + 1: channels 1 and 4 are on, 2 is off, and so is 3, though it shares a
    // bit with the mask.
    options->setOption(OptionTypes::NOTIFICATION_CITY_GROWTH, "5");
    EXPECT_EQ(channels(), "x--x");
    // -1 brings back the default; it is not read as a mask with every bit set.
    options->setOption(OptionTypes::NOTIFICATION_CITY_GROWTH, -1);
    EXPECT_EQ(channels(), "xx--");
}

} // namespace
