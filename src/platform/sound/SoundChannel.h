#pragma once

#include "platform/loop/EventDispatcher.h"

class Sound;

/// How loud a channel plays, and where.
struct SoundTransform {
    /// 0 is silent and 1 the sound as recorded; more amplifies.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// One playing of a sound. It goes on when its holder lets go of it. A channel made on its own plays nothing.
class SoundChannel final : public EventDispatcher {
public:
    /// Dispatched on a frame after the sound has played to its end; not after `stop`.
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    bool isPlaying() const { return mVoice != NO_VOICE; }
    void stop();

    const SoundTransform& soundTransform() const { return mTransform; }
    void setSoundTransform(const SoundTransform& transform);
    void setVolume(double volume) { setSoundTransform({volume, mTransform.pan}); }

    void dispose() override;

private:
    friend class SoundMixer;
    static constexpr int NO_VOICE = -1;

    int mVoice = NO_VOICE;
    Ref<Sound> mSound;
    SoundTransform mTransform;
};
