/*
 * Keeps one record per sound name and a level per tag, and works out from them how loud each sound
 * plays. A request passes through audibleRecord(), which refuses silent tags and creates the
 * record on first use; the record then opens the channels. Changes of a tag or of the master level
 * are pushed to the channels already playing, except where an owner sets the volume itself.
 */
#include "manager/sound/SoundManager.h"

#include "manager/core/Core.h"
#include "manager/options/OptionsManager.h"
#include "manager/sound/SoundData.h"
#include "manager/sound/ZarventhalSoundSystem.h"

#include <algorithm>

Ref<SoundData> SoundManager::audibleRecord(std::string_view name, bool loop, std::string_view volumeTag,
                                           double multiplier) {
    // Checked before the map is touched, so a muted tag loads no file. A tag that was never set
    // also reads as 0.
    if (getVolume(volumeTag) <= 0 || isDisposed())
        return nullptr;
    // Indexing inserts an empty entry for a new name, which is filled right below. For a known
    // name the loop, tag and multiplier passed in are ignored.
    Ref<SoundData>& record = mSounds[std::string(name)];
    if (!record)
        record = make<SoundData>(std::string(name), loop, std::string(volumeTag), multiplier);
    return record;
}

double SoundManager::volumeOf(const SoundData& record) const {
    const bool ignoresMaster = mAlwaysWarn && record.getVolumeTag() == VOLUME_WARNING;
    // A tag at 0.5, a multiplier of 0.8 and a master level of 0.5 give 0.2; a warning that ignores
    // the master gets 0.4.
    return getVolume(record.getVolumeTag()) * record.volumeMultiplyer() * (ignoresMaster ? 1 : mMasterVolume);
}

Ref<SoundChannel> SoundManager::playSound(std::string_view name, bool loop, std::string_view volumeTag,
                                          double volumeMultiplyer) {
    const Ref<SoundData> record = audibleRecord(name, loop, volumeTag, volumeMultiplyer);
    if (!record)
        return nullptr;
    // An engine loop is silent until it has been placed, or each would start at full blast.
    return record->playSound(loop && volumeTag == VOLUME_TRAIN ? 0 : volumeOf(*record));
}

Ref<Sound> SoundManager::getSound(std::string_view name, bool loop, std::string_view volumeTag,
                                  double volumeMultiplyer) {
    const Ref<SoundData> record = audibleRecord(name, loop, volumeTag, volumeMultiplyer);
    return record ? record->getSound() : nullptr;
}

void SoundManager::stopSound(std::string_view name, const Ref<SoundChannel>& channel) {
    if (const auto found = mSounds.find(name); found != mSounds.end())
        found->second->removeChannel(channel);
}

void SoundManager::stopAllSoundByTag(std::string_view tag) {
    for (const auto& [name, record] : mSounds) {
        // Compares the tag the record was created with, not the one a later request named.
        if (record->getVolumeTag() == tag)
            record->removeAllChannel();
    }
}

double SoundManager::getVolume(std::string_view tag) const {
    const auto found = mVolume.find(tag);
    return found == mVolume.end() ? 0 : found->second;
}

void SoundManager::setVolume(std::string_view tag, double volume, bool update) {
    const double level = std::clamp(volume, 0.0, 1.0);
    // The level is stored even without an update, so later plays and owners that ask for it get
    // the new value.
    mVolume[std::string(tag)] = level;
    // An owner shapes its sound only while it is on the map; a muted group must fall silent also when none is.
    for (const auto& [name, record] : mSounds) {
        if (update && record->getVolumeTag() == tag && (level == 0 || !record->isShapedByOwner()))
            record->update(volumeOf(*record));
    }
}

void SoundManager::setMasterVolume(double level) {
    mMasterVolume = level;
    updateVolume();
}

void SoundManager::updateVolume() {
    for (const auto& [name, record] : mSounds) {
        // At a master level of 0 the owners' sounds are included, since an owner that is off the
        // map would not silence its own.
        if (mMasterVolume == 0 || !record->isShapedByOwner())
            record->update(volumeOf(*record));
    }
}

void SoundManager::updateAllVolumesFromOptionManager() {
    constexpr std::pair<const char*, int> OPTION_OF_TAG[] = {
        {VOLUME_MUSIC, OptionTypes::AUDIO_MUSIC_VOL},
        {VOLUME_TRAIN, OptionTypes::AUDIO_TRAIN_VOL},
        {VOLUME_ENVIRONMENT, OptionTypes::AUDIO_ENVIRONMENT_VOL},
        {VOLUME_WARNING, OptionTypes::AUDIO_WARNING_VOL},
        {VOLUME_CLICK, OptionTypes::AUDIO_CLICK_VOL},
        {VOLUME_CITYFACTORY, OptionTypes::AUDIO_CITYFACTORY_VOL},
    };
    const Ref<OptionsManager> options = core()->optionsManager();
    if (!options)
        return;
    // Read before the tags are set, because setVolume() already reaches volumeOf(), which depends
    // on it.
    mAlwaysWarn = options->getOption(OptionTypes::AUDIO_ALWAYSWARNING_ENABLED).toBool();
    // Options hold percentages: 35 becomes 0.35.
    for (const auto& [tag, option] : OPTION_OF_TAG)
        setVolume(tag, options->getOption(option).toDouble() / 100);
    // Comes last: until the music tag has a level, playSound() returns null and no track would
    // start.
    core()->zarventhalSoundSystem()->startMusic();
}

void SoundManager::updateAllVolumes(double volume) {
    // The comparison goes through string_view so that it compares the text and not the pointers.
    // For the train tag the level is only stored.
    for (const char* tag :
         {VOLUME_MUSIC, VOLUME_TRAIN, VOLUME_ENVIRONMENT, VOLUME_WARNING, VOLUME_CLICK, VOLUME_CITYFACTORY})
        setVolume(tag, volume, tag != std::string_view(VOLUME_TRAIN));
}

void SoundManager::dispose() {
    stopAllSounds();
    RootObject::dispose();
}
