#pragma once

#include "region/AbstractRegion.h"

#include <functional>

class EventDispatcher;
class HardwareWater;
class IPropertyManager;
class Pathfinder;
class StaticObject;
class TutorialAccount;
class TutorialMapCtrl;
class TutorialMapIconLayer;
class TutorialTrackManager;
class TutorialTrainSounds;

/// The map of the tutorial: the game's map view on the tutorial's own small map file, with one city, four factories,
/// their fixed tracks and the trains of the lessons. It asks no server; what a tap on a place means is the step
/// machine's business, which its owner wires in.
class RegionTutorial final : public AbstractRegion {
public:
    /// Dispatched on the view once the map, its places and its tracks are built.
    static constexpr const char* TUT_REGION_COMPLETE = "TUT_REGION_COMPLETE";
    static constexpr const char* MAP_NAME = "tutorial.dat";
    /// Scales below this are refused, also on their way to a zoom target.
    static constexpr double SMALLEST_SCALE = 0.83;

    /// What the view takes from its owner.
    struct Setup {
        /// The folder of the game's files, ending in a slash.
        std::string appURL;
        Ref<TutorialAccount> account;
        Ref<IPropertyManager> properties;
        Ref<Pathfinder> pathfinder;
        /// Drawn under the map; null leaves the water to the chunks.
        Ref<HardwareWater> water;
        /// The step machine's current step, or a negative number before the first.
        std::function<int()> currentStep;
        /// A tap on the city or a factory from `TutorialStepIds::FIRST_MAP_TAP` on.
        Callback<const Ref<MapObject>&> onPlaceTapped;
        /// A tap on a train.
        Callback<const Ref<MapObject>&> onTrainTapped;
        /// Hears what the track network announces; may be null.
        Ref<EventDispatcher> announcer;
    };

    explicit RegionTutorial(Setup setup);
    /// Disposes the places, the tracks and everything that the base holds.
    void dispose() override;

    /// The city and the four factories, by GUID; trains are only in `mapObjects`.
    const MapObjects& tutorialObjects() const { return mTutorialMapObjects; }
    Ref<MapObject> tutorialObject(std::string_view id) const;
    /// A place or a train that the lessons' words may speak of, by GUID or, for a train, its id; null for none.
    Ref<MapObject> spokenObject(std::string_view id) const;
    /// What shows of it, in map pixels: a place's picture with its name, a running train's engine as far as a tap
    /// takes it. Nothing for a train that is not drawn.
    std::optional<Rect> spokenArea(const MapObject& object) const;
    /// Where the letters of a place's name stand on the stage, the padding above and below its line left out; nothing
    /// while the place or its name is hidden.
    std::optional<Rect> nameOnStage(const MapObject& place) const;
    /// Null before the map file is read.
    const Ref<TutorialTrackManager>& trackManager() const { return mTracks; }
    /// Null once the map has been disposed.
    Ref<TutorialMapIconLayer> iconLayer() const;
    int currentStep() const { return mSetup.currentStep ? mSetup.currentStep() : -1; }
    /// Whether the map, its places and its tracks are built.
    bool isComplete() const { return mComplete; }

    /// The engine sounds of the trains on this map; null until the first train asks for them.
    const Ref<TutorialTrainSounds>& trainSounds() const { return mTrainSounds; }
    void setTrainSounds(const Ref<TutorialTrainSounds>& sounds) { mTrainSounds = sounds; }

    /// The controller whose scroll lock also stops zooming.
    void setMapCtrl(const Ref<TutorialMapCtrl>& controller) { mMapCtrl = controller; }
    /// Every step starts with the map free to move.
    void disableHightlight();

    void setScale(double scale) override;
    Ref<MapObject> getObjectAt(double stageX, double stageY) const override;

private:
    void initMap() override;
    /// The tutorial's map has no overview picture.
    std::string minimapFile() const override { return {}; }
    void onReady() override;
    void onTracksReady();
    void createPlaces();
    void createTracks();
    Ref<AbstractChunk2D> createChunk(int column, int row) override;
    void onObjectSelected(Event& event) override;
    CameraLimits calculateLimits() const override;
    void updatePos() override;
    void updateContent(double seconds) override;
    bool isScrollLocked() const;

    Setup mSetup;
    MapObjects mTutorialMapObjects;
    Ref<TutorialTrackManager> mTracks;
    Ref<TutorialTrainSounds> mTrainSounds;
    Weak<TutorialMapCtrl> mMapCtrl;
    bool mComplete = false;
};
