#pragma once

#include "platform/sound/SoundChannel.h"

#include <array>
#include <memory>

/// The audio device and its voices. The device is opened by the first sound; without one, the game stays silent.
class SoundMixer final : public Object {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int MAX_CHANNELS = 64;

    SoundMixer();
    ~SoundMixer() override;

    static Ref<SoundMixer> instance();

    /// Behaves as if there were no device, which spares a headless run the decoding. Call it before the first sound.
    void disable() { mMayOpen = false; }
    int playingCount() const;

    /// Starts recording what goes to the device, for a test to listen to.
    void startCapture();
    /// What was recorded since the last call: left and right samples in turn.
    std::vector<std::int16_t> takeCapture();
    /// Holds the voices that play where they are, or lets them go on, for a test that must find a short sound still
    /// playing after slow work: the device plays in real time. A held voice counts as playing.
    void holdVoices(bool hold);

    void dispose() override;

private:
    friend class Sound;
    friend class SoundChannel;
    class Device;

    /// The voice after the ordinary ones plays straight from the encoded file.
    static constexpr int STREAM_VOICE = MAX_CHANNELS;

    bool open();
    void prepare(Sound& sound);
    Ref<SoundChannel> play(Sound& sound, int times, const SoundTransform& transform);
    int startVoice(Sound& sound, int times, const SoundTransform& transform);
    void applyTransform(int voice, const SoundTransform& transform);
    void releaseVoice(int voice);
    void stopChannelsOf(const Sound& sound);
    void onEnterFrame();

    bool mMayOpen = true;
    std::unique_ptr<Device> mDevice;
    std::array<Ref<SoundChannel>, MAX_CHANNELS + 1> mVoices;
};
