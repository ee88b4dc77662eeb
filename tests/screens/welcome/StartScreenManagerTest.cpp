/*
 * Checks what greets a player on entry: the era announcement, picked by a plain function, and the
 * screens that open in a running game. The game tests set these off with core events and prepared
 * server answers, then search the interface for a screen by name after a fixed wait.
 */
#include "screens/welcome/StartScreenManager.h"

#include "base/Json.h"
#include "localworld/Steering.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/message/MessageData.h"
#include "manager/message/ThreadData.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "screens/welcome/ExtraActionCtrl.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

namespace {

TEST(EraAnnouncement, TellsWhatHappenedSinceTheLastLogin) {
    EXPECT_EQ(eraAnnouncementFor(86, 100000, 1000, false), EraAnnouncement::NO_ERA);
    EXPECT_EQ(eraAnnouncementFor(86, 100000, 3000, false), EraAnnouncement::NEXT_ERA);
    // The next two calls each change one argument of this one. Setting the flag silences the
    // announcement, and so does a third argument of 999, which falls below the second argument's
    // 1000 instead of above it.
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 1001, false), EraAnnouncement::CURRENT_ERA);
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 1001, true), EraAnnouncement::NO_ERA);
    EXPECT_EQ(eraAnnouncementFor(40, 1000, 999, false), EraAnnouncement::NO_ERA);
}

class WelcomeTest : public RunningGameTest {
protected:
    bool shows(std::string_view screen) {
        // The wait comes before the only look, so a false answer means that the screen is not
        // there once this time has passed.
        driver.wait(1500);
        return static_cast<bool>(FXUI::getInstance()->searchElementByName(screen));
    }

    static void advise(const char* text) {
        // The text doubles as the ID, so two pieces of advice with different texts also carry
        // different IDs.
        const Value data = Value::record(
            {{"ID", text}, {"replyTo", "advice"}, {"author", Utils::ORVIK_GUID}, {"releaseDate", 0}, {"text", text}});
        const auto thread = make<ThreadData>(data, false, MessageProperties::MESSAGE_GROUP_PERSONAL);
        core()->dispatchEvent(CoreEvents::EVENT_ORVIK_MESSAGE, make<MessageData>(data, thread, false));
        thread->dispose();
    }
};

TEST_F(WelcomeTest, ANewEraThenPassengersAndOnlyCurrentAdviceAreAnnounced) {
    core()->optionsManager()->setOption(OptionTypes::VISUAL_PASSENGER_TRANSPORTS_POPUP_SHOWN, 0);
    StartScreenManager::getInstance()->init();
    core()->dispatchEvent(CoreEvents::EVENT_CHANGE_ERA);
    ASSERT_TRUE(shows("EraChange"));
    // The passenger screen has to queue behind the era change: it may appear only after the tap
    // below has closed that one.
    EXPECT_FALSE(shows("NewFeatureScreen"));
    tap("EraChange.mBtContinuePlaying");
    ASSERT_TRUE(shows("NewFeatureScreen"));

    advise("#0#0 Too late");
    EXPECT_FALSE(shows("IGM"));
    advise("#0#60 Good morning");
    EXPECT_TRUE(shows("IGM"));
}

TEST_F(WelcomeTest, TheInstallBonusIsOfferedWhenThereIsNoRegistrationBonus) {
    EXPECT_FALSE(shows("WarningConvertBonus"));
    // The answer must be waiting before init() runs, since it replaces the body of the next call
    // of that name.
    driver.world().steering().answer(
        "GUI.getExtraActionBonus",
        *parseJson(R"({"7": [{"func": "Resources.AddResource", "parameter": ["PAYMENT", 50]}]})"));
    core()->extraActionCtrl()->init();
    EXPECT_TRUE(shows("WarningConvertBonus"));
}

} // namespace
