/*
 * Covers the ground with props, each placed where it fits among what stands already. `Landscaper`
 * first books the room of locations and tracks, then runs one pass for each sort of scenery. The
 * passes propose places, a noise field called woodiness chooses what suits them, and `plant`
 * refuses those without room. Whatever is planted early therefore displaces what comes later.
 * `takeProps` sorts the result into drawing order and empties the landscaper.
 */
#include "content/maps/Scenery.h"

#include "enums/vestrel/ResourceIDs.h"

#include <algorithm>
#include <cmath>

namespace content::maps {

namespace {

/// A run of pictures in the props atlas that can stand for each other.
struct PropKind {
    int firstType;
    int lastType;
    /// The radius of the ground that it stands on.
    double radius;
    /// How far the middle of that ground lies below the middle of the picture, in pixels.
    double footing = 0;
};

constexpr PropKind BROADLEAF_WOOD{1, 4, 0.85, 14};
constexpr PropKind CONIFER_WOOD{5, 8, 0.85, 14};
constexpr PropKind AUTUMN_WOOD{9, 10, 0.85, 14};
constexpr PropKind BROADLEAF_COPSE{11, 13, 0.4, 14};
constexpr PropKind CONIFER_COPSE{14, 16, 0.4, 14};
constexpr PropKind BROADLEAF_TREE{17, 19, 0.15, 18};
constexpr PropKind CONIFER_TREE{20, 21, 0.15, 20};
constexpr PropKind BUSHES{22, 23, 0.2};
constexpr PropKind HILL{24, 26, 1.25};
constexpr PropKind MOUNTAIN{27, 28, 1.45, 35};
constexpr PropKind SNOWY_MOUNTAIN{29, 29, 1.45, 35};
constexpr PropKind ROCKS{30, 32, 0.25};
constexpr PropKind FARMSTEAD{38, 38, 0.55, 10};
constexpr PropKind WINDMILL{45, 45, 0.3, 35};
constexpr PropKind HAMLET{54, 54, 0.75, 10};
constexpr PropKind FIELD{60, 67, 0.7};
constexpr PropKind WHEAT_FIELD{60, 60, 0.7};
constexpr PropKind VILLAGE{75, 75, 0.9, 14};
constexpr PropKind RUIN{80, 80, 0.5, 24};
constexpr PropKind LIGHTHOUSE{81, 81, 0.2, 40};
constexpr PropKind POND{82, 82, 0.7};
constexpr PropKind REEDS{83, 83, 0.2};
constexpr PropKind COTTAGE{144, 144, 0.5, 6};
constexpr PropKind BOAT{130, 130, 0.3};
constexpr PropKind SHIP{132, 132, 0.6};
// The runs have to end where `PropMapData` draws its limits between woods, copses and bushes.
// Changing one side alone stops the build here.
static_assert(AUTUMN_WOOD.lastType == PropMapData::LAST_WOOD_TYPE &&
              CONIFER_COPSE.lastType == PropMapData::LAST_COPSE_TYPE && BUSHES.lastType == PropMapData::LAST_BUSH_TYPE);

/// Fields are diamonds of this size in pixels, which tile without gaps.
constexpr Point FIELD_SIZE{240, 130};
constexpr int FIELD_LAYER = PropMapData::GROUND_LAYER;

// What scenery leaves free round the middle of a tile.
constexpr double CITY_CLEARING = 1.7;
constexpr double FACTORY_CLEARING = 0.95;
constexpr double TRACK_CLEARING = 0.42;
constexpr double WATER_CLEARING = 0.5;

// Compared with `woodiness`: woods grow above it and villages below its negative, with mixed land
// between.
constexpr double WOOD_THRESHOLD = 0.13;
constexpr double SNOW_HEIGHT = 0.88;

/// Discs on the ground, found by the tile they lie in.
class Footprints {
public:
    void add(Point centre, double radius) { mDiscs[tileAt(centre)].push_back({centre, radius}); }

    // Discs are filed under the tile of their centre, so the search reaches further than `radius`:
    // by `CITY_CLEARING`, the largest radius that is stored, and by 0.6 for a centre away from the
    // middle of its tile. A larger disc could be missed unless this reach grows with it. Discs
    // that just meet do not count as touching.
    bool touches(Point centre, double radius) const {
        return std::ranges::any_of(tilesWithin(centre, radius + CITY_CLEARING + 0.6), [&](Tile tile) {
            return std::ranges::any_of(
                mDiscs[tile], [&](const Disc& disc) { return distance(disc.centre, centre) < disc.radius + radius; });
        });
    }

private:
    struct Disc {
        Point centre;
        double radius;
    };

    Grid<std::vector<Disc>> mDiscs;
};

class Landscaper {
public:
    Landscaper(const Terrain& terrain, Random& random)
        : mTerrain(terrain), mRandom(random), mSeed(random.below(1 << 16)) {}

