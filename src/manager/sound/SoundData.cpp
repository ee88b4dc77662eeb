/*
 * Plays one mp3 on as many channels as are asked for and lists them, so that volume changes and
 * stops reach them together. A single play leaves the list when it completes, which also raises
 * SOUND_FINISHED; a loop leaves it through removeChannel() or the sweep at the next play.
 */
#include "manager/sound/SoundData.h"

#include "platform/sound/Sound.h"

SoundData::SoundData(std::string name, bool loop, std::string volumeTag, double volumeMultiplyer)
    : mName(std::move(name)), mLoop(loop), mVolumeTag(std::move(volumeTag)), mVolumeMultiplyer(volumeMultiplyer),
      mSound(make<Sound>("sound/" + mName + ".mp3")) {}

Ref<SoundChannel> SoundData::playSound(double volume) {
    // Owners stop their loops themselves, without telling us.
    if (mLoop)
        std::erase_if(mSoundChannel, [](const Ref<SoundChannel>& channel) { return !channel->isPlaying(); });

    const Ref<SoundChannel> channel = mSound->play(mLoop ? NUM_LOOPS : 1, {.volume = volume});
    if (!channel)
        return nullptr;
    mSoundChannel.push_back(channel);
    if (!mLoop)
        registerEventListener(channel, SoundChannel::SOUND_COMPLETE, {this, &SoundData::onChannelComplete});
    return channel;
}

void SoundData::update(double volume) {
    for (const Ref<SoundChannel>& channel : mSoundChannel)
        channel->setVolume(volume);
}

void SoundData::removeChannel(const Ref<SoundChannel>& channel) {
    // A channel that is no longer listed is left alone, so a second removal does nothing.
    if (std::erase(mSoundChannel, channel) == 0)
        return;
    releaseEventListeners(channel);
    channel->stop();
}

void SoundData::removeAllChannel() {
    // Walks a copy, because removeChannel() erases from the list itself and would invalidate the
    // iteration.
    for (const Ref<SoundChannel>& channel : std::vector(mSoundChannel))
        removeChannel(channel);
}

void SoundData::onChannelComplete(Event& event) {
    // The channel is gone from the list before listeners hear of the end, so they may start the
    // sound again.
    removeChannel(event.target().as<SoundChannel>());
    dispatchEvent(SOUND_FINISHED);
}

void SoundData::dispose() {
    removeAllChannel();
    mSound = kill(mSound);
    RootObject::dispose();
}
