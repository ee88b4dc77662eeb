#include "region/trains/TrainVisual.h"

#include "base/Random.h"
#include "manager/core/AbstractCore.h"
#include "region/effects/ParticleRenderer.h"
#include "region/tracks/TrackPath.h"
#include "region/trains/PassengerTrainConfiguration.h"
#include "region/trains/Train3DCtrl.h"
#include "region/trains/Waggon3D.h"
#include "region/trains/Waggon3DCtrl.h"
#include "rules/ItemIds.h"
#include "tables/TableDocuments.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The scene doubles the map's vertical distances.
constexpr double SCENE_DEPTH_FACTOR = 2;

// In tiles.
constexpr double LOOK_AHEAD = 0.05;
constexpr double END_CLEARANCE = 0.1;
constexpr double WAGGON_SPACING = 0.5;
constexpr double VEHICLE_GAP = 0.18;
constexpr double FIRST_CAR_GAP = 0.15;
// A model's length divided by these gives the tiles that it claims before and behind its middle.
constexpr double FRONT_UNITS_PER_TILE = 175;
constexpr double REAR_UNITS_PER_TILE = 80;
// These fit the distances above to the models, so that the buffers meet.
constexpr double WAGGON_MEASURE = 0.9;
constexpr double CAR_MEASURE = 0.83;
/// From buffer to buffer, in map pixels.
constexpr double WAGGON_LENGTH = 51;
/// Rounds of stretching the distance between a vehicle's two ends on the path until it matches the vehicle, which
/// stop early once it does to within a tenth of a pixel: at once on a straight, after one round in a bend.
constexpr int CHORD_ROUNDS = 3;
constexpr double CHORD_TOLERANCE = 0.1;

/// A vehicle's half in tiles is at most its length over this, the fewest scene units that a tile spans.
constexpr double SCENE_UNITS_PER_TILE = 120;
/// Tiles beyond the first and last vehicle that a train may cover, and map pixels around those tiles for the height and
/// breadth of the models.
constexpr int REACH_TILES = 2;
constexpr double REACH_MARGIN = 2 * Tile::TILE_WIDTH;

constexpr int LAST_STEAM_ERA = 2;
constexpr double PUFF_CHANCE = 0.1;
/// For an engine whose chimney the models do not show, such as a streamlined one: a quarter of a tile's width before
/// its middle, and the height of a chimney of its era.
constexpr double HIDDEN_CHIMNEY_AHEAD = 27;
constexpr double HIDDEN_CHIMNEY_RISE = 28;

/// A path runs from the middle of its first tile to the middle of its last. Taking one over its length for a tile
/// would push the waggons into each other on a short one.
double shareOfTile(const TrackPath& path) {
    return 1.0 / std::max(path.getLength() - 1, 1);
}

bool isClearOfEnds(const TrackPath& path, double progress) {
    const double tiles = progress * path.getLength();
    return tiles >= END_CLEARANCE && tiles <= path.getLength() - END_CLEARANCE;
}

TrainVisual::Pose tangentOnTrack(const TrackPath& path, double progress) {
    const Point position = path.getPosOnTrack(progress);
    return {position, path.getPosOnTrack(progress + LOOK_AHEAD * shareOfTile(path)) - position};
}

/// How long a stretch of the map is in the scene.
double sceneLength(const Point& stretch) {
    return std::hypot(stretch.x, SCENE_DEPTH_FACTOR * stretch.y);
}

void putOnTrack(Object3D& vehicle, const TrainVisual::Pose& pose) {
    const double turn = std::atan2(SCENE_DEPTH_FACTOR * pose.ahead.y, pose.ahead.x);
    vehicle.setRotationY(90 + turn * 180 / std::numbers::pi);
    vehicle.setPosition(pose.position.x, 0, -SCENE_DEPTH_FACTOR * pose.position.y);
}

} // namespace

TrainVisual::Pose TrainVisual::poseOnTrack(const TrackPath& path, double progress, double length) {
    return poseAlong(path, progress, length, tangentOnTrack(path, progress));
}

Point TrainVisual::chimneyOnTrack(const TrackPath& path, double progress, double length, int skinID) {
    return mouthOf(poseOnTrack(path, progress, length), chimneyOfSkin(skinID));
}

