/*
 * Holds a sound's encoded bytes and decodes them on demand, leaving voices and the device to the
 * mixer.
 */
#include "platform/sound/Sound.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/io/Archive.h"
#include "platform/sound/SoundMixer.h"

#include <SDL_mixer.h>

Sound::Sound(std::string_view path) : mPath(path), mSamples(nullptr, &Mix_FreeChunk) {
    std::string error = "the file is empty";
    mFileBytes = Archive::read(path, &error).value_or("");
    if (!isLoaded())
        logErrorOnce("cannot load {}: {}", path, error);
}

Sound::~Sound() = default;

Ref<SoundChannel> Sound::play(int times, const SoundTransform& transform) {
    return isLoaded() ? SoundMixer::instance()->play(*this, times, transform) : nullptr;
}

void Sound::prepare() {
    if (isLoaded())
        SoundMixer::instance()->prepare(*this);
}

void Sound::dispose() {
    // Asks for an existing mixer, so that disposal does not create one. Channels must stop before
    // the samples they play are freed.
    if (const Ref<SoundMixer> mixer = Singleton<SoundMixer>::existing())
        mixer->stopChannelsOf(*this);
    mSamples.reset();
    mFileBytes = {};
    Object::dispose();
}

Mix_Chunk* Sound::samples() {
    if (mSamples)
        return mSamples.get();
    // The bytes are read in place, not copied; `true` closes the reader afterwards.
    mSamples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(mFileBytes.data(), static_cast<int>(mFileBytes.size())), true));
    if (!mSamples) {
        logErrorOnce("cannot decode {}: {}", mPath, Mix_GetError());
        // Without bytes `isLoaded` turns false, so later plays do not try to decode again.
        mFileBytes = {};
    }
    return mSamples.get();
}
