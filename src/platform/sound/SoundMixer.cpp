/*
 * Plays sounds through SDL_mixer on numbered voices, where each slot of `mVoices` holds the
 * channel that sounds on it. `play` opens the device on first use, then streams a long file that
 * plays once or gives decoded samples to a free ordinary voice. A voice is released by `stop`, by
 * disposal, or by the frame listener once it has finished. The audio thread applies the gains and
 * fills the capture, so what it shares with the main thread is atomic, locked or set while the
 * voice is silent.
 */
#include "platform/sound/SoundMixer.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>

namespace {

constexpr int STEREO = 2;
constexpr int DEVICE_BUFFER_FRAMES = 2048;
/// Decoding more than this in one go would be felt as a stall.
constexpr size_t STREAMED_FILE_BYTES = 200'000;
constexpr double MAX_VOLUME = 4;

double audibleVolume(const SoundTransform& transform) {
    // A negative or NaN volume fails the comparison and becomes silence.
    return transform.volume > 0 ? std::min(transform.volume, MAX_VOLUME) : 0;
}

/// Volume and pan of one voice. The library's own have only 128 steps, and click when they change.
class VoiceGain {
public:
    void aimAt(const SoundTransform& transform) {
        const double pan = std::isnan(transform.pan) ? 0 : std::clamp(transform.pan, -1.0, 1.0);
        // The square roots keep the summed power of both sides constant: the centre gives 1 and 1,
        // full right gives 0 and about 1.41.
        mTarget[0] = static_cast<float>(audibleVolume(transform) * std::sqrt(1 - pan));
        mTarget[1] = static_cast<float>(audibleVolume(transform) * std::sqrt(1 + pan));
    }

    /// Only while the voice is silent.
    void startAt(const SoundTransform& transform) {
        aimAt(transform);
        // Starts at the target, so that the new sound does not glide from the gain of the voice's
        // previous one.
        mCurrent = {mTarget[0], mTarget[1]};
    }

    /// Runs on the audio thread.
    static void effect(int, void* stream, int byteCount, void* self) {
        static_cast<VoiceGain*>(self)->apply({static_cast<std::int16_t*>(stream), byteCount / sizeof(std::int16_t)});
    }

private:
    void apply(std::span<std::int16_t> samples) {
        // The gain moves by at most this much per frame, so going from 0 to 1 takes 500 frames,
        // about 11 ms at 44100 Hz.
        constexpr float GLIDE_PER_FRAME = 0.002f;
        for (size_t side = 0; side < STEREO; ++side) {
            const float target = mTarget[side];
            float& gain = mCurrent[side];
            // Left and right samples alternate, so each side visits every second one.
            for (size_t i = side; i < samples.size(); i += STEREO) {
                gain = std::clamp(target, gain - GLIDE_PER_FRAME, gain + GLIDE_PER_FRAME);
                // Amplified samples can leave the 16-bit range, so they are clamped before the
                // cast.
                samples[i] = static_cast<std::int16_t>(std::clamp<float>(samples[i] * gain, INT16_MIN, INT16_MAX));
            }
        }
    }

    // Written by the main thread while the audio thread reads it; `mCurrent` belongs to the audio
    // thread once the voice plays.
    std::array<std::atomic<float>, STEREO> mTarget{};
    std::array<float, STEREO> mCurrent{};
};

} // namespace

/// The open device, and all that its thread touches.
class SoundMixer::Device {
public:
    Device() {
        mHasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The last argument allows no change of format, so the gain effect and the capture can
        // count on 16-bit stereo.
        mIsOpen =
            mHasAudio && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, DEVICE_BUFFER_FRAMES, nullptr, 0) == 0;
        if (mIsOpen)
            Mix_AllocateChannels(MAX_CHANNELS);
        else
            logInfo("playing without sound: {}", SDL_GetError());
    }

    ~Device() {
        // The music has to be freed before the mixer closes; as a member it would otherwise
        // outlive this body.
        stream.reset();
        if (mIsOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (mHasAudio)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return mIsOpen; }

    void startCapture() { Mix_SetPostMix(&record, this); }

    std::vector<std::int16_t> takeCapture() {
        // `record` appends under the same lock on the audio thread.
        const std::lock_guard lock(mCaptureMutex);
        return std::exchange(mCapture, {});
    }

    std::array<VoiceGain, MAX_CHANNELS> gains;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, &Mix_FreeMusic};

private:
    static void record(void* self, Uint8* bytes, int byteCount) {
        Device& device = *static_cast<Device*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        const std::lock_guard lock(device.mCaptureMutex);
        device.mCapture.insert(device.mCapture.end(), samples, samples + byteCount / sizeof *samples);
    }

    bool mHasAudio;
    bool mIsOpen;
    std::mutex mCaptureMutex;
    std::vector<std::int16_t> mCapture;
};

SoundMixer::SoundMixer() {
    EventLoop::instance()->addEventListener(EventLoop::ENTER_FRAME, {this, &SoundMixer::onEnterFrame});
}

SoundMixer::~SoundMixer() = default;

Ref<SoundMixer> SoundMixer::instance() {
    return Singleton<SoundMixer>::instance();
}

int SoundMixer::playingCount() const {
    return static_cast<int>(std::ranges::count_if(mVoices, [](const Ref<SoundChannel>& voice) { return bool(voice); }));
}

