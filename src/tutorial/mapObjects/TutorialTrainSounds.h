#pragma once

#include "base/Geometry.h"
#include "system/basic/RootObject.h"

class SoundChannel;
class SoundManager;
class ZarventhalSoundSystem;
struct TrainVoice;

/// The tutorial's engine sounds. Every train plays the one loop "zug01", a little quieter than the game's engine
/// loop and neither panned nor faded by where it runs; all trains count in one group, whose own loop comes in only
/// when very many of them run near the view's top-left corner.
class TutorialTrainSounds final : public RootObject {
public:
    static constexpr const char* ENGINE_LOOP = "zug01";
    /// The engine loop's level, below the train level of the game's mixer.
    static constexpr double QUIETER_BY = 0.3;
    /// The group loop starts once the trains weigh more than this.
    static constexpr double GROUP_FROM = 2.5;

    TutorialTrainSounds(Ref<ZarventhalSoundSystem> system, Ref<SoundManager> sounds);

    /// The train's engine loop, or null while the train tag is silent.
    Ref<SoundChannel> playTrainLoop();
    /// A train has moved to that point of the stage; its channel is left as it is. Returns how far the group loop
    /// ducks it (1 to 0.1).
    double trainPosition(Point onStage, const Ref<TrainVoice>& train, bool isReport = true);
    void removeTrain(const Ref<TrainVoice>& train);
    /// What the sounding trains weigh together: each at least a tenth, more within about 0.67 pixels of the
    /// top-left corner.
    double trainCount(bool update = false);
    /// From 0, where the group loop is off, to 1.
    double multiTrainVolume() const { return mMultiTrainTenths / 10.0; }
    const Ref<SoundChannel>& groupChannel() const { return mGroup.channel; }

    void dispose() override;

private:
    struct Location {
        Weak<TrainVoice> train;
        int frame = 0;
        Point onStage;
    };

    void onTick();
    void clusterUpdate();
    double duck() const;
    int frame() const;

    Ref<ZarventhalSoundSystem> mSystem;
    Ref<SoundManager> mSounds;
    std::vector<Location> mLocations;
    struct {
        double weight = 0;
        double panSum = 0;
        double volume = 0;
        Ref<SoundChannel> channel;
    } mGroup;
    int mMultiTrainTenths = 0;
    double mCountTrains = 0;
    int mLastTrainsCheck = 0;
};
