/*
 * Mixes music, ambience, effects and trains on top of SoundManager, which holds the tags' levels
 * and the channels. Trains report their place through trainPosition(), which sets volume and pan
 * of their own loops. A repeating timer moves the faders and then counts the sounding trains; when
 * there are many, shared group loops fade in while duck() lowers the single engines. Volumes set
 * directly on a channel bypass the manager, so the code here multiplies in the tag's level and the
 * overall level itself.
 */
#include "manager/sound/ZarventhalSoundSystem.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "manager/sound/SoundManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundMusic.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/window/Stage.h"
#include "utils/timer/TimerManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

// Enters each level below: music comes to 0.8, trains to 1.8, effects to 0.6. These are
// multipliers and may exceed 1.
constexpr double DEVICE_MIX = 4;
constexpr double LEVEL_MUSIC = 0.2 * DEVICE_MIX;
constexpr double LEVEL_AMBIENT = 0.2 * DEVICE_MIX;
constexpr double LEVEL_TRAIN = 0.45 * DEVICE_MIX;
constexpr double LEVEL_FX = 0.15 * DEVICE_MIX;
constexpr double LEVEL_AIRPLANE = 0.2 * DEVICE_MIX;
constexpr double LEVEL_LOCATION = 0.1 * DEVICE_MIX;

/// With more sounding trains than this, the group loops come in.
constexpr int SINGLE_TRAIN_LIMIT = 25;
constexpr int FULL_GROUP_TENTHS = 10;
/// What one train counts for in the group mix.
constexpr double TRAIN_WEIGHT = 0.1;

void stopChannel(Ref<SoundChannel>& channel) {
    if (channel)
        channel->stop();
    channel = nullptr;
}

/// `across` is 0 at the left edge of the screen and 1 at the right; the ears sit at 0.2 and 0.8.
double enginePan(double across) {
    // The min() keeps the root's argument from going negative for trains far off the screen. At
    // the centre both ears hear the same and the pan is 0; at the right edge it is 1.6 * (0.894 -
    // 0.447), about 0.72.
    const auto heardAt = [across](double ear) { return std::sqrt(1 - std::min(1.0, std::abs(across - ear))); };
    return std::clamp(1.6 * (heardAt(0.8) - heardAt(0.2)), -1.0, 1.0);
}

/// Moves a level a share of the way. True when it has arrived.
bool approach(double& level, double target, double share) {
    constexpr double CLOSE_ENOUGH = 0.02;
    level += (target - level) * share;
    // Steps shrink with the distance, so without this snap the level would linger near the target
    // and its fader would stay. From 1 to 0 with a share of 0.2 it arrives at the 18th step.
    if (std::abs(level - target) < CLOSE_ENOUGH)
        level = target;
    return level == target;
}

const char* fxVolumeTag(std::string_view name) {
    return name == "geld" ? SoundManager::VOLUME_CITYFACTORY : SoundManager::VOLUME_WARNING;
}

} // namespace

ZarventhalSoundSystem::ZarventhalSoundSystem(const Ref<SoundManager>& sounds)
    : mSounds(sounds), mMusic(make<ZarventhalSoundMusic>(sounds, LEVEL_MUSIC)), mVolumeMusic(LEVEL_MUSIC),
      mVolumeTrain(LEVEL_TRAIN), mCreatedAt(nowMs()) {
    TimerManager::getInstance()->addRepeatingTimer(TIMER_DELAY, {this, &ZarventhalSoundSystem::onTick});
}

void ZarventhalSoundSystem::dispose() {
    stopAmbient();
    kill(mMusic);
    for (TrainCluster& cluster : mClusters)
        stopChannel(cluster.channel);
    for (const Weak<TrainVoice>& train : mTrainLocations) {
        // Only marks that name this mixer are cleared; a train may have been listed by another one
        // since.
        if (const Ref<TrainVoice> voice = train.lock(); voice && voice->listedBy == this)
            voice->listedBy = nullptr;
    }
    mTrainLocations.clear();
    RootObject::dispose();
}

