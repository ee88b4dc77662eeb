#pragma once

#include "base/Geometry.h"
#include "localworld/world/Types.h"

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

class MapData;

namespace localworld {

/// A city or a factory as the map has it.
struct Site {
    struct Link {
        const Site* to;
        int tiles;
    };

    Id id;
    /// What a factory makes; 0 for a city.
    int good = 0;
    /// In map pixels.
    double x = 0;
    double y = 0;
    std::vector<Link> links;

    bool isCity() const { return good == 0; }
    /// The length of the direct connection, or 0 when there is none.
    int tilesTo(const Id& neighbour) const;
    /// As the crow flies, in tiles.
    double distanceTo(const Site& other) const;
};

/// A way over the map, both ends included.
using Path = std::vector<const Site*>;

/// The places of a scenario and the connections on which tracks can be laid.
class Geography {
public:
    using SiteFilter = std::function<bool(const Site&)>;
    using LinkFilter = std::function<bool(const Site&, const Site&)>;

    explicit Geography(const MapData& map);
    Geography(const Geography&) = delete;

    /// Null when there is none.
    const Site* find(const Id& id) const;
    /// Refuses the call when there is none.
    const Site& site(const Id& id) const;
    const std::vector<const Site*>& cities() const { return mCities; }
    const std::vector<const Site*>& factories() const { return mFactories; }
    const std::vector<const Site*>& makersOf(int good) const;

    /// The shortest way to the nearest site that is wanted, over the usable connections (by default all).
    /// Empty when there is none.
    Path pathToNearest(const Site& from, const SiteFilter& wanted, const LinkFilter& usable = {}) const;

    /// Whether a disc of `radius` map pixels round a point lies on open land: on the map, clear of water, tracks
    /// (with the markers that offer them) and fields. The map is drawn from an angle, so the disc is half as high.
    bool isOpenGround(Point centre, double radius) const;
    /// Whether something as wide and high as `size`, drawn under the map's props at a point, shows only in part: a
    /// tree, copse or bush in front covers about its lower half, and no picture covers its top.
    bool isTuckedBehindTrees(Point centre, double size) const;

private:
    /// What a prop's picture covers on the map.
    struct Cover {
        Rect rect;
        /// A tree, copse or bush, behind which something can be tucked.
        bool isTree = false;
    };

    bool isWater(Point place) const;

    std::unordered_map<Id, Site> mSites;
    std::vector<const Site*> mCities;
    std::vector<const Site*> mFactories;
    std::map<int, std::vector<const Site*>> mMakers;
    int mColumns = 0;
    int mRows = 0;
    /// By column + row * columns.
    std::vector<bool> mWater;
    std::vector<Point> mTrackPoints;
    std::vector<Point> mMarkers;
    std::vector<Point> mFields;
    /// By the top of their pictures.
    std::vector<Cover> mCovers;
};

} // namespace localworld
