#include "localworld/world/Geography.h"

#include "localworld/world/Refusal.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Tile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace localworld {
namespace {

/// A field is a diamond of this size round its middle.
constexpr double FIELD_HALF_WIDTH = 120;
constexpr double FIELD_HALF_HEIGHT = 65;
/// How far a track and its ballast reach from the points that stand for it: the middle of each of its tiles and the
/// middles of the two sides that it joins, as the map is drawn.
constexpr double RAIL_REACH = 56;
/// The marker that offers a track, or a sign over it, stands at its middle and reaches this far, most of it upwards.
constexpr double MARKER_REACH = 50;
constexpr double MARKER_RISE = 50;

/// The size of a prop's picture round its middle, as the map draws it: woods, copses, single trees, bushes, and the
/// largest of the rest (hills, villages and farmsteads).
constexpr Point WOOD_PICTURE = {240, 160};
constexpr Point COPSE_PICTURE = {120, 95};
constexpr Point TREE_PICTURE = {75, 55};
constexpr Point BUSH_PICTURE = {55, 30};
constexpr Point OTHER_PICTURE = {250, 180};
constexpr double TALLEST_PICTURE = 180;
/// The pictures leave a margin round what they show, as a share of their width on each side, and of their height.
constexpr double SIDE_MARGIN = 0.15;
constexpr double TOP_MARGIN = 0.2;
constexpr double BOTTOM_MARGIN = 0.1;
/// Of something tucked behind trees, this share of its height shows whole at the top, and the trees in front rise
/// above its middle and are at least this share of its width wide there.
constexpr double SHOWN_TOP = 0.25;
constexpr double COVERED_WIDTH = 0.6;

Point pictureSize(int type) {
    if (type <= PropMapData::LAST_WOOD_TYPE)
        return WOOD_PICTURE;
    if (type <= PropMapData::LAST_COPSE_TYPE)
        return COPSE_PICTURE;
    if (type <= PropMapData::LAST_BUSH_TYPE)
        return type <= PropMapData::LAST_BUSH_TYPE - 2 ? TREE_PICTURE : BUSH_PICTURE;
    return OTHER_PICTURE;
}

/// The middle of the track tile nearest to a point, looked for a few tiles round it.
std::optional<Point> nearestTrack(const MapData& map, Point place) {
    constexpr int SEARCH_TILES = 6;
    const int row = int(std::lround((place.y - Tile::TILE_HEIGHT / 2.0) / Tile::ROW_SPACING));
    const int column = int(std::lround((place.x - Tile::TILE_WIDTH / 2.0) / Tile::TILE_WIDTH));
    std::optional<Point> nearest;
    double shortest = 0;
    for (int y = row - SEARCH_TILES; y <= row + SEARCH_TILES; ++y) {
        for (int x = column - SEARCH_TILES; x <= column + SEARCH_TILES; ++x) {
            if (x < 0 || y < 0 || x >= map.width() || y >= map.height() || !map.tracks().contains(x + y * map.width()))
                continue;
            const Point middle = Tile(x, y).getPos();
            const double distance = std::hypot(middle.x - place.x, middle.y - place.y);
            if (!nearest || distance < shortest) {
                nearest = middle;
                shortest = distance;
            }
        }
    }
    return nearest;
}

} // namespace

int Site::tilesTo(const Id& neighbour) const {
    for (const Link& link : links) {
        if (link.to->id == neighbour)
            return link.tiles;
    }
    return 0;
}

double Site::distanceTo(const Site& other) const {
    // The map is drawn from an angle, which halves what runs up the screen.
    return std::hypot(x - other.x, 2 * (y - other.y)) / Tile::TILE_WIDTH;
}

Geography::Geography(const MapData& map) {
    const auto add = [this](const Id& id, int good, const BaseMapData& record) {
        const Tile tile(record.tileIndexX, record.tileIndexY);
        return &(mSites[id] = {id, good, static_cast<double>(tile.getPosX()), static_cast<double>(tile.getPosY()), {}});
    };
    for (const CityMapData& city : map.cities())
        mCities.push_back(add(city.cityID, 0, city));
    for (const FactoryMapData& factory : map.factories())
        mFactories.push_back(add(factory.factoryID, factory.resourceType, factory));
    for (const Site* factory : mFactories)
        mMakers[factory->good].push_back(factory);
    for (const ConnectionMapData& connection : map.connections()) {
        Site& origin = mSites.at(connection.origin);
        Site& destination = mSites.at(connection.destination);
        const int tiles = std::max(connection.cost, 1);
        origin.links.push_back({&destination, tiles});
        destination.links.push_back({&origin, tiles});
    }
    mColumns = map.width();
    mRows = map.height();
    mWater.resize(size_t(std::max(0, mColumns * mRows)));
    for (int row = 0; row < mRows; ++row) {
        for (int column = 0; column < mColumns; ++column)
            mWater[size_t(column + row * mColumns)] = map.getTerrainType(column, row) != 0;
    }
    for (const auto& [index, track] : map.tracks()) {
        const Tile tile = track.tile();
        mTrackPoints.insert(mTrackPoints.end(),
                            {tile.getPos(), tile.getEdge(track.origin), tile.getEdge(track.destination)});
    }
    // A connection lists no tiles of its own: the marker stands on the track tile nearest to the middle of its ends.
    for (const ConnectionMapData& connection : map.connections()) {
        const Site& origin = mSites.at(connection.origin);
        const Site& destination = mSites.at(connection.destination);
        if (const std::optional<Point> middle =
                nearestTrack(map, {(origin.x + destination.x) / 2, (origin.y + destination.y) / 2}))
            mMarkers.push_back(*middle);
    }
    for (const PropMapData& prop : map.props()) {
        const Point middle = {prop.tileIndexX + Tile::TILE_WIDTH / 2.0, prop.tileIndexY + Tile::TILE_HEIGHT / 2.0};
        if (prop.layer == PropMapData::GROUND_LAYER) {
            mFields.push_back(middle);
            continue;
        }
        // What the trees of a picture cover, inside the margin round them.
        const Point size = pictureSize(prop.type);
        const Point margin = {size.x * SIDE_MARGIN, size.y * TOP_MARGIN};
        mCovers.push_back({{middle.x - size.x / 2 + margin.x, middle.y - size.y / 2 + margin.y, size.x - 2 * margin.x,
                            size.y - margin.y - size.y * BOTTOM_MARGIN},
                           prop.type <= PropMapData::LAST_BUSH_TYPE});
    }
    std::ranges::sort(mCovers, {}, [](const Cover& cover) { return cover.rect.y; });
}

