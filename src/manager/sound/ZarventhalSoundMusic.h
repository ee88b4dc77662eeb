#pragma once

#include "system/basic/RootObject.h"

class SoundChannel;
class SoundManager;

/// Plays the music, track after track: the main theme once for a player who has been away, then the quiet one.
class ZarventhalSoundMusic final : public RootObject {
public:
    ZarventhalSoundMusic(const Ref<SoundManager>& sounds, double volumeMultiplyer);

    /// Starts playing, unless it plays already or the time since the last login is not known yet.
    void init(int secondsSinceLastLogin);
    bool isReady() const { return static_cast<bool>(mChannel); }
    void stop();

    void dispose() override;

private:
    void startLoop();

    Ref<SoundManager> mSounds;
    double mVolumeMultiplyer;
    bool mPlaysTheme = false;
    Ref<SoundChannel> mChannel;
};
