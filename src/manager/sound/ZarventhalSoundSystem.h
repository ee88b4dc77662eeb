#pragma once

#include "base/Geometry.h"
#include "system/basic/RootObject.h"

#include <array>
#include <map>

class SoundChannel;
class SoundManager;
class ZarventhalSoundMusic;
struct TrainVoice;

/// The game's mixer: it chooses which sounds play, on which tag and how loud, places each train's engine where the
/// train is on the screen, and lets six group loops take over when very many trains run.
/// Every `play` gives null when its tag is silent.
class ZarventhalSoundSystem : public RootObject {
public:
    enum class Level { Train, Music, All };

    explicit ZarventhalSoundSystem(const Ref<SoundManager>& sounds);

    /// Starts the map's ambience, the first time only.
    void startGame();
    /// Seconds since the previous login, which choose the first track; starts the music.
    void setLastLogin(int prevLastLogin = 0x7fffffff);
    void startMusic();
    void stopMusic();
    void startAmbient();
    void stopAmbient();

    Ref<SoundChannel> playAmbient(std::string_view name);
    Ref<SoundChannel> playAmbientLoop(std::string_view name);
    Ref<SoundChannel> playAirplaneLoop(std::string_view name);
    Ref<SoundChannel> playFX(std::string_view name);
    Ref<SoundChannel> playClick(std::string_view name);
    Ref<SoundChannel> playLocation(std::string_view name);
    /// Decodes what `playFX` or `playLocation` will play, ahead of a screen that plays it as it opens.
    void prepareFX(std::string_view name);
    void prepareLocation(std::string_view name);
    Ref<SoundChannel> playTrain(std::string_view name);
    /// The train keeps the channel in its voice, and stops it itself.
    Ref<SoundChannel> playTrainLoop(const TrainVoice& train);

    /// A train has moved to that point of the stage. Returns how far the group loops duck its own.
    double trainPosition(Point onStage, const Ref<TrainVoice>& train, bool isReport = true);
    void removeTrainPosition(const Ref<TrainVoice>& train);
    /// From 0, where the group loops are off, to 1.
    double multiTrainVolume() const { return mMultiTrainTenths / 10.0; }

    double volumeAll() const { return mVolumeAll; }
    /// The level of the engines, before the tag's volume.
    double volumeTrain() const { return mVolumeTrain; }
    double volumeAirplane() const;
    /// Moves a level toward the target, a little with each tick.
    void fade(Level level, double target) { mFaders[level] = target; }
    /// The app has come to the front, or gone to the background.
    void activate() { setVolumeAll(1); }
    void deactivate() { setVolumeAll(0); }

    void playerAction() { mPlayerActivity += 0.1; }
    double getActivity() const { return mPlayerActivity; }
    /// Steps of 50 ms since the system was made.
    int getFrame() const;

    void dispose() override;

private:
    static constexpr int TIMER_DELAY = 150;
    static constexpr int ENGINE_SOUNDS = 3;

    /// The trains that share an engine sound and a pace.
    struct TrainCluster {
        int trains = 0;
        double panSum = 0;
        double volume = 0;
        Ref<SoundChannel> channel;
    };

    void onTick();
    void stepFaders();
    void setVolumeAll(double level);
    void scheduleBird(double earliestMs, double latestMs);
    void randomBirdSound();
    double duck() const;
    void trainClusterUpdate();
    /// Sorts the sounding trains into their clusters and returns their number.
    int trainCount();
    void followTrainCount(int trains);
    Ref<SoundChannel> playTrainClusterLoop(int group, bool slow);

    Ref<SoundManager> mSounds;
    Ref<ZarventhalSoundMusic> mMusic;
    Ref<SoundChannel> mAmbient;
    Ref<SoundChannel> mBirds;

    double mVolumeAll = 1;
    double mVolumeMusic;
    double mVolumeTrain;
    std::map<Level, double> mFaders;

    std::vector<Weak<TrainVoice>> mTrainLocations;
    /// Each engine sound's ordinary trains, then its slow ones.
    std::array<TrainCluster, 2 * ENGINE_SOUNDS> mClusters;
    int mMultiTrainTenths = 0;

    int mLastLogin = 0;
    bool mGameHasStarted = false;
    double mPlayerActivity = 60;
    std::int64_t mCreatedAt;
};
