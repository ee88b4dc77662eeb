/*
 * Chains music tracks by starting the next one whenever the current one completes. The channel
 * doubles as the sign that music is running, so init() may be called repeatedly until both the
 * login time and an audible music tag are there.
 */
#include "manager/sound/ZarventhalSoundMusic.h"

#include "base/Numbers.h"
#include "manager/sound/SoundManager.h"
#include "platform/sound/SoundChannel.h"

ZarventhalSoundMusic::ZarventhalSoundMusic(const Ref<SoundManager>& sounds, double volumeMultiplyer)
    : mSounds(sounds), mVolumeMultiplyer(volumeMultiplyer) {}

void ZarventhalSoundMusic::init(int secondsSinceLastLogin) {
    constexpr int LONG_ABSENCE = 8 * SECONDS_PER_HOUR;
    if (isReady() || secondsSinceLastLogin <= 0)
        return;
    // Eight hours are 28800 seconds; exactly that many already earn the theme.
    mPlaysTheme = secondsSinceLastLogin >= LONG_ABSENCE;
    startLoop();
}

void ZarventhalSoundMusic::startLoop() {
    stop();
    // The exchange clears the flag, so the next track is the quiet one.
    const char* track = std::exchange(mPlaysTheme, false) ? "music_main" : "music_bg";
    mChannel = mSounds->playSound(track, false, SoundManager::VOLUME_MUSIC, mVolumeMultiplyer);
    registerEventListener(mChannel, SoundChannel::SOUND_COMPLETE, {this, &ZarventhalSoundMusic::startLoop});
}

void ZarventhalSoundMusic::stop() {
    // The listener goes first, so that the end of the old track cannot start a new one.
    if (mChannel)
        releaseEventListeners(std::exchange(mChannel, nullptr));
    mSounds->stopAllSoundByTag(SoundManager::VOLUME_MUSIC);
}

void ZarventhalSoundMusic::dispose() {
    stop();
    RootObject::dispose();
}
