/*
 * Checks what can be heard in the tutorial by counting the mixer's playing voices before and after
 * an event. The fixture taps its way from a fresh start into the first campaign, so the ambience
 * is already running and each test takes its own baseline. A frame has to run after a direct call
 * before the count is read.
 */
#include "manager/interfaces/SMSData.h"
#include "manager/sound/SoundManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"
#include "screens/overlay/SMSWidget.h"
#include "support/game/RunningGameTest.h"
#include "tutorial/manager/TutorialCore.h"

#include <gtest/gtest.h>

namespace {

/// A newcomer, who has set no sound options, at the tutorial's second step.
class TutorialSound : public RunningGameTest {
protected:
    TutorialSound() : RunningGameTest(drive::Start::FRESH) {
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static int playing() { return SoundMixer::instance()->playingCount(); }
};

} // namespace

TEST_F(TutorialSound, EveryTagIsAtFullAndTheAmbienceRunsUntilTheClose) {
    const Ref<SoundManager> sounds = tutorial()->tutorialSoundManager();
    for (const char* tag : {SoundManager::VOLUME_MUSIC, SoundManager::VOLUME_TRAIN, SoundManager::VOLUME_ENVIRONMENT,
                            SoundManager::VOLUME_WARNING, SoundManager::VOLUME_CLICK, SoundManager::VOLUME_CITYFACTORY})
        EXPECT_EQ(sounds->getVolume(tag), 1) << tag;
    // The later counts are relative to this one, so it does not matter how many voices the
    // ambience uses.
    const int ambience = playing();
    EXPECT_GE(ambience, 1);

    // Only the notice of a service rings.
    tutorial()->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_TRAIN_BOUGHT);
    driver.runFrame();
    EXPECT_EQ(playing(), ambience);
    // skip() takes seconds and the delay is in milliseconds. The first notice has to be gone
    // before the second is added.
    driver.skip(SMSWidget::HIDE_SMS_DELAY / 1000.0);
    driver.wait(800);
    tutorial()->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_SERVICE);
    driver.runFrame();
    EXPECT_EQ(playing(), ambience + 1);

    // The notice's sound plays on; the ambience stops. The close may take longer than the short notice plays.
    const int beforeClosing = playing();
    // Held voices do not run out, so the fall of exactly one below is the ambience; had the notice
    // ended meanwhile, the count would drop by two.
    SoundMixer::instance()->holdVoices(true);
    tutorial()->closeTutorial();
    driver.runFrame();
    EXPECT_EQ(playing(), beforeClosing - 1);
    SoundMixer::instance()->holdVoices(false);
}

TEST_F(TutorialSound, TheCityAnnouncesItselfAsItsScreenOpens) {
    play("tap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\nuntil-step FIRST_MAP_TAP\n");
    // Counted once the map waits for its tap, so that the sounds of the steps before it are not
    // taken for the city's.
    const int before = playing();
    play("tap-map city 1\nuntil TutorialCityDetails\n");
    EXPECT_EQ(playing(), before + 1);
}

TEST_F(TutorialSound, TheSoundsThatItsScreensOpenWithAreDecodedWhileItLoads) {
    const Ref<SoundManager> sounds = tutorial()->tutorialSoundManager();
    for (const char* name : {"city", "res001", "res002", "res004", "res005", "sms"})
        EXPECT_TRUE(sounds->getSound(name, false, SoundManager::VOLUME_CITYFACTORY)->isDecoded()) << name;
}