int ZarventhalSoundSystem::getFrame() const {
    constexpr int FRAME_MS = 50;
    // 1000 ms after creation this is frame 20.
    return static_cast<int>((nowMs() - mCreatedAt) / FRAME_MS);
}

// Music and ambience

void ZarventhalSoundSystem::startGame() {
    // Further calls do nothing, so the ambience is not restarted.
    if (!std::exchange(mGameHasStarted, true))
        startAmbient();
}

void ZarventhalSoundSystem::setLastLogin(int prevLastLogin) {
    // Music needs both this time and the player's volumes. Each arrival calls startMusic(), and
    // ZarventhalSoundMusic::init() ignores the calls that come too early or when a track is
    // playing.
    mLastLogin = prevLastLogin;
    startMusic();
}

void ZarventhalSoundSystem::startMusic() {
    mMusic->init(mLastLogin);
}

void ZarventhalSoundSystem::stopMusic() {
    mMusic->stop();
}

void ZarventhalSoundSystem::startAmbient() {
    stopChannel(mAmbient);
    mAmbient = mSounds->playSound("map_ambient", true, SoundManager::VOLUME_ENVIRONMENT, LEVEL_AMBIENT / 4);
    // The first bird waits two to three minutes; later ones follow after 5 to 20 seconds.
    scheduleBird(120'000, 180'000);
}

void ZarventhalSoundSystem::stopAmbient() {
    stopChannel(mAmbient);
    stopChannel(mBirds);
    releaseDelayCall();
}

void ZarventhalSoundSystem::scheduleBird(double earliestMs, double latestMs) {
    // Drops the waiting call first, so that restarting the ambience does not leave two chains of
    // birds running.
    releaseDelayCall();
    delayCall(toInt32(Random::shared().uniform(earliestMs, latestMs)), {this, &ZarventhalSoundSystem::randomBirdSound});
}

void ZarventhalSoundSystem::randomBirdSound() {
    stopChannel(mBirds);
    // A draw of 0.5 gives 1.5, which rounds up to 2 and selects ambient_bird_3.
    mBirds = playAmbient(fmt::format("ambient_bird_{}", toInt32(roundHalfUp(Random::shared().next() * 3)) + 1));
    // Schedules the next bird even if this one was muted, so birds return once the volume is
    // raised.
    scheduleBird(5'000, 20'000);
}

// Single sounds

Ref<SoundChannel> ZarventhalSoundSystem::playAmbient(std::string_view name) {
    return mSounds->playSound(name, false, SoundManager::VOLUME_ENVIRONMENT, LEVEL_AMBIENT);
}

Ref<SoundChannel> ZarventhalSoundSystem::playAmbientLoop(std::string_view name) {
    return mSounds->playSound(name, true, SoundManager::VOLUME_ENVIRONMENT, LEVEL_AMBIENT);
}

Ref<SoundChannel> ZarventhalSoundSystem::playAirplaneLoop(std::string_view name) {
    return mSounds->playSound(name, true, SoundManager::VOLUME_ENVIRONMENT, LEVEL_AIRPLANE);
}

double ZarventhalSoundSystem::volumeAirplane() const {
    return LEVEL_AIRPLANE;
}

Ref<SoundChannel> ZarventhalSoundSystem::playFX(std::string_view name) {
    return mSounds->playSound(name, false, fxVolumeTag(name), LEVEL_FX);
}

void ZarventhalSoundSystem::prepareFX(std::string_view name) {
    // Uses the same tag and level as playFX(), because the first request for a name fixes its
    // settings. With a silent tag there is no sound to prepare.
    if (const Ref<Sound> sound = mSounds->getSound(name, false, fxVolumeTag(name), LEVEL_FX))
        sound->prepare();
}

