#include "region/trains/TrainVisual.h"

#include "region/tracks/TrackPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/// A track from a tile on, leaving each tile on the side given.
TrackPath trackLeaving(int firstIn, std::initializer_list<int> outs) {
    std::vector<Rail> rails;
    Tile tile(6, 6);
    int in = firstIn;
    for (const int out : outs) {
        rails.emplace_back(tile, in, out);
        tile = tile.getNext(out);
        in = Tile::opposite(out);
    }
    return TrackPath(std::move(rails));
}

double distanceToPath(const TrackPath& path, Point point) {
    double closest = INFINITY;
    for (int step = 0; step <= 2000; ++step)
        closest = std::min(closest, distance(point, path.getPosOnTrack(step / 2000.0)));
    return closest;
}

/// Also over the halves of the first and last tiles that lie outside the path's share from 0 to 1.
double distanceToRails(const TrackPath& path, Point point) {
    double closest = INFINITY;
    for (const Rail& rail : path.vecTiles()) {
        for (int step = 0; step <= 500; ++step)
            closest = std::min(closest, distance(point, rail.pointAt(step / 500.0)));
    }
    return closest;
}

/// Both ends of a vehicle, as the scene shows it on the map: the scene doubles vertical distances.
std::pair<Point, Point> ends(const TrainVisual::Pose& pose, double length) {
    const double sceneLength = std::hypot(pose.ahead.x, 2 * pose.ahead.y);
    const Point half = pose.ahead * (length / 2 / sceneLength);
    return {pose.position + half, pose.position - half};
}

} // namespace

TEST(TrainVisualTest, BothEndsOfALongVehicleStayOnTheRailsThroughTheTightestBends) {
    struct Track {
        const char* name;
        TrackPath path;
    };
    // Straight, then a bend of the track's tightest kind, then straight on again.
    const Track tracks[] = {
        {"left-hand bend", trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT_TOP, Tile::RIGHT_TOP})},
        {"right-hand bend",
         trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM})},
        {"bend down the screen",
         trackLeaving(Tile::LEFT_TOP, {Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM, Tile::LEFT_BOTTOM, Tile::LEFT_BOTTOM})},
        {"S-bend", trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT_TOP, Tile::RIGHT, Tile::RIGHT})},
        {"S-bend up the screen", trackLeaving(Tile::LEFT_BOTTOM, {Tile::RIGHT_TOP, Tile::RIGHT_TOP, Tile::LEFT_TOP,
                                                                  Tile::RIGHT_TOP, Tile::RIGHT_TOP})},
    };
    for (const auto& [name, path] : tracks) {
        for (const double length : {95.0, 66.0, 51.0}) {
            for (double progress = 0.3; progress <= 0.7; progress += 0.01) {
                const TrainVisual::Pose pose = TrainVisual::poseOnTrack(path, progress, length);
                const auto [front, back] = ends(pose, length);
                ASSERT_LT(distanceToPath(path, front), 1) << name << ", " << length << " long, at " << progress;
                ASSERT_LT(distanceToPath(path, back), 1) << name << ", " << length << " long, at " << progress;
                const Point rails = path.getPosOnTrack(progress + 0.01) - path.getPosOnTrack(progress);
                ASSERT_GT(pose.ahead.x * rails.x + pose.ahead.y * rails.y, 0) << name << ": it faces the way it goes";
            }
        }
    }
}

TEST(TrainVisualTest, OnAStraightTrackAVehicleStandsAtItsPlaceFacingAhead) {
    const TrackPath path = trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT, Tile::RIGHT});
    const TrainVisual::Pose pose = TrainVisual::poseOnTrack(path, 0.5, 95);
    EXPECT_LT(distance(pose.position, path.getPosOnTrack(0.5)), 0.01);
    EXPECT_GT(pose.ahead.x, 0);
    EXPECT_NEAR(pose.ahead.y, 0, 1e-9);
    const TrainVisual::Pose loading = TrainVisual::poseOnTrack(path, 0.5, NAN);
    EXPECT_LT(distance(loading.position, path.getPosOnTrack(0.5)), 0.01) << "a model still loading has no length";
}

