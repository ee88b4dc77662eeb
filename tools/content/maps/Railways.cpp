/*
 * Lays tracks tile by tile between pairs of locations, one pair at a time, and returns them as a
 * list. `Surveyor` prices the tiles from the terrain, then `connect` runs an A* search over those
 * prices and books the result. Each track laid closes its tiles and makes the ground beside it
 * dearer, so the order of the pairs shapes the outcome. `ride` measures the network as it stands,
 * which lets the first `layRailways` skip pairs that are served well enough. `takeRailways` moves
 * the list out and so comes last.
 */
#include "content/maps/Railways.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace content::maps {

namespace {

// What a tile of track costs on top of 1.
constexpr double BEND_COST = 0.25;
constexpr double BRIDGE_COST = 3;
constexpr double CLIMB_COST = 3;
constexpr double WINDING_COST = 1.3;
constexpr double BESIDE_TRACK_COST = 0.45;
constexpr double BESIDE_LOCATION_COST = 1.2;

constexpr double CITY_REACH = 7.2;
constexpr double NEIGHBOUR_REACH = 15;
constexpr double CROSSING_REACH = 45;
/// A track between locations that are joined already is laid only when it saves this much of the way round.
constexpr double SHORTCUT_RATIO = 2.4;
// Counted over all tracks that end at a factory, whichever end they were laid from.
constexpr std::size_t FACTORY_TRACK_LIMIT = 4;

constexpr int NOBODY = -1;
constexpr double NO_WAY = 1e9;

struct Pair {
    double distance;
    int from;
    int to;
};

class Surveyor {
public:
    Surveyor(const Terrain& terrain, const std::vector<Location>& locations, int seed)
        : mLocations(locations), mNeighbours(locations.size()) {
        for (const Tile tile : allTiles()) {
            // Noise makes level land uneven in price, so that tracks wind. Water pays the plain
            // `WINDING_COST` instead: where the noise is 0, level land costs 1 + 1.3 = 2.3 and
            // water 1 + 3 + 1.3 = 5.3, a difference of just `BRIDGE_COST`.
            const double winding = WINDING_COST * (1 + groundNoise(groundOf(tile), 2.6, seed, 1));
            const double climb = CLIMB_COST * std::max(0.0, terrain.height[tile] - Terrain::HILL_HEIGHT);
            mCost[tile] = 1 + (terrain.isWater[tile] ? BRIDGE_COST + WINDING_COST : winding + climb);
        }
        for (int index = 0; index < std::ssize(locations); ++index) {
            const Point place = groundOf(locations[index].tile);
            mIsTaken[locations[index].tile] = true;
            for (const Tile tile : tilesWithin(place, 2.1))
                mCost[tile] += BESIDE_LOCATION_COST;
            for (const Tile tile : tilesWithin(place, locations[index].isCity() ? 2.1 : 1.1))
                mYardOf[tile] = index;
        }
    }

    /// Lays a track unless it would be more than `detour` times as long as the straight line.
    void connect(const Pair& pair, double detour) {
        // The 2 gives short pairs some slack: a pair 5 apart with a detour of 1.3 may use 8.5,
        // thus 8 steps. The last step enters the goal, which leaves 7 tiles of track. The result
        // is also empty for two locations side by side, as there is no tile between them to lay.
        std::vector<TrackMapData> tiles = survey(pair, detour * pair.distance + 2);
        if (tiles.empty())
            return;
        for (const TrackMapData& track : tiles) {
            mIsTaken[track.tile()] = true;
            for (const Tile beside : tilesWithin(groundOf(track.tile()), 1.1))
                mCost[beside] += BESIDE_TRACK_COST;
        }
        // Both ends learn of the track, since rides go either way. The size has to be read before
        // `tiles` is moved away below.
        mNeighbours[pair.from].push_back({pair.to, static_cast<double>(tiles.size())});
        mNeighbours[pair.to].push_back({pair.from, static_cast<double>(tiles.size())});
        mRailways.push_back({pair.from, pair.to, std::move(tiles)});
    }