TrainVisual::Chimney TrainVisual::chimneyOfSkin(int skinID) {
    // Measured on the models by the content build, which says when they no longer match.
    static const Value chimneys = tableDocument("engine_chimneys");
    const Value chimney = chimneys[skinID];
    if (!chimney.isList())
        return {HIDDEN_CHIMNEY_AHEAD, HIDDEN_CHIMNEY_RISE};
    return {chimney[0].toDouble(), chimney[1].toDouble()};
}

Point TrainVisual::mouthOf(const Pose& engine, const Chimney& chimney) {
    // The chimney is part of the body, which on a bend spans the chord inside the curve, not the rails under its
    // middle; and a bent tile's share of the path is not even, so it is measured in the scene, not along the path.
    const double heading = sceneLength(engine.ahead);
    const Point onBody = heading > 0 ? engine.position + engine.ahead * (chimney.ahead / heading) : engine.position;
    return onBody - Point{0, chimney.rise};
}

TrainVisual::Pose TrainVisual::poseAlong(const TrackPath& path, double progress, double length, const Pose& tangent) {
    const double perShare = sceneLength(tangent.ahead) / (LOOK_AHEAD * shareOfTile(path));
    if (!(length > 0) || !(perShare > 0))
        return tangent;
    // Both ends stand on the rails, and the body spans the chord between them: on a bend its middle is a little
    // inside the curve, and its heading is that of the chord, not of the rails under its middle.
    double half = length / 2 / perShare;
    Point front, back;
    for (int round = 0;; ++round) {
        front = path.getPosOnTrack(progress + half);
        back = path.getPosOnTrack(progress - half);
        const double chord = sceneLength(front - back);
        if (round == CHORD_ROUNDS || !(chord > 0) || std::abs(chord - length) <= CHORD_TOLERANCE)
            break;
        half *= length / chord;
    }
    return {(front + back) * 0.5, front - back};
}

TrainVisual::TrainVisual(std::string trainID, int skinID, const AbstractCore& registry, const Ref<Object3D>& scene)
    : mTrainID(std::move(trainID)), mSkinID(skinID), mChimney(chimneyOfSkin(skinID)),
      mModelFolder(fmt::format("{}trains/{}/", registry.appURL(), ItemIds::getEra(skinID) + 1)),
      mEngineModels(registry.train3DCtrl()), mWaggonModels(registry.waggon3DCtrl()), mScene(scene),
      mRoot(make<Object3D>()) {}

void TrainVisual::onCreate() {
    const auto configuration = PassengerTrainConfiguration::getConfigForMainId(mSkinID);
    if (!configuration) {
        addVehicle(mTrainID, std::to_string(mSkinID));
        return;
    }
    addVehicle(mTrainID, fmt::format("{}_{}", mSkinID, configuration->firstId));
    for (int car = 0; car < PassengerTrainConfiguration::CARS; ++car) {
        addVehicle(fmt::format("{}p{}", mTrainID, car), fmt::format("{}_{}", mSkinID, configuration->suffixes[car]),
                   configuration->lastReversed && car == PassengerTrainConfiguration::CARS - 1);
    }
}

void TrainVisual::addVehicle(const std::string& key, const std::string& model, bool reversed) {
    const std::size_t index = mVehicles.size();
    mVehicles.push_back({.key = key, .container = make<Object3D>()});
    mRoot->addChild(mVehicles.back().container);
    mEngineModels->createTrain3D({
        .trainID = key,
        .mainID = model,
        .files = VehicleFiles(mModelFolder + model),
        .reversed = reversed,
        .cont = mVehicles.back().container,
        .sizeCallback = {this, [this, index](double length) { mVehicles[index].length = length; }},
    });
}

void TrainVisual::dispose() {
    if (isDisposed())
        return;
    for (const Vehicle& vehicle : std::exchange(mVehicles, {}))
        mEngineModels->removeTrainByID(vehicle.key);
    setWaggons({});
    mRoot->dispose();
    mScene = nullptr;
    Object::dispose();
}

void TrainVisual::setWaggons(const std::vector<int>& goods) {
    if (!std::exchange(mWaggons, {}).empty())
        mWaggonModels->removeWaggonsByTrainID(mTrainID);
    for (const int good : goods) {
        const Ref<Waggon3D> waggon =
            mWaggonModels->createWaggon3D(fmt::format("{}_{}_{}", mTrainID, good, mWaggons.size()), good);
        waggon->showLoad(true);
        waggon->setVisible(false);
        mRoot->addChild(waggon);
        mWaggons.push_back(waggon);
    }
}

