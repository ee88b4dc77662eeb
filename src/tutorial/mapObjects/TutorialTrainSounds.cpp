/*
 * Blends the engine sounds of many trains into one shared loop. Trains report their position on
 * stage through trainPosition, which returns the factor for their own volume. On each timer tick
 * the running trains are weighed, and the shared loop fades in or out by the total while the
 * factor moves the other way.
 */
#include "tutorial/mapObjects/TutorialTrainSounds.h"

#include "manager/sound/SoundManager.h"
#include "manager/sound/TrainVoice.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "platform/sound/SoundChannel.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TICK_MS = 150;
/// The trains are counted again after this many frames of the mixer's clock.
constexpr int RECOUNT_FRAMES = 9;
constexpr double TRAIN_WEIGHT = 0.1;

} // namespace

TutorialTrainSounds::TutorialTrainSounds(Ref<ZarventhalSoundSystem> system, Ref<SoundManager> sounds)
    : mSystem(std::move(system)), mSounds(std::move(sounds)) {
    TimerManager::getInstance()->addRepeatingTimer(TICK_MS, {this, &TutorialTrainSounds::onTick});
}

void TutorialTrainSounds::dispose() {
    // The shared loop is stopped before its reference is dropped; clearing the system and the
    // manager then makes clusterUpdate return at once.
    if (mGroup.channel)
        mGroup.channel->stop();
    mGroup = {};
    mLocations.clear();
    mSystem = nullptr;
    mSounds = nullptr;
    RootObject::dispose();
}

int TutorialTrainSounds::frame() const {
    return mSystem ? mSystem->getFrame() : 0;
}

Ref<SoundChannel> TutorialTrainSounds::playTrainLoop() {
    if (!mSounds || !mSystem)
        return nullptr;
    const double level = mSystem->volumeTrain() - QUIETER_BY;
    const Ref<SoundChannel> channel = mSounds->playSound(ENGINE_LOOP, true, SoundManager::VOLUME_TRAIN, level);
    // The manager starts an engine loop silent for the mixer to place it; this one keeps its level wherever it runs.
    if (channel)
        channel->setSoundTransform({mSounds->getVolume(SoundManager::VOLUME_TRAIN) * level * mSystem->volumeAll(), 0});
    return channel;
}

double TutorialTrainSounds::duck() const {
    // The louder the shared loop, the quieter a single train: 0.3 gives 0.7, and 1 gives the floor
    // of 0.1, so a train never falls silent through this factor.
    return std::clamp(1 - multiTrainVolume(), 0.1, 1.0);
}

double TutorialTrainSounds::trainPosition(Point onStage, const Ref<TrainVoice>& train, bool isReport) {
    // A call that is no report only asks for the factor and leaves the list alone.
    if (!isReport || !train)
        return duck();
    const int now = frame();
    // One entry for each train: a further report updates its frame and position instead of adding
    // another, which would count the train twice.
    auto known = std::ranges::find(mLocations, train.get(), [](const Location& at) { return at.train.get(); });
    if (known == mLocations.end())
        known = mLocations.insert(mLocations.end(), Location{.train = train});
    known->frame = now;
    known->onStage = onStage;
    if (now - mLastTrainsCheck > RECOUNT_FRAMES) {
        mCountTrains = trainCount();
        mLastTrainsCheck = now;
    }
    return duck();
}

void TutorialTrainSounds::removeTrain(const Ref<TrainVoice>& train) {
    // Entries whose train no longer exists go too; trainCount merely skips them.
    std::erase_if(mLocations, [&](const Location& at) { return !at.train || at.train.lock() == train; });
}

double TutorialTrainSounds::trainCount(bool update) {
    if (update)
        mGroup.weight = mGroup.panSum = 0;
    double total = 0;
    for (const Location& at : mLocations) {
        const Ref<TrainVoice> train = at.train.lock();
        if (!train || train->isIdle || !train->channel)
            continue;
        // A train at the origin weighs 1, one at (0.5, 0) weighs 0.5, and from (0.5, 0.5) outwards
        // the floor of 0.1 holds, so distant trains still add a little.
        const double weight =
            std::max(TRAIN_WEIGHT, 1 - 2 * (at.onStage.x * at.onStage.x + at.onStage.y * at.onStage.y));
        total += weight;
        if (update) {
            mGroup.weight += weight;
            // Pans are summed by weight; clusterUpdate divides by the total weight, so the loop
            // sounds from where the heavier trains are.
            mGroup.panSum += train->channel->soundTransform().pan * weight;
        }
    }
    return total;
}

void TutorialTrainSounds::onTick() {
    clusterUpdate();
}

void TutorialTrainSounds::clusterUpdate() {
    if (!mSounds || !mSystem)
        return;
    // Read before the step below changes, so the loop's volume follows a step one tick later.
    const double base = 0.7 * multiTrainVolume();
    const double trains = trainCount(true);
    if (trains > GROUP_FROM) {
        // Zero steps means that no shared loop runs. Each tick moves at most one step, up while
        // the volume is below the excess over GROUP_FROM, capped at 1, and down once the total no
        // longer exceeds it. The loop stops only when the steps are back at zero.
        if (mMultiTrainTenths > 0) {
            if (multiTrainVolume() < std::min(1.0, trains - GROUP_FROM))
                ++mMultiTrainTenths;
        } else {
            mGroup.channel = mSounds->playSound(ENGINE_LOOP, true, SoundManager::VOLUME_TRAIN, mSystem->volumeTrain());
            mMultiTrainTenths = 1;
        }
    } else if (mMultiTrainTenths > 0 && --mMultiTrainTenths == 0) {
        if (mGroup.channel)
            mGroup.channel->stop();
        mGroup.channel = nullptr;
    }
    // With no running train the first term is 0 and so is the share. Otherwise the root limits it:
    // weight 7 gives 3 / 5, and with a base of 0.7 a share of 0.42.
    const double share = base * std::min(mGroup.weight / std::max(0.01, trains), std::sqrt(mGroup.weight + 2) / 5);
    // Averaging with the last volume halves the gap on each tick, so from 0 towards 0.42 it goes
    // 0.21, then 0.315, without a jump.
    mGroup.volume = (mGroup.volume + share) / 2;
    if (mGroup.channel)
        mGroup.channel->setSoundTransform(
            {mGroup.volume * mSounds->getVolume(SoundManager::VOLUME_TRAIN) * mSystem->volumeAll(),
             mGroup.panSum / std::max(0.01, mGroup.weight)});
}