    /// The length of the shortest ride over the tracks laid so far; `NO_WAY` when there is none below `limit`.
    double ride(const Pair& pair, double limit) const {
        // Dijkstra's search over locations. Each hop adds 1 to the tiles of its track for the step
        // into the next location: tracks of 4 and 6 tiles make a ride of 5 + 7 = 12.
        std::set<std::pair<double, int>> open{{0, pair.from}};
        std::vector<bool> isDone(mLocations.size());
        while (!open.empty()) {
            const auto [way, location] = open.extract(open.begin()).value();
            if (location == pair.to)
                return way;
            // A location may be queued several times. The first to come out is the shortest way to
            // it, and the rest are dropped.
            if (isDone[location])
                continue;
            isDone[location] = true;
            for (const auto& [neighbour, length] : mNeighbours[location]) {
                if (way + length + 1 < limit)
                    open.insert({way + length + 1, neighbour});
            }
        }
        return NO_WAY;
    }

    bool isBusy(int location) const {
        return !mLocations[location].isCity() && mNeighbours[location].size() >= FACTORY_TRACK_LIMIT;
    }

    std::vector<Railway> takeRailways() { return std::move(mRailways); }

private:
    /// A tile entered while travelling in a direction, on the way that `previous` leads back along.
    struct Step {
        Tile tile;
        int heading;
        int previous;
        int length;
        double cost;
    };

    /// A* over tiles and headings. Empty when there is no way of at most `longest` tiles.
    std::vector<TrackMapData> survey(const Pair& pair, double longest) const {
        const Tile goal = mLocations[pair.to].tile;
        std::vector<Step> steps;
        std::set<std::pair<double, int>> open;
        std::set<std::tuple<int, int, int>> done;
        // Queues the step from `from` in a direction if the goal can still be reached within
        // `longest`. The goal is exempt from `isOpenFor` because every location's own tile is
        // taken.
        const auto advance = [&](Tile from, int heading, int previous, int length, double cost) {
            const Tile tile = from.getNext(heading);
            const double remaining = distance(groundOf(tile), groundOf(goal));
            if (length + remaining > longest || (tile != goal && !isOpenFor(pair, tile)))
                return;
            // The size before the `push_back` below is the index that the new step will get, so
            // these two lines keep their order.
            open.insert({cost + mCost[tile] + remaining, static_cast<int>(steps.size())});
            steps.push_back({tile, heading, previous, length, cost + mCost[tile]});
        };

        for (int side = 0; side < Tile::SIDE_COUNT; ++side)
            advance(mLocations[pair.from].tile, side, NOBODY, 1, 0);
        while (!open.empty()) {
            const int index = open.extract(open.begin()).value().second;
            // A copy, because `advance` appends to `steps` and may move its elements.
            const Step step = steps[index];
            if (step.tile == goal)
                return tracksOf(steps, index);
            // The heading belongs to the state, as it decides which turns are possible and what
            // they cost. The same tile may thus be passed under several headings.
            if (!done.emplace(step.tile.getX(), step.tile.getY(), step.heading).second)
                continue;
            // Straight on, or one side either way. `SIDE_COUNT - 1` stands for -1, which would
            // give a negative remainder at heading 0.
            for (const int turn : {0, 1, Tile::SIDE_COUNT - 1}) {
                const double cost = step.cost + (turn == 0 ? 0 : BEND_COST);
                advance(step.tile, (step.heading + turn) % Tile::SIDE_COUNT, index, step.length + 1, cost);
            }
        }
        return {};
    }

    bool isOpenFor(const Pair& pair, Tile tile) const {
        return isOnMap(tile) && !mIsTaken[tile] &&
               (mYardOf[tile] == NOBODY || mYardOf[tile] == pair.from || mYardOf[tile] == pair.to);
    }

