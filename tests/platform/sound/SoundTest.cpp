/*
 * Plays generated WAV files through the mixer and reads the captured mix back. As each sample of a
 * file has the same level, the volume, pan and number of channels can be read from the last pair
 * of samples. Sound runs alongside the test, so conditions are polled while the event loop is
 * given frames. The rest covers decoding ahead, completion events, unusable files and a missing
 * device.
 */
#include "platform/sound/Sound.h"
#include "base/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundMixer.h"
#include "support/platform/TestArchive.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr std::int16_t LEVEL = 8000;

/// A mono WAV file whose every sample is `LEVEL`.
std::string steadyWave(int milliseconds) {
    // The type decides the width of the field: an `int` gives four bytes, an `int16_t` two, hence
    // the explicit types below.
    const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    // Samples times two bytes. At a rate of 44100, say, 50 ms would give 441 * 50 / 10 = 2205
    // samples, or 4410 bytes.
    const int byteCount = SoundMixer::SAMPLE_RATE / 100 * milliseconds / 10 * 2;
    const std::string pcmMono = bytesOf(std::int16_t{1}) + bytesOf(std::int16_t{1});
    // The RIFF size counts what follows it: 36 bytes of headers and the samples.
    std::string file = "RIFF" + bytesOf(36 + byteCount) + "WAVEfmt " + bytesOf(16) + pcmMono +
                       bytesOf(SoundMixer::SAMPLE_RATE) + bytesOf(SoundMixer::SAMPLE_RATE * 2) +
                       bytesOf(std::int16_t{2}) + bytesOf(std::int16_t{16}) + "data" + bytesOf(byteCount);
    for (int written = 0; written < byteCount; written += 2)
        file += bytesOf(LEVEL);
    return file;
}

// Gives up after 1000 tries with 10 ms between them, so a failing condition costs about ten
// seconds.
template <class Condition> bool soonHolds(Condition condition) {
    for (int tries = 0; tries < 1000; ++tries) {
        EventLoop::instance()->frame();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// Whether the mix comes to these levels, as shares of `LEVEL`.
bool mixSettlesAt(double left, double right) {
    // Looks only at the newest left and right sample, so what was captured before a change took
    // effect does no harm. The tolerance is 50 out of 8000.
    return soonHolds([&] {
        const std::vector<std::int16_t> mix = SoundMixer::instance()->takeCapture();
        return !mix.empty() && std::abs(mix.end()[-2] - left * LEVEL) < 50 && std::abs(mix.back() - right * LEVEL) < 50;
    });
}

} // namespace

TEST(Sound, ChannelsAddUpWithLiveVolumeAndPan) {
    const TestArchive archive;
    archive.add("loop.wav", steadyWave(50));
    archive.add("music.wav", steadyWave(20'000));
    SoundMixer::instance()->startCapture();
    const auto loop = make<Sound>("loop.wav");

    const Ref<SoundChannel> first = loop->play(100'000, {.volume = 0.5});
    EXPECT_TRUE(mixSettlesAt(0.5, 0.5));
    first->setSoundTransform({.volume = 1, .pan = -1});
    // Panning keeps the power: two sides at 1 become one at the square root of 2, as 1 + 1 = 2.
    EXPECT_TRUE(mixSettlesAt(std::sqrt(2), 0));
    for (int count = 0; count < 40; ++count)
        loop->play(100'000, {.volume = 0.01});
    // Leaves the forty quiet channels, 40 * 0.01 = 0.4.
    first->stop();
    EXPECT_TRUE(mixSettlesAt(0.4, 0.4));

    const Ref<SoundChannel> music = make<Sound>("music.wav")->play();
    music->setVolume(0.25);
    // Disposing of the sound must silence its forty channels, or the mix would stay at 0.65.
    loop->dispose();
    EXPECT_TRUE(mixSettlesAt(0.25, 0.25));
}

TEST(Sound, APreparedSoundPlaysWithoutDecodingAndALongOneIsLeftToStream) {
    const TestArchive archive;
    archive.add("loop.wav", steadyWave(50));
    archive.add("music.wav", steadyWave(20'000));
    const auto loop = make<Sound>("loop.wav");
    const auto music = make<Sound>("music.wav");
    loop->prepare();
    music->prepare();
    // Asked without a turn of the loop in between, so preparing has to be finished when it
    // returns.
    EXPECT_TRUE(loop->isDecoded());
    EXPECT_FALSE(music->isDecoded());

    SoundMixer::instance()->startCapture();
    const Ref<SoundChannel> channel = loop->play(100'000);
    EXPECT_TRUE(mixSettlesAt(1, 1));
    channel->stop();
}

TEST(Sound, OnlyAChannelThatPlaysToItsEndCompletes) {
    const TestArchive archive;
    archive.add("click.wav", steadyWave(20));
    const auto click = make<Sound>("click.wav");
    const Ref<SoundChannel> stopped = click->play();
    const Ref<SoundChannel> played = click->play();
    int completions = 0;
    for (const Ref<SoundChannel>& channel : {stopped, played})
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::unowned([&] { ++completions; }));
    stopped->stop();
    // Once the channel no longer plays, its event must already have been sent, as the count is
    // checked straight away.
    EXPECT_TRUE(soonHolds([&] { return !played->isPlaying(); }));
    EXPECT_EQ(completions, 1);
}

TEST(Sound, AMissingOrDamagedFileLogsOnceAndStaysSilent) {
    const TestArchive archive;
    archive.add("damaged.mp3", "this is no sound at all, not even a short one");
    for (const char* path : {"missing.mp3", "damaged.mp3"}) {
        const auto sound = make<Sound>(path);
        EXPECT_FALSE(sound->play());
        // The second attempt must fail without a second entry in the log.
        EXPECT_FALSE(sound->play());
        EXPECT_EQ(Log::takeErrors().size(), 1u) << path;
    }
}

TEST(Sound, IsSilentWithoutADevice) {
    const TestArchive archive;
    archive.add("click.wav", steadyWave(20));
    // With this driver no device opens, and playing gives no channel. The environment outlives the
    // test, so the dummy driver is set again at the end.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(make<Sound>("click.wav")->play());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
