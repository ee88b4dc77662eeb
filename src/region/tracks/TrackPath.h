#pragma once

#include "region/tracks/Rail.h"

#include <vector>

class MapData;

/// The chain of track tiles from one location to a neighbouring one. A plain value that knows no server.
class TrackPath {
public:
    static constexpr int MAX_TILES = 99;

    /// Follows the map's tracks. Throws when none leads there.
    static TrackPath trace(const MapData& map, const Tile& origin, const Tile& destination);

    /// From the tile next to the origin to the tile next to the destination; never empty.
    explicit TrackPath(std::vector<Rail> tiles) : mTiles(std::move(tiles)) {}

    const std::vector<Rail>& vecTiles() const { return mTiles; }
    int getLength() const { return static_cast<int>(mTiles.size()); }
    /// The map position at that share of the way from the middle of the first tile to the middle of the last.
    Point getPosOnTrack(double fraction) const;

private:
    std::vector<Rail> mTiles;
};
