/*
 * Checks how loud, where and how many sounds play, using the mounted content, the shared mixer and
 * a clock moved by hand. Trains report a place on the stage, from which their engine loop gets
 * volume and pan; when many are moving, group loops join in. The tag volumes of the sound manager
 * can silence it all, and one case measures the samples that come out.
 */
#include "base/Clock.h"
#include "base/Teardown.h"
#include "manager/sound/SoundManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundMixer.h"
#include "platform/window/Stage.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class SoundSystem : public testing::Test {
protected:
    SoundSystem() {
        Clock::install(&clock);
        Archive::mount(buildFolder() + "/content");
        atTeardown(&Archive::unmountAll);
        // Made here and not at its declaration, so that the clock and the content are in place
        // first.
        mixer = make<ZarventhalSoundSystem>(sounds);
        // Full volume for each tag, so the figures expected in the tests are the sound system's
        // own.
        for (const char* tag : {"music", "train", "environment", "warning", "cityfactory"})
            sounds->setVolume(tag, 1);
    }

    ~SoundSystem() override {
        // Disposed in reverse order of creation, as the mixer was built on the sound manager.
        mixer->dispose();
        sounds->dispose();
    }

    // Takes fractions of the stage: 0.5 and 0.5 is the centre, while values below 0 or above 1 lie
    // outside.
    static Point onStage(double across, double down) {
        return {across * Stage::getInstance()->stageWidth(), down * Stage::getInstance()->stageHeight()};
    }

    Ref<TrainVoice> addTrain(Point place) {
        const auto train = trains.emplace_back(make<TrainVoice>());
        // Spreads the trains over eras 0 to 5: the first gets 1 and the sixth 0.
        train->era = static_cast<int>(trains.size()) % 6;
        // The loop is stored before the place is reported, so that the report finds a channel to
        // adjust.
        train->channel = mixer->playTrainLoop(*train);
        mixer->trainPosition(place, train);
        return train;
    }

    void tick(int times) {
        for (int count = 0; count < times; ++count) {
            // The manual clock moves only here, by 160 ms a frame, so ten ticks make 1.6 seconds.
            clock.advance(160);
            EventLoop::instance()->frame();
        }
    }

    /// The highest sample that reaches the device in the next moments, from 0 to 1.
    static double listenForPeak() {
        const Ref<SoundMixer> device = SoundMixer::instance();
        device->startCapture();
        // The first take is dropped, so that sound captured earlier is not measured.
        device->takeCapture();
        std::size_t heard = 0;
        int peak = 0;
        // Ends once SAMPLE_RATE samples are in, or after 2000 waits of 10 ms, about 20 seconds, so
        // a silent device cannot hang the test. The waits are real time, as the manual clock does
        // not move here.
        for (int attempt = 0; heard < SoundMixer::SAMPLE_RATE && attempt < 2000; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (const std::int16_t sample : device->takeCapture()) {
                peak = std::max(peak, std::abs(int{sample}));
                ++heard;
            }
        }
        return peak / 32767.0;
    }

    ManualClock clock;
    Ref<SoundManager> sounds = make<SoundManager>();
    Ref<ZarventhalSoundSystem> mixer;
    std::vector<Ref<TrainVoice>> trains;
};

} // namespace

TEST_F(SoundSystem, AnEngineSoundsWhereItsTrainIs) {
    // An engine is loudest at the centre with 0.54, has half of that at either edge and is silent
    // far outside. A negative pan means the left side.
    const struct {
        double across, volume, pan;
    } places[] = {{0.5, 0.54, 0}, {0, 0.27, -0.716}, {1, 0.27, 0.716}, {1.49, 0.01, 0.891}, {-0.9, 0, 0}};
    for (const auto& place : places) {
        const SoundTransform heard = addTrain(onStage(place.across, 0.5))->channel->soundTransform();
        EXPECT_NEAR(heard.volume, place.volume, 0.001) << place.across;
        EXPECT_NEAR(heard.pan, place.pan, 0.02) << place.across;
    }
}

