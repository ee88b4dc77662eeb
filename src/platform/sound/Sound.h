#pragma once

#include "platform/sound/SoundChannel.h"

#include <memory>

struct Mix_Chunk;

/// A sound file of the archive (MP3 or WAV), decoded when it is first played. One that is missing or damaged logs one
/// error and stays silent.
class Sound final : public Object {
public:
    explicit Sound(std::string_view path);
    ~Sound() override;

    bool isLoaded() const { return !mFileBytes.empty(); }
    bool isDecoded() const { return mSamples != nullptr; }

    /// Decodes it now, so that its first play starts without decoding it: for a sound that a screen plays as it
    /// opens. Nothing for a long file, which is streamed when it plays once, or when there is no device.
    void prepare();

    /// Plays it from the start, `times` times in a row. Null when it is not loaded, or there is no device or no free
    /// channel. A long file that plays once, such as music, is streamed and then has no pan.
    Ref<SoundChannel> play(int times = 1, const SoundTransform& transform = {});

    /// Stops its channels too.
    void dispose() override;

private:
    friend class SoundMixer;

    /// Null when the file cannot be decoded. Needs an open device.
    Mix_Chunk* samples();

    std::string mPath;
    std::string mFileBytes;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> mSamples;
};