TEST(TrainVisualTest, AtTheFirstAndLastPlaceItShowsAVehicleStaysOnTheRailsOfTheEndTiles) {
    // Both ways along tracks that bend in their first and last tiles, and along one of two tiles.
    const TrackPath tracks[] = {
        trackLeaving(Tile::LEFT, {Tile::RIGHT_TOP, Tile::RIGHT, Tile::RIGHT_BOTTOM}),
        trackLeaving(Tile::RIGHT_TOP, {Tile::LEFT_BOTTOM, Tile::LEFT, Tile::LEFT_TOP}),
        trackLeaving(Tile::LEFT_TOP, {Tile::RIGHT_BOTTOM, Tile::LEFT_BOTTOM}),
        trackLeaving(Tile::LEFT_TOP, {Tile::RIGHT_BOTTOM, Tile::LEFT_BOTTOM, Tile::RIGHT_BOTTOM, Tile::LEFT_BOTTOM}),
    };
    for (const TrackPath& path : tracks) {
        // A train shows from a tenth of a tile after the start to a tenth before the end.
        const double tiles = path.getLength();
        for (const double progress : {0.1 / tiles, 1 - 0.1 / tiles}) {
            for (const double length : {95.0, 51.0}) {
                const TrainVisual::Pose pose = TrainVisual::poseOnTrack(path, progress, length);
                const auto [front, back] = ends(pose, length);
                EXPECT_LT(distanceToRails(path, front), 1) << tiles << " tiles, at " << progress << ", " << length;
                EXPECT_LT(distanceToRails(path, back), 1) << tiles << " tiles, at " << progress << ", " << length;
                EXPECT_NEAR(std::hypot(pose.ahead.x, 2 * pose.ahead.y), length, 0.1) << "its ends are its length apart";
            }
        }
    }
}

TEST(TrainVisualTest, TheSmokeLeavesEachEngineAtItsOwnChimneyOnStraightsAndThroughTheTightestBends) {
    const auto sceneDistance = [](Point a, Point b) { return std::hypot(a.x - b.x, 2 * (a.y - b.y)); };
    struct Engine {
        int skinID;
        /// That of its model.
        double length;
    };
    // The shortest engine, a long one with a cowcatcher before its chimney, and a streamlined one that shows none.
    const Engine engines[] = {{110100, 41.6}, {110400, 76.5}, {130100, 79.4}};
    const TrackPath eastwards = trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT, Tile::RIGHT});
    const TrackPath tracks[] = {
        trackLeaving(Tile::RIGHT, {Tile::LEFT, Tile::LEFT, Tile::LEFT, Tile::LEFT}),
        trackLeaving(Tile::LEFT_TOP, {Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM}),
        trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT_TOP, Tile::RIGHT_TOP}),
        trackLeaving(Tile::LEFT, {Tile::RIGHT, Tile::RIGHT, Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM}),
        trackLeaving(Tile::LEFT_TOP, {Tile::RIGHT_BOTTOM, Tile::RIGHT_BOTTOM, Tile::LEFT_BOTTOM, Tile::LEFT_BOTTOM}),
        trackLeaving(Tile::LEFT_BOTTOM,
                     {Tile::RIGHT_TOP, Tile::RIGHT_TOP, Tile::LEFT_TOP, Tile::RIGHT_TOP, Tile::RIGHT_TOP}),
    };
    for (const auto [skinID, length] : engines) {
        // Eastwards the chimney stands on the engine's axis before its middle, within the body, and the smoke leaves
        // it over the boiler.
        const Point middle = TrainVisual::poseOnTrack(eastwards, 0.5, length).position;
        const Point mouth = TrainVisual::chimneyOnTrack(eastwards, 0.5, length, skinID);
        const double ahead = mouth.x - middle.x;
        const double rise = middle.y - mouth.y;
        ASSERT_GT(ahead, 5) << skinID;
        ASSERT_LT(ahead, length / 2 - 5) << skinID << ": it stands behind the buffers";
        ASSERT_GT(rise, 20) << skinID;
        ASSERT_LT(rise, 40) << skinID;

        for (const TrackPath& path : tracks) {
            for (double progress = 0.3; progress <= 0.7; progress += 0.01) {
                const auto [front, back] = ends(TrainVisual::poseOnTrack(path, progress, length), length);
                const Point chimney = TrainVisual::chimneyOnTrack(path, progress, length, skinID) + Point{0, rise};
                // Its distances to both ends of the body, as the scene shows it, fix it on the body.
                ASSERT_NEAR(sceneDistance(chimney, front), length / 2 - ahead, 0.5) << skinID << " at " << progress;
                ASSERT_NEAR(sceneDistance(chimney, back), length / 2 + ahead, 0.5) << skinID << " at " << progress;
            }
        }
    }
}
