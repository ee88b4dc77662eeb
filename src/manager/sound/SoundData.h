#pragma once

#include "system/basic/RootObject.h"

class Sound;
class SoundChannel;

/// One sound file, loaded once, with the channels that play it.
class SoundData final : public RootObject {
public:
    /// A sound that is not looped has played to its end.
    static constexpr const char* SOUND_FINISHED = "SOUND_PLAYED";

    SoundData(std::string name, bool loop, std::string volumeTag, double volumeMultiplyer);

    const std::string& getName() const { return mName; }
    const std::string& getVolumeTag() const { return mVolumeTag; }
    double volumeMultiplyer() const { return mVolumeMultiplyer; }
    Ref<Sound> getSound() const { return mSound; }
    /// Engines and aircraft get their volume from where they are on the screen.
    bool isShapedByOwner() const { return mName.starts_with("zug") || mName.starts_with("sky"); }

    Ref<SoundChannel> playSound(double volume);
    /// Gives every playing channel that volume.
    void update(double volume);
    void removeChannel(const Ref<SoundChannel>& channel);
    void removeAllChannel();

    void dispose() override;

private:
    static constexpr int NUM_LOOPS = 100'000;

    void onChannelComplete(Event& event);

    std::string mName;
    bool mLoop;
    std::string mVolumeTag;
    double mVolumeMultiplyer;
    Ref<Sound> mSound;
    std::vector<Ref<SoundChannel>> mSoundChannel;
};
