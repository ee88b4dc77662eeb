/*
 * Follows rail tiles over the map from one location to another and finds positions along the
 * chain. `trace` tries the origin's sides in ascending order and keeps the first chain that
 * reaches the destination. `getPosOnTrack` then measures only on the stored tiles, without the
 * map.
 */
#include "region/tracks/TrackPath.h"

#include "base/Numbers.h"
#include "region/mapdata/MapData.h"
#include "region/mapdata/Region2DProperties.h"

#include <algorithm>

namespace {

/// The tiles of the track that leaves the origin on that side; empty unless it ends at the destination.
std::vector<Rail> followTrack(const MapData& map, const Tile& origin, int side, const Tile& destination) {
    std::vector<Rail> rails;
    for (Tile tile = origin.getNext(side); tile != destination; tile = tile.getNext(side)) {
        if (map.getTileType(tile.getX(), tile.getY()) != Region2DProperties::TILE_TYPE_TRACK)
            return {};
        // Ends the walk on a ring of track that never meets the destination. A chain of exactly 99
        // tiles still passes, as the loop condition sees the destination first.
        if (std::ssize(rails) == TrackPath::MAX_TILES)
            throw std::runtime_error("Bad loop");
        const int type = map.getTrackType(tile.getX(), tile.getY());
        const int in = Tile::opposite(side);
        if (Tile::lowerSide(type) != in && Tile::higherSide(type) != in)
            return {};
        side = Tile::lowerSide(type) == in ? Tile::higherSide(type) : Tile::lowerSide(type);
        rails.emplace_back(tile, in, side,
                           map.getTerrainType(tile.getX(), tile.getY()) == Region2DProperties::TERRAIN_TYPE_WATER);
    }
    return rails;
}

} // namespace

TrackPath TrackPath::trace(const MapData& map, const Tile& origin, const Tile& destination) {
    for (int side = 0; side < Tile::SIDE_COUNT; ++side) {
        if (auto rails = followTrack(map, origin, side, destination); !rails.empty())
            return TrackPath(std::move(rails));
    }
    throw std::runtime_error("track not found");
}

Point TrackPath::getPosOnTrack(double fraction) const {
    const double tiles = (getLength() - 1) * fraction;
    // With 5 tiles and a fraction of 0.4, `tiles` is 1.6 and the index 2, so the point lies at 0.1
    // of the third tile, where 0.5 is the middle.
    const int index = std::clamp(toInt32(roundHalfUp(tiles)), 0, getLength() - 1);
    return mTiles[index].pointAt(0.5 + tiles - index);
}