Ref<SoundChannel> ZarventhalSoundSystem::playClick(std::string_view name) {
    return mSounds->playSound(name, false, SoundManager::VOLUME_CLICK, LEVEL_FX);
}

Ref<SoundChannel> ZarventhalSoundSystem::playLocation(std::string_view name) {
    return mSounds->playSound(name, false, SoundManager::VOLUME_CITYFACTORY, LEVEL_LOCATION);
}

void ZarventhalSoundSystem::prepareLocation(std::string_view name) {
    if (const Ref<Sound> sound = mSounds->getSound(name, false, SoundManager::VOLUME_CITYFACTORY, LEVEL_LOCATION))
        sound->prepare();
}

Ref<SoundChannel> ZarventhalSoundSystem::playTrain(std::string_view name) {
    return mSounds->playSound(name, false, SoundManager::VOLUME_TRAIN, mVolumeTrain);
}

// Trains

Ref<SoundChannel> ZarventhalSoundSystem::playTrainLoop(const TrainVoice& train) {
    // An engine of era 2 has sound 2, so a slow train plays zug02slow. The loop starts silent and
    // becomes audible with the next trainPosition().
    const std::string name = fmt::format("zug0{}{}", train.engineSound(), train.isSlow ? "slow" : "");
    return mSounds->playSound(name, true, SoundManager::VOLUME_TRAIN, mVolumeTrain + 0.1);
}

Ref<SoundChannel> ZarventhalSoundSystem::playTrainClusterLoop(int group, bool slow) {
    const std::string name = fmt::format("zug0{}multi{}", group, slow ? "slow" : "");
    return mSounds->playSound(name, true, SoundManager::VOLUME_TRAIN, mVolumeTrain);
}

double ZarventhalSoundSystem::duck() const {
    // The floor of 0.1 keeps single engines faintly audible beneath the group loops.
    return std::max(1 - multiTrainVolume(), 0.1);
}

double ZarventhalSoundSystem::trainPosition(Point onStage, const Ref<TrainVoice>& train, bool isReport) {
    if (!isReport)
        return duck();
    // Every train reports its place in every frame: a search of the list for each would grow with the square of the
    // fleet.
    if (std::exchange(train->listedBy, this) != this)
        mTrainLocations.emplace_back(train);
    if (train->channel) {
        constexpr double FAINTEST = 0.01;
        const Ref<Stage> stage = Stage::getInstance();
        const Point place{onStage.x / stage->stageWidth(), onStage.y / stage->stageHeight()};
        // Distance is measured in shares of the screen: 1 at the centre, 0.5 half a screen away, 0
        // from a full screen on.
        const double nearness = 1 - std::min(1.0, distance(place, {0.5, 0.5}));
        const double level = mSounds->getVolume(SoundManager::VOLUME_TRAIN) * mVolumeTrain * mVolumeAll * duck();
        // With all levels at 1 and no ducking, a train at the centre gets 0.3 * 1.8 = 0.54. A
        // result above 0 is raised to at least 0.01, while 0 stays fully silent.
        const double volume = 0.3 * level * nearness;
        train->channel->setSoundTransform({volume > 0 ? std::max(volume, FAINTEST) : 0, enginePan(place.x)});
    }
    return duck();
}

void ZarventhalSoundSystem::removeTrainPosition(const Ref<TrainVoice>& train) {
    if (train->listedBy == this)
        train->listedBy = nullptr;
    // Also sweeps out trains that no longer exist.
    std::erase_if(mTrainLocations, [&](const Weak<TrainVoice>& known) { return !known || known.lock() == train; });
}