void SoundMixer::startCapture() {
    if (open())
        mDevice->startCapture();
}

std::vector<std::int16_t> SoundMixer::takeCapture() {
    return mDevice ? mDevice->takeCapture() : std::vector<std::int16_t>();
}

void SoundMixer::holdVoices(bool hold) {
    if (!mDevice || !mDevice->isOpen())
        return;
    if (hold) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SoundMixer::dispose() {
    // Voices go first, because releasing them needs the device.
    for (int voice = 0; voice <= STREAM_VOICE; ++voice)
        releaseVoice(voice);
    mDevice.reset();
    mMayOpen = false;
    Object::dispose();
}

bool SoundMixer::open() {
    // The flag is cleared before the attempt, so a device that failed to open is not tried again.
    if (std::exchange(mMayOpen, false))
        mDevice = std::make_unique<Device>();
    return mDevice && mDevice->isOpen();
}

void SoundMixer::prepare(Sound& sound) {
    if (sound.mFileBytes.size() <= STREAMED_FILE_BYTES && open())
        sound.samples();
}

Ref<SoundChannel> SoundMixer::play(Sound& sound, int times, const SoundTransform& transform) {
    const int voice = open() ? startVoice(sound, times, transform) : SoundChannel::NO_VOICE;
    if (voice == SoundChannel::NO_VOICE)
        return nullptr;
    const auto channel = make<SoundChannel>();
    channel->mVoice = voice;
    channel->mSound = &sound;
    channel->mTransform = transform;
    // The slot's reference keeps the channel alive when the caller drops its own.
    return mVoices[voice] = channel;
}

int SoundMixer::startVoice(Sound& sound, int times, const SoundTransform& transform) {
    const std::string& file = sound.mFileBytes;
    // There is one stream voice. A file of 300,000 bytes that plays twice, or while another
    // streams, is decoded whole instead.
    if (times <= 1 && file.size() > STREAMED_FILE_BYTES && !mVoices[STREAM_VOICE]) {
        // The stream reads from the sound's own bytes, so these must stay until it is reset.
        mDevice->stream.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true));
        applyTransform(STREAM_VOICE, transform);
        if (mDevice->stream && Mix_PlayMusic(mDevice->stream.get(), 1) == 0)
            return STREAM_VOICE;
        // After a failure the sound still gets a chance as an ordinary voice.
        mDevice->stream.reset();
    }

    const int voice = static_cast<int>(std::find(mVoices.begin(), mVoices.end(), nullptr) - mVoices.begin());
    // With all ordinary voices taken, the search ends at the stream slot or past the array, and
    // both are refused before any decoding.
    if (voice >= MAX_CHANNELS || !sound.samples())
        return SoundChannel::NO_VOICE;
    // Gain and effect are in place before the voice starts, so its first buffer already has the
    // right volume.
    mDevice->gains[voice].startAt(transform);
    Mix_RegisterEffect(voice, &VoiceGain::effect, nullptr, &mDevice->gains[voice]);
    // The library counts repeats after the first playing: 3 times becomes 2, and 0 or 1 becomes 0.
    if (Mix_PlayChannel(voice, sound.samples(), std::max(times, 1) - 1) == voice)
        return voice;
    Mix_UnregisterAllEffects(voice);
    return SoundChannel::NO_VOICE;
}

void SoundMixer::applyTransform(int voice, const SoundTransform& transform) {
    // Music volume has whole steps. Rounding up keeps a faint one audible: 0.001 of 128 gives 1,
    // not 0.
    if (voice == STREAM_VOICE)
        Mix_VolumeMusic(static_cast<int>(std::ceil(audibleVolume(transform) * MIX_MAX_VOLUME)));
    else
        mDevice->gains[voice].aimAt(transform);
}

void SoundMixer::releaseVoice(int voice) {
    // Emptying the slot first makes a second release do nothing, while this reference keeps the
    // channel alive to the end.
    const Ref<SoundChannel> channel = std::exchange(mVoices[voice], nullptr);
    if (!channel)
        return;
    if (voice == STREAM_VOICE) {
        mDevice->stream.reset();
    } else {
        Mix_HaltChannel(voice);
        Mix_UnregisterAllEffects(voice);
    }
    channel->mVoice = SoundChannel::NO_VOICE;
    // Let go only after playback has stopped, since the voice was reading the sound's data.
    channel->mSound = nullptr;
}

void SoundMixer::stopChannelsOf(const Sound& sound) {
    for (int voice = 0; voice <= STREAM_VOICE; ++voice) {
        if (mVoices[voice] && mVoices[voice]->mSound == &sound)
            releaseVoice(voice);
    }
}

void SoundMixer::onEnterFrame() {
    for (int voice = 0; voice <= STREAM_VOICE; ++voice) {
        const Ref<SoundChannel> channel = mVoices[voice];
        // An empty slot is skipped before the library is asked, so no call reaches it when no
        // device was opened.
        if (!channel || (voice == STREAM_VOICE ? Mix_PlayingMusic() : Mix_Playing(voice)))
            continue;
        // Released before the event, so a listener sees the channel as stopped and can already
        // reuse the voice.
        releaseVoice(voice);
        channel->dispatchEvent(SoundChannel::SOUND_COMPLETE);
    }
}