    // Has to run before the planting, which reads both the clearings and the leanings set here.
    // Land round cities and farming leans to fields, land round `WOOD` to woods.
    void keepClear(const std::vector<Location>& locations, const std::vector<Railway>& railways) {
        for (const Location& location : locations) {
            mBuilt.add(groundOf(location.tile), location.isCity() ? CITY_CLEARING : FACTORY_CLEARING);
            const int good = location.good;
            if (location.isCity() || good == ResourceIDs::CEREAL || good == ResourceIDs::FARM ||
                good == ResourceIDs::COTTON)
                lean(location.tile, 6, -0.6);
            else if (good == ResourceIDs::WOOD)
                lean(location.tile, 6, 0.8);
        }
        for (const Railway& railway : railways) {
            for (const TrackMapData& track : railway.tiles)
                mBuilt.add(groundOf(track.tile()), TRACK_CLEARING);
        }
    }

    void raiseMountains() {
        // A claim of 0.62 turns the radius of 1.45 into 0.9, so peaks may stand 1.8 apart although
        // their ground is 2.9 wide. That closes them up into a range.
        scatter(1.1, [&](Point place, Tile tile) {
            if (mTerrain.height[tile] > Terrain::MOUNTAIN_HEIGHT)
                plant(mTerrain.height[tile] > SNOW_HEIGHT ? SNOWY_MOUNTAIN : MOUNTAIN, place, 0.62);
        });
        // Hills take what the mountains left, except in dense woods, where the trees have
        // precedence.
        scatter(1.6, [&](Point place, Tile tile) {
            if (mTerrain.height[tile] > Terrain::HILL_HEIGHT && woodiness(place) < 2 * WOOD_THRESHOLD)
                plant(HILL, place, 0.8);
        });
    }

    void buildVillages() {
        scatter(3.6, [&](Point place, Tile tile) {
            // `FARMSTEAD` is listed twice to give it two of the six places.
            if (woodiness(place) < -WOOD_THRESHOLD)
                plant(mRandom.pick(std::array{VILLAGE, HAMLET, COTTAGE, FARMSTEAD, FARMSTEAD, WINDMILL}), place);
            else if (mRandom.chance(0.12))
                plant(mTerrain.height[tile] > Terrain::HILL_HEIGHT / 2 ? RUIN : POND, place);
        });
    }

    void sowFields() {
        const Point size = pixelOf(GROUND_SIZE);
        // Rows lie half a field apart, 65 pixels, and every other row is shifted by half a width,
        // 120 pixels, so that the diamonds interlock.
        for (int row = 0; row * FIELD_SIZE.y / 2 < size.y; ++row) {
            for (double x = row % 2 * FIELD_SIZE.x / 2; x < size.x; x += FIELD_SIZE.x) {
                const Point place = groundOf(Point{x, row * FIELD_SIZE.y / 2});
                const PropKind& kind = mRandom.chance(0.2) ? WHEAT_FIELD : FIELD;
                // The map test comes first because `woodiness` looks up the tile. `plant` appends
                // on success, so `back()` is the field just sown. Its layer replaces the one taken
                // from its position.
                if (isOnMap(tileAt(place)) && woodiness(place) < -1.4 * WOOD_THRESHOLD && plant(kind, place, 0.85))
                    mProps.back().layer = FIELD_LAYER;
            }
        }
    }

    /// Large pieces first, then smaller ones into the gaps, which gives a wood a ragged edge.
    void growWoods() {
        scatter(0.7, [&](Point place, Tile) {
            if (woodiness(place) < WOOD_THRESHOLD)
                return;
            // Each noise field has its own seed, `mSeed` plus 0, 1 or 2, so that autumn colours
            // and conifers do not follow the outline of the woods.
            const bool isAutumn = groundNoise(place, 8, mSeed + 2) > 0.35;
            plant(isConiferCountry(place) ? CONIFER_WOOD : isAutumn ? AUTUMN_WOOD : BROADLEAF_WOOD, place, 0.6);
        });
        scatter(0.8, [&](Point place, Tile) {
            // Copses are dense where woods nearly grew, down to half the threshold, and rare
            // elsewhere.
            if (mRandom.chance(woodiness(place) > WOOD_THRESHOLD / 2 ? 0.8 : 0.06))
                plant(isConiferCountry(place) ? CONIFER_COPSE : BROADLEAF_COPSE, place, 0.85);
        });
        scatter(0.9, [&](Point place, Tile tile) {
            if (!mRandom.chance(woodiness(place) > 0 ? 0.35 : 0.18))
                return;
            if (mRandom.chance(0.25))
                plant(mTerrain.height[tile] > Terrain::HILL_HEIGHT ? ROCKS : BUSHES, place);
            else
                plant(isConiferCountry(place) ? CONIFER_TREE : BROADLEAF_TREE, place);
        });
    }

    void dressShores() {
        for (const Tile tile : allTiles()) {
            const Point place = groundOf(tile);
            const int offshore = mTerrain.stepsToLand[tile];
            // Boats keep near the land and ships further out, both clear of bridges. They go
            // through `add`, since `plant` refuses water, and so leave no footprint.
            if (offshore >= 2 && offshore <= 6 && mRandom.chance(0.009) && !mBuilt.touches(place, 1.5))
                add(offshore <= 3 ? BOAT : SHIP, place);
            else if (mTerrain.stepsToWater[tile] == 1 && isCape(tile) && mRandom.chance(0.12))
                plant(LIGHTHOUSE, place, 15);
            else if (mTerrain.stepsToWater[tile] == 1 && mRandom.chance(0.12))
                plant(mRandom.chance(0.7) ? REEDS : ROCKS, place);
        }
    }