    /// Empty when the way loops over itself.
    static std::vector<TrackMapData> tracksOf(const std::vector<Step>& steps, int last) {
        std::vector<TrackMapData> tracks;
        for (const Step* next = &steps[last]; next->previous != NOBODY; next = &steps[next->previous]) {
            const Step& step = steps[next->previous];
            // The search tells headings apart, so its way may enter one tile twice, but a tile
            // holds a single piece of track.
            if (std::ranges::count(tracks, step.tile, &TrackMapData::tile) > 0)
                return {};
            // A piece joins the side that the way came in by, opposite to the heading of its own
            // step, with the side that the next step leaves by.
            tracks.push_back({{step.tile.getX(), step.tile.getY()}, Tile::opposite(step.heading), next->heading});
        }
        return tracks;
    }

    const std::vector<Location>& mLocations;
    Grid<double> mCost;
    Grid<bool> mIsTaken;
    /// The ground under a location's picture is kept for its own tracks.
    Grid<int> mYardOf{NOBODY};
    // By location, the other end and the tile count of each track.
    std::vector<std::vector<std::pair<int, double>>> mNeighbours;
    std::vector<Railway> mRailways;
};

/// Nearest first. Cities come first in the list, so a pair with a city has it as `from`.
std::vector<Pair> pairsWithin(const std::vector<Location>& locations, double reach) {
    std::vector<Pair> pairs;
    for (int from = 0; from < std::ssize(locations); ++from) {
        for (int to = from + 1; to < std::ssize(locations); ++to) {
            const double away = distance(groundOf(locations[from].tile), groundOf(locations[to].tile));
            if (away <= reach)
                pairs.push_back({away, from, to});
        }
    }
    // Stable, so that pairs equally far apart keep the order of the list and the result is
    // repeatable.
    std::ranges::stable_sort(pairs, {}, &Pair::distance);
    return pairs;
}

} // namespace

std::vector<Railway> layRailways(const Terrain& terrain, const std::vector<Location>& locations, Random& random) {
    Surveyor surveyor(terrain, locations, random.below(1 << 16));
    // City tracks go first, while the ground is still free, and without regard to `isBusy`.
    for (const Pair& pair : pairsWithin(locations, CITY_REACH)) {
        if (locations[pair.from].isCity())
            surveyor.connect(pair, 1.3);
    }
    for (const Pair& pair : pairsWithin(locations, NEIGHBOUR_REACH)) {
        const bool isBusy = surveyor.isBusy(pair.from) || surveyor.isBusy(pair.to);
        // A pair 10 apart gets a track when the ride is not below 2.4 * 10 + 7.5 = 31.5. A pair
        // joined directly rides at most 1.3 times its distance plus 2, so it is not joined twice.
        if (!isBusy && surveyor.ride(pair, SHORTCUT_RATIO * pair.distance + NEIGHBOUR_REACH / 2) == NO_WAY)
            surveyor.connect(pair, 1.3);
    }
    // What is still apart lies beyond a strait or a range.
    for (const Pair& pair : pairsWithin(locations, CROSSING_REACH)) {
        if (surveyor.ride(pair, NO_WAY) == NO_WAY)
            surveyor.connect(pair, 1.8);
    }
    return surveyor.takeRailways();
}

std::vector<Railway> layRailways(const Terrain& terrain, const std::vector<Location>& locations,
                                 const std::vector<std::pair<int, int>>& pairs, Random& random) {
    constexpr double ANY_DETOUR = 3;
    Surveyor surveyor(terrain, locations, random.below(1 << 16));
    // Neither `ride` nor `isBusy` is asked here: a pair that is listed twice gets a second track
    // if there is room.
    for (const auto& [from, to] : pairs)
        surveyor.connect({distance(groundOf(locations[from].tile), groundOf(locations[to].tile)), from, to},
                         ANY_DETOUR);
    return surveyor.takeRailways();
}

} // namespace content::maps