TEST_F(SoundSystem, GroupLoopsTakeOverFromManyTrainsAndEndAgain) {
    while (trains.size() < 25)
        addTrain(onStage(0.5, 0.5));
    tick(3);
    // 25 moving trains do not start the group loops; the 29 below do.
    EXPECT_EQ(mixer->multiTrainVolume(), 0);
    while (trains.size() < 29)
        addTrain(onStage(0.5, 0.5));
    tick(10);
    EXPECT_DOUBLE_EQ(mixer->trainPosition({}, trains[0], false), 0.6);
    // Each of the 29 trains keeps its own loop, and 6 group loops play on top.
    EXPECT_EQ(SoundMixer::instance()->playingCount(), 29 + 6);

    // Four idle trains leave 25 moving, so the 6 group loops end while all 29 engine loops go on.
    for (int parked = 0; parked < 4; ++parked)
        trains[parked]->isIdle = true;
    tick(4);
    EXPECT_EQ(SoundMixer::instance()->playingCount(), 29);
}

TEST_F(SoundSystem, ATrainIsCountedOnceHoweverOftenItReportsAndAgainAfterItLeaves) {
    while (trains.size() < 25)
        addTrain(onStage(0.5, 0.5));
    // That makes 75 further reports from 25 trains; counting reports instead of trains would start
    // the group loops.
    for (int frame = 0; frame < 3; ++frame) {
        for (const Ref<TrainVoice>& train : trains)
            mixer->trainPosition(onStage(0.5, 0.5), train);
    }
    for (int leaving = 0; leaving < 4; ++leaving) {
        mixer->removeTrainPosition(trains[leaving]);
        mixer->trainPosition(onStage(0.5, 0.5), trains[leaving]);
    }
    tick(3);
    EXPECT_EQ(mixer->multiTrainVolume(), 0);
    // Four more reach 29 only if the four that left and came back are counted again; otherwise the
    // total would be 25.
    while (trains.size() < 29)
        addTrain(onStage(0.5, 0.5));
    tick(10);
    EXPECT_DOUBLE_EQ(mixer->trainPosition({}, trains[0], false), 0.6);
}

TEST_F(SoundSystem, TheBackgroundSilencesAllButWantedWarnings) {
    sounds->setAlwaysWarn(true);
    const Ref<SoundChannel> engine = addTrain(onStage(0.5, 0.5))->channel;
    const Ref<SoundChannel> warning = mixer->playFX("sms");
    const Ref<SoundChannel> coins = mixer->playFX("geld");
    mixer->deactivate();
    // Volumes are not negative, so a sum of 0 proves that both are silent.
    EXPECT_EQ(engine->soundTransform().volume + coins->soundTransform().volume, 0);
    EXPECT_DOUBLE_EQ(warning->soundTransform().volume, 0.6);

    // At -1 the warning is not even started, so no channel comes back.
    sounds->setVolume("warning", -1);
    EXPECT_FALSE(mixer->playFX("sms"));
}

TEST_F(SoundSystem, TheMixIsHeardDoesNotClipAndFollowsTheVolumes) {
    mixer->startGame();
    mixer->setLastLogin(3600);
    for (int train = 0; train < 10; ++train)
        addTrain(onStage(0.1 * train, 0.5));
    mixer->playFX("geld");
    mixer->playFX("notify_achievement");
    mixer->playLocation("res020");
    const double peak = listenForPeak();
    // The lower bound shows that something is heard, the upper that ten engines and the effects
    // together stay below full scale.
    EXPECT_GT(peak, 0.05);
    EXPECT_LT(peak, 0.95);

    for (const char* tag : {"music", "train", "environment", "warning", "cityfactory"})
        sounds->setVolume(tag, 0);
    for (const Ref<TrainVoice>& train : trains)
        mixer->trainPosition(onStage(0.5, 0.5), train);
    // This first capture is ignored, as it may still hold sound from before the mute.
    listenForPeak();
    EXPECT_EQ(listenForPeak(), 0);
}

TEST_F(SoundSystem, MutingTheTrainsSilencesEnginesThatAreNotOnTheMap) {
    const Ref<SoundChannel> engine = addTrain(onStage(0.5, 0.5))->channel;
    // Hidden under a screen, the train reports no place; only a mute reaches its loop.
    sounds->setVolume("train", 0.5);
    // Halving the volume does not touch the running loop, which keeps the 0.54 it got at the
    // centre.
    EXPECT_NEAR(engine->soundTransform().volume, 0.54, 0.001);
    sounds->setVolume("train", 0);
    EXPECT_EQ(engine->soundTransform().volume, 0);
}