int ZarventhalSoundSystem::trainCount() {
    for (TrainCluster& cluster : mClusters) {
        cluster.trains = 0;
        cluster.panSum = 0;
    }
    int trains = 0;
    for (const Weak<TrainVoice>& train : mTrainLocations) {
        // Gone, idle and soundless trains do not count towards the limit.
        if (!train || train->isIdle || !train->channel)
            continue;
        ++trains;
        if (train->engineSound() > ENGINE_SOUNDS)
            continue;
        // Each engine sound has two neighbouring slots, fast then slow: sound 2 and slow gives 2 *
        // 1 + 1 = 3. followTrainCount() reads the index back the same way, so both must change
        // together.
        TrainCluster& cluster = mClusters.at(2 * (train->engineSound() - 1) + train->isSlow);
        ++cluster.trains;
        cluster.panSum += train->channel->soundTransform().pan;
    }
    return trains;
}

void ZarventhalSoundSystem::followTrainCount(int trains) {
    if (trains > SINGLE_TRAIN_LIMIT) {
        // The loops start only at the step from 0. The same call then raises the counter to at
        // least 1, so they are not started twice.
        for (int index = 0; mMultiTrainTenths == 0 && index < std::ssize(mClusters); ++index)
            mClusters[index].channel = playTrainClusterLoop(index / 2 + 1, index % 2 == 1);
        // Rises by one per tick: 28 trains lead to 3, 35 or more to 10. A drop from 40 to 28 keeps
        // the 10, since the counter falls only at 25 trains or fewer, and the loops stop when it
        // reaches 0.
        if (mMultiTrainTenths < std::min(FULL_GROUP_TENTHS, trains - SINGLE_TRAIN_LIMIT))
            ++mMultiTrainTenths;
    } else if (mMultiTrainTenths > 0 && --mMultiTrainTenths == 0) {
        for (TrainCluster& cluster : mClusters)
            stopChannel(cluster.channel);
    }
}

void ZarventhalSoundSystem::trainClusterUpdate() {
    // Taken before the count, so a change in the number of trains shows in the volume one tick
    // later.
    const double base = 0.7 * multiTrainVolume();
    const int trains = trainCount();
    followTrainCount(trains);
    for (TrainCluster& cluster : mClusters) {
        const double shareOfTrains = static_cast<double>(cluster.trains) / std::max(1, trains);
        // The root flattens large groups: 15 of 30 trains have a share of 0.5 but are held to
        // sqrt(3.5) / 5, about 0.37. A group of 3 in 30 keeps its 0.1.
        const double share = base * std::min(shareOfTrains, std::sqrt(cluster.trains * TRAIN_WEIGHT + 2) / 5);
        // Halves the gap to the new share on each tick, which avoids jumps when trains come and
        // go.
        cluster.volume = (cluster.volume + share) / 2;
        if (cluster.channel) {
            const double volume = cluster.volume * mSounds->getVolume(SoundManager::VOLUME_TRAIN) * mVolumeAll;
            // Places the loop at the average pan of its trains; max() avoids a division by zero
            // for an empty group.
            cluster.channel->setSoundTransform({volume, cluster.panSum / std::max(1, cluster.trains)});
        }
    }
}

// Levels

void ZarventhalSoundSystem::onTick() {
    // Runs first, so that the group loops use the levels of this tick.
    stepFaders();
    trainClusterUpdate();
}

void ZarventhalSoundSystem::stepFaders() {
    // A fader is a level with its target and is removed once it arrives.
    std::erase_if(mFaders, [this](const auto& fader) {
        const auto [level, target] = fader;
        // The train level does not enter the master level; trainPosition() picks it up at the next
        // report.
        if (level == Level::Train)
            return approach(mVolumeTrain, target, 0.1);
        const bool hasArrived = approach(level == Level::All ? mVolumeAll : mVolumeMusic, target, 0.2);
        mSounds->setMasterVolume(mVolumeAll);
        return hasArrived;
    });
}

void ZarventhalSoundSystem::setVolumeAll(double level) {
    // A fader still running would pull the level back towards its old target on the next tick.
    mFaders.erase(Level::All);
    mVolumeAll = level;
    mSounds->setMasterVolume(level);
}