void TrainVisual::place(const TrackPath& path, double progress, const Rect* seen) {
    const Pose pose = tangentOnTrack(path, progress);
    mPosition = pose.position;
    if (!isClearOfEnds(path, progress)) {
        hide();
        return;
    }
    if (!std::exchange(mIsShown, true))
        mScene->addChild(mRoot);
    // Placing the vehicles is most of a train's frame, and most trains lie outside the view. One that comes into it
    // is placed in full, so it shows as if it had been placed all along.
    if (seen) {
        const bool outOfSight = !seen->contains(pose.position) && isOutside(path, progress, *seen);
        mRoot->setVisible(!outOfSight);
        if (outOfSight)
            return;
    } else {
        mRoot->setVisible(true);
    }
    const Pose engine = poseAlong(path, progress, mVehicles.front().length, pose);
    putOnTrack(*mVehicles.front().container, engine);
    mMouth = mouthOf(engine, mChimney);
    placeCars(path, progress, true);
    placeWaggons(path, progress, true);
}

bool TrainVisual::isOutside(const TrackPath& path, double progress, const Rect& seen) {
    double longest = WAGGON_LENGTH;
    for (const Vehicle& vehicle : mVehicles) {
        if (!std::isfinite(vehicle.length))
            return false;
        longest = std::max(longest, vehicle.length);
    }
    const double last = std::min(placeCars(path, progress, false), placeWaggons(path, progress, false));
    // Every vehicle stands within its own half of the rails at its share of the path, and so within these tiles.
    const int pad = REACH_TILES + int(std::ceil(longest / SCENE_UNITS_PER_TILE));
    const auto tileAt = [&path](double share) { return int(std::floor((path.getLength() - 1) * share)); };
    const int from = std::clamp(tileAt(last) - pad, 0, path.getLength() - 1);
    const int to = std::clamp(tileAt(progress) + 1 + pad, 0, path.getLength() - 1);
    Rect covered;
    for (int tile = from; tile <= to; ++tile) {
        const Point centre = path.vecTiles()[size_t(tile)].getPos();
        covered = covered.united(Rect{centre.x, centre.y, 0, 0}.inflated(REACH_MARGIN, REACH_MARGIN));
    }
    return !covered.intersects(seen);
}

bool TrainVisual::isOutOfSight() const {
    return mIsShown && !mRoot->visible();
}

void TrainVisual::hide() {
    if (std::exchange(mIsShown, false))
        mRoot->removeFromParent();
}

double TrainVisual::placeCars(const TrackPath& path, double progress, bool put) {
    const double tile = shareOfTile(path) * CAR_MEASURE;
    progress -= (FIRST_CAR_GAP + mVehicles.front().length / FRONT_UNITS_PER_TILE) * tile;
    double last = progress;
    for (auto car = mVehicles.begin() + 1; car != mVehicles.end(); ++car) {
        progress -= (VEHICLE_GAP + car->length / FRONT_UNITS_PER_TILE) / 2 * tile;
        last = progress;
        if (put) {
            car->container->setVisible(progress > 0);
            if (progress > 0)
                putOnTrack(*car->container, poseOnTrack(path, progress, car->length));
        }
        progress -= car->length / REAR_UNITS_PER_TILE / 2 * tile;
    }
    return last;
}

double TrainVisual::placeWaggons(const TrackPath& path, double progress, bool put) {
    const double tile = shareOfTile(path) * WAGGON_MEASURE;
    progress -= (VEHICLE_GAP + mVehicles.front().length / FRONT_UNITS_PER_TILE) * tile;
    double last = progress;
    for (const Ref<Waggon3D>& waggon : mWaggons) {
        last = progress;
        if (put) {
            waggon->setVisible(isClearOfEnds(path, progress));
            if (waggon->visible())
                putOnTrack(*waggon, poseOnTrack(path, progress, WAGGON_LENGTH));
        }
        progress -= WAGGON_SPACING * tile;
    }
    return last;
}

void TrainVisual::puff() const {
    if (!mIsShown || isOutOfSight() || ItemIds::getEra(mSkinID) > LAST_STEAM_ERA ||
        !Random::shared().chance(PUFF_CHANCE))
        return;
    if (const Ref<ParticleRenderer> smoke = ParticleRenderer::smoke())
        smoke->emit(mMouth);
}