    std::vector<PropMapData> takeProps() {
        // Props of the same layer stay in the order in which they were planted.
        std::ranges::stable_sort(mProps, {}, &PropMapData::layer);
        return std::move(mProps);
    }

private:
    /// Above 0 the land tends to woods, below to fields.
    double woodiness(Point place) const {
        // `place` has to be on the map, as its tile is looked up. High ground adds a little
        // towards woods.
        return groundNoise(place, 11, mSeed) + mLeaning[tileAt(place)] + 0.25 * mTerrain.height[tileAt(place)];
    }

    bool isConiferCountry(Point place) const {
        // From 0.5 at the top edge to -0.5 at the bottom. With no noise and a height of 0, the top
        // gives 0.6 * 0.5 = 0.3, which is above 0.24 and so conifers; halfway down it takes a
        // height above 0.24.
        const double northward = 0.5 - place.y / GROUND_SIZE.y;
        return 0.6 * northward + mTerrain.height[tileAt(place)] + 0.4 * groundNoise(place, 6, mSeed + 1) > 0.24;
    }

    bool isCape(Tile tile) const {
        const std::vector<Tile> around = tilesWithin(groundOf(tile), 3.1);
        const auto wet = std::ranges::count_if(around, [&](Tile near) { return mTerrain.isWater[near]; });
        // More than 55% of the tiles within 3.1 are water, so the land juts out.
        return wet > 0.55 * around.size();
    }

    void lean(Tile centre, double radius, double woodiness) {
        // The effect fades evenly to 0 at `radius` and adds up where several overlap: -0.6 with a
        // radius of 6 is -0.3 at a distance of 3.
        for (const Tile tile : tilesWithin(groundOf(centre), radius))
            mLeaning[tile] += woodiness * (1 - distance(groundOf(tile), groundOf(centre)) / radius);
    }

    /// Visits places on land that lie about `spacing` apart, in no order.
    template <class Visit> void scatter(double spacing, Visit visit) {
        std::vector<Point> places;
        for (double y = 0; y < GROUND_SIZE.y; y += spacing) {
            // One random place in each cell of a grid. It may fall beyond the rim, hence the map
            // test below.
            for (double x = 0; x < GROUND_SIZE.x; x += spacing)
                places.push_back(Point{x, y} + Point{mRandom.next(), mRandom.next()} * spacing);
        }
        // Without this, places would be filled row by row and the first rows would win every
        // contest for room.
        mRandom.shuffle(places);
        for (const Point place : places) {
            if (const Tile tile = tileAt(place); isOnMap(tile) && !mTerrain.isWater[tile])
                visit(place, tile);
        }
    }

    /// Adds a prop if there is room. It claims the share `claim` of its radius against other props: those that claim
    /// less than 1 overlap their neighbours.
    bool plant(const PropKind& kind, Point place, double claim = 1) {
        const auto isWater = [&](Tile tile) { return mTerrain.isWater[tile]; };
        // Only other props are met with the reduced radius; buildings, tracks and water keep the
        // full one.
        if (mPlanted.touches(place, kind.radius * claim) || mBuilt.touches(place, kind.radius) ||
            std::ranges::any_of(tilesWithin(place, kind.radius + WATER_CLEARING), isWater))
            return false;
        // A claim above 1 counts while looking for room but is not left behind as a footprint.
        mPlanted.add(place, kind.radius * std::min(claim, 1.0));
        add(kind, place);
        return true;
    }

    void add(const PropKind& kind, Point place) {
        const Point foot = pixelOf(place);
        // The picture is moved up by its footing, so that the ground painted in it, rather than
        // its middle, lies on `place`.
        const Point position = foot - Point{Tile::TILE_WIDTH / 2.0, Tile::TILE_HEIGHT / 2.0 + kind.footing};
        const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
        // The layer is the height of the foot on the screen, so a prop further down is drawn over
        // those behind it, however tall its picture is.
        mProps.push_back(
            {{whole(position.x), whole(position.y)}, mRandom.between(kind.firstType, kind.lastType), whole(foot.y)});
    }

    const Terrain& mTerrain;
    Random& mRandom;
    int mSeed;
    Grid<double> mLeaning;
    Footprints mBuilt;
    Footprints mPlanted;
    std::vector<PropMapData> mProps;
};

} // namespace

std::vector<PropMapData> plantScenery(const Terrain& terrain, const std::vector<Location>& locations,
                                      const std::vector<Railway>& railways, Random& random) {
    Landscaper landscaper(terrain, random);
    landscaper.keepClear(locations, railways);
    // Shores come first for their narrow strip, and the small pieces of `growWoods` last, into the
    // gaps.
    landscaper.dressShores();
    landscaper.raiseMountains();
    landscaper.buildVillages();
    landscaper.sowFields();
    landscaper.growWoods();
    return landscaper.takeProps();
}

} // namespace content::maps