bool Geography::isTuckedBehindTrees(Point centre, double size) const {
    const Rect box = {centre.x - size / 2, centre.y - size / 2, size, size};
    const Rect top = {box.x, box.y, box.width, box.height * SHOWN_TOP};
    bool tucked = false;
    const auto first =
        std::ranges::lower_bound(mCovers, box.y - TALLEST_PICTURE, {}, [](const Cover& cover) { return cover.rect.y; });
    for (auto cover = first; cover != mCovers.end() && cover->rect.y < box.bottom(); ++cover) {
        if (!cover->rect.intersects(box))
            continue;
        if (cover->rect.intersects(top))
            return false;
        const Rect hidden = cover->rect.intersection(box);
        if (cover->isTree && cover->rect.y <= centre.y && hidden.width >= box.width * COVERED_WIDTH)
            tucked = true;
    }
    return tucked;
}

bool Geography::isWater(Point place) const {
    const int row = int(std::floor(place.y / Tile::ROW_SPACING));
    const int column = int(std::floor((place.x - (row % 2 != 0 ? Tile::TILE_WIDTH / 2.0 : 0)) / Tile::TILE_WIDTH));
    if (row < 0 || column < 0 || row >= mRows || column >= mColumns)
        return true;
    return mWater[size_t(column + row * mColumns)];
}

bool Geography::isOpenGround(Point centre, double radius) const {
    for (const Point edge :
         {Point{0, 0}, Point{radius, 0}, Point{-radius, 0}, Point{0, radius / 2}, Point{0, -radius / 2}}) {
        if (isWater(centre + edge))
            return false;
    }
    const auto nearRails = [&](Point rail) {
        return std::hypot(rail.x - centre.x, 2 * (rail.y - centre.y)) < RAIL_REACH + radius;
    };
    const auto onField = [&](Point field) {
        return std::abs(field.x - centre.x) / (FIELD_HALF_WIDTH + radius) +
                   std::abs(field.y - centre.y) / (FIELD_HALF_HEIGHT + radius / 2) <
               1;
    };
    const auto nearMarker = [&](Point marker) {
        return std::hypot(marker.x - centre.x, marker.y - centre.y) < MARKER_REACH + radius ||
               std::hypot(marker.x - centre.x, marker.y - MARKER_RISE - centre.y) < MARKER_REACH + radius;
    };
    return std::ranges::none_of(mTrackPoints, nearRails) && std::ranges::none_of(mMarkers, nearMarker) &&
           std::ranges::none_of(mFields, onField);
}

const Site* Geography::find(const Id& id) const {
    const auto found = mSites.find(id);
    return found == mSites.end() ? nullptr : &found->second;
}

const Site& Geography::site(const Id& id) const {
    const Site* found = find(id);
    require(found != nullptr, "there is no such place on the map", Refusal::BAD_PARAMETER);
    return *found;
}

const std::vector<const Site*>& Geography::makersOf(int good) const {
    static const std::vector<const Site*> none;
    const auto found = mMakers.find(good);
    return found == mMakers.end() ? none : found->second;
}

Path Geography::pathToNearest(const Site& from, const SiteFilter& wanted, const LinkFilter& usable) const {
    // Equally long ways stay in the order in which they were found, so the result is the same in every run.
    std::multimap<int, std::pair<const Site*, const Site*>> frontier{{0, {&from, nullptr}}};
    std::map<const Site*, const Site*> cameFrom;
    while (!frontier.empty()) {
        const auto nearest = frontier.extract(frontier.begin());
        const auto [site, previous] = nearest.mapped();
        if (!cameFrom.emplace(site, previous).second)
            continue;
        if (wanted(*site)) {
            Path path;
            for (const Site* step = site; step; step = cameFrom[step])
                path.insert(path.begin(), step);
            return path;
        }
        for (const Site::Link& link : site->links) {
            if (!cameFrom.contains(link.to) && (!usable || usable(*site, *link.to)))
                frontier.insert({nearest.key() + link.tiles, {link.to, site}});
        }
    }
    return {};
}

} // namespace localworld
