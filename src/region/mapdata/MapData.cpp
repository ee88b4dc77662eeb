/*
 * Parses a map file from front to back: the size, one record for each tile, the connections, and
 * then the props up to the tail. Sizes and counts are checked against the bytes left before they
 * are used, and failures are thrown as `MapFileError`. `read` catches that error to empty the
 * object, so a half-read map is never kept. Subclasses can change the order of the size through
 * `readRegion` and share everything after it.
 */
#include "region/mapdata/MapData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

namespace {

// Row, column, terrain and tile type, at four bytes each.
constexpr std::size_t SMALLEST_CELL_SIZE = 16;
// Two GUIDs of 16 bytes and a cost of four.
constexpr std::size_t CONNECTION_SIZE = 36;

} // namespace

void MapData::read(std::string_view bytes) {
    destroy();
    MapFileReader file(bytes);
    try {
        readRegion(file);
    } catch (const MapFileError&) {
        destroy();
        throw;
    }
}

void MapData::destroy() {
    *this = MapData();
}

int MapData::getTrackType(int x, int y) const {
    // Without this check a column of -1 would find the last tile of the row above, as the key is a
    // single number.
    if (x < 0 || x >= mWidth || y < 0 || y >= mHeight)
        return 0;
    const auto track = mTracks.find(x + y * mWidth);
    return track == mTracks.end() ? 0 : Tile::trackType(track->second.origin, track->second.destination);
}

void MapData::readRegion(MapFileReader& file) {
    const int height = file.readInt();
    const int width = file.readInt();
    readContent(file, width, height);
}

void MapData::readContent(MapFileReader& file, int width, int height) {
    file.skip(sizeof(double));
    // The product is taken in 64 bits, as 100000 x 100000 would overflow an int.
    const std::int64_t cellCount = std::int64_t{width} * height;
    // Both signs are tested, because two negative sizes have a positive product. The comparison
    // with the bytes left comes before the grids are resized, so a wrong header can't ask for a
    // huge allocation.
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(cellCount) > file.remaining() / SMALLEST_CELL_SIZE)
        throw MapFileError(fmt::format("it cannot hold {} x {} tiles", width, height));

    mWidth = width;
    mHeight = height;
    mTerrainType.resize(cellCount);
    mTileType.resize(cellCount);
    for (std::int64_t cell = 0; cell < cellCount; ++cell)
        readCell(file);
    readConnections(file);
    readProps(file);
}

// The record names its own row and column, so the tiles may come in any order. A tile that no
// record names keeps terrain and type 0.
void MapData::readCell(MapFileReader& file) {
    const int row = file.readIndex(mHeight, "row");
    const int column = file.readIndex(mWidth, "column");
    const int index = column + row * mWidth;
    mTerrainType[index] = file.readInt();
    mTileType[index] = file.readInt();

    // The items of a braced list are evaluated from left to right, which is the order of the file.
    const BaseMapData place{column, row};
    // The type decides which fields follow. Any other type has none, so the next record begins
    // right here; a new type with fields needs a case, or all later reads would be shifted.
    switch (mTileType[index]) {
    case MAPEDITOR_ENUM_CITY:
        mCities.push_back({place, file.readGuid(), file.readInt()});
        break;
    case MAPEDITOR_ENUM_FACTORY:
        mFactories.push_back({place, file.readGuid(), file.readInt(), file.readGuid(), file.readInt(), file.readInt()});
        break;
    case MAPEDITOR_ENUM_ROAD:
        mTracks[index] = {place, file.readIndex(Tile::SIDE_COUNT, "side"), file.readIndex(Tile::SIDE_COUNT, "side")};
        break;
    default:
        break;
    }
}

void MapData::readConnections(MapFileReader& file) {
    const int count = file.readInt();
    // Dividing the bytes left, rather than multiplying the count, avoids an overflow.
    if (count < 0 || static_cast<std::size_t>(count) > file.remaining() / CONNECTION_SIZE)
        throw MapFileError(fmt::format("it cannot hold {} connections", count));
    for (int index = 0; index < count; ++index) {
        mConnections.push_back({{}, file.readGuid(), file.readGuid(), file.readInt()});
        if (mConnections.back().cost < 0)
            throw MapFileError("a connection has a negative cost");
    }
}

void MapData::readProps(MapFileReader& file) {
    // A prop takes 16 bytes and at least 25 are left here, so these reads can't run out. With 40
    // bytes left one prop is read, and the remaining 24 are the tail.
    while (file.remaining() > LONGEST_TAIL) {
        PropMapData& prop = mPropData.emplace_back();
        prop.type = file.readInt();
        prop.layer = file.readInt();
        prop.tileIndexX = file.readInt();
        prop.tileIndexY = file.readInt();
    }
}

int MapData::lookUp(const std::vector<int>& grid, int x, int y) const {
    if (grid.empty())
        return 0;
    // In a map 10 wide, (12, 1) reads index 19, the end of its row, and (-1, 1) reads index 9.
    const std::int64_t index = std::min(x, mWidth - 1) + std::int64_t{std::min(y, mHeight - 1)} * mWidth;
    return grid[std::max<std::int64_t>(index, 0)];
}
