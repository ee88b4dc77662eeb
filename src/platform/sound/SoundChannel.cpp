/*
 * Passes a channel's calls to the mixer while it has a voice; without one, `stop` does nothing and
 * a transform is only stored.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/SoundMixer.h"

void SoundChannel::stop() {
    if (isPlaying())
        SoundMixer::instance()->releaseVoice(mVoice);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    mTransform = transform;
    if (isPlaying())
        SoundMixer::instance()->applyTransform(mVoice, mTransform);
}

void SoundChannel::dispose() {
    stop();
    EventDispatcher::dispose();
}
