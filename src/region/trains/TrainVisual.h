#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "base/Ref.h"

#include <string>
#include <vector>

class AbstractCore;
class Object3D;
class TrackPath;
class Train3DCtrl;
class Waggon3D;
class Waggon3DCtrl;

/// A train in the 3D scene: the engine, and behind it passenger cars or freight waggons. It knows neither server nor
/// clock, and is told how far along a track it is. It starts out hidden.
class TrainVisual final : public Object {
public:
    /// Where a vehicle stands on the map, in map pixels, and the way it faces.
    struct Pose {
        Point position;
        Point ahead;
    };
    /// Of a vehicle `length` long in the scene with its middle at that share of the path. Without a length, it
    /// stands there and faces along the rails.
    static Pose poseOnTrack(const TrackPath& path, double progress, double length);
    /// Where the smoke of that engine, `length` long, leaves its chimney on the map, the engine's middle at that share
    /// of the path.
    static Point chimneyOnTrack(const TrackPath& path, double progress, double length, int skinID);

    /// Takes its models from the controllers of `registry`, and shows itself in `scene`.
    TrainVisual(std::string trainID, int skinID, const AbstractCore& registry, const Ref<Object3D>& scene);
    /// Gives the models back.
    void dispose() override;

    /// One waggon for each good listed, from front to back.
    void setWaggons(const std::vector<int>& goods);

    /// Puts the engine at that share of the path. The train shows only while it is clear of both ends. With `seen`,
    /// the part of the map in view, a train that lies wholly outside it keeps its vehicles out of the scene and where
    /// they stood, until a later `place` finds it in view.
    void place(const TrackPath& path, double progress, const Rect* seen = nullptr);
    void hide();
    bool isShown() const { return mIsShown; }
    /// Shown, but its vehicles were left out of the scene as it lay outside the view.
    bool isOutOfSight() const;
    /// Of the engine, in map pixels.
    Point position() const { return mPosition; }
    /// Now and then lets a puff out of the chimney of a steam engine in view; for every frame in which smoke is wanted.
    void puff() const;

private:
    /// The engine or a passenger car.
    struct Vehicle {
        std::string key;
        Ref<Object3D> container;
        /// NaN while the model is loading, which hides all that follows it.
        double length = NOT_A_NUMBER;
    };

    /// The mouth of an engine's chimney: how far before the engine's middle it stands in the scene, and how many map
    /// pixels above the rails it shows.
    struct Chimney {
        double ahead;
        double rise;
    };

    /// `poseOnTrack` with the rails' own pose at that share, which the engine has at hand.
    static Pose poseAlong(const TrackPath& path, double progress, double length, const Pose& tangent);
    static Chimney chimneyOfSkin(int skinID);
    static Point mouthOf(const Pose& engine, const Chimney& chimney);

    void onCreate() override;
    void addVehicle(const std::string& key, const std::string& model, bool reversed = false);
    /// Each gives the share of the path at which the last of its vehicles stands, and puts them there when `put`.
    double placeCars(const TrackPath& path, double progress, bool put);
    double placeWaggons(const TrackPath& path, double progress, bool put);
    /// When the vehicles at that share of the path cannot reach into `seen`; false while a model is loading.
    bool isOutside(const TrackPath& path, double progress, const Rect& seen);

    std::string mTrainID;
    int mSkinID;
    Chimney mChimney;
    std::string mModelFolder;
    Ref<Train3DCtrl> mEngineModels;
    Ref<Waggon3DCtrl> mWaggonModels;
    Ref<Object3D> mScene;
    /// In the scene only while the train shows.
    Ref<Object3D> mRoot;
    /// The engine first.
    std::vector<Vehicle> mVehicles;
    std::vector<Ref<Waggon3D>> mWaggons;
    bool mIsShown = false;
    Point mPosition;
    /// Where the engine's smoke leaves it, as it was last put in view.
    Point mMouth;
};
