#pragma once

#include "system/basic/RootObject.h"

#include <map>

class Sound;
class SoundChannel;
class SoundData;

/// Plays the archive's sounds by name, each on a volume tag that an audio option controls. Until the options have been
/// applied every tag is silent.
class SoundManager final : public RootObject {
public:
    static constexpr const char* VOLUME_MUSIC = "music";
    static constexpr const char* VOLUME_TRAIN = "train";
    static constexpr const char* VOLUME_ENVIRONMENT = "environment";
    static constexpr const char* VOLUME_WARNING = "warning";
    static constexpr const char* VOLUME_CLICK = "click";
    static constexpr const char* VOLUME_CITYFACTORY = "cityfactory";

    /// Null when the tag is silent or nothing can be played. A name keeps the settings with which it first played.
    Ref<SoundChannel> playSound(std::string_view name, bool loop, std::string_view volumeTag,
                                double volumeMultiplyer = 1);
    /// The loaded sound, for an owner that plays and shapes it itself. Null when the tag is silent.
    Ref<Sound> getSound(std::string_view name, bool loop, std::string_view volumeTag, double volumeMultiplyer = 1);
    void stopSound(std::string_view name, const Ref<SoundChannel>& channel);
    void stopAllSoundByTag(std::string_view tag);
    void stopAllSounds() { killArray(mSounds); }

    /// From 0 to 1.
    double getVolume(std::string_view tag) const;
    void setVolume(std::string_view tag, double volume, bool update = true);
    double getStreamVolume() const { return getVolume(VOLUME_TRAIN); }
    void setStreamVolume(double volume) { setVolume(VOLUME_TRAIN, volume, false); }
    /// The level that enters every volume.
    void setMasterVolume(double level);
    /// Lets warnings ignore the master level, so that they are heard in the background.
    void setAlwaysWarn(bool always) { mAlwaysWarn = always; }
    /// Applies the volumes again. Engines and aircraft are left to their owners, unless the master level is 0.
    void updateVolume();
    /// Takes the tags' volumes from the player's options, and starts the music.
    void updateAllVolumesFromOptionManager();
    /// Puts every tag at one volume, whatever the player's options, and starts nothing. The engines' loops are left to
    /// their owners.
    void updateAllVolumes(double volume = 1);

    void dispose() override;

private:
    Ref<SoundData> audibleRecord(std::string_view name, bool loop, std::string_view volumeTag, double multiplier);
    double volumeOf(const SoundData& record) const;

    std::map<std::string, Ref<SoundData>, std::less<>> mSounds;
    std::map<std::string, double, std::less<>> mVolume;
    double mMasterVolume = 1;
    bool mAlwaysWarn = false;
};
