#pragma once

#include "region/mapdata/MapFileReader.h"
#include "region/mapdata/MapRecords.h"

#include <string_view>
#include <unordered_map>
#include <vector>

/// The content of a scenario's map file: terrain, cities, factories, tracks and decorations. The game, the local world
/// and the content build all read it, so it parses bytes and leaves the loading to its owner. docs/maps.md has the
/// format.
class MapData {
public:
    static constexpr int MAPEDITOR_ENUM_NONE = 0;
    static constexpr int MAPEDITOR_ENUM_CITY = 2;
    static constexpr int MAPEDITOR_ENUM_FACTORY = 3;
    static constexpr int MAPEDITOR_ENUM_ROAD = 4;

    /// Props are read while more than this many bytes remain, so a file needs a tail after its last one.
    static constexpr std::size_t LONGEST_TAIL = 24;

    virtual ~MapData() = default;

    /// Replaces the content. Throws `MapFileError` on a bad file, and is then empty.
    void read(std::string_view bytes);
    void destroy();

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // A place to the right of or below the map reads the nearest tile. A negative column reads into the row above, and
    // anything before the first tile reads that tile.
    int getTerrainType(int x, int y) const { return lookUp(mTerrainType, x, y); }
    int getTileType(int x, int y) const { return lookUp(mTileType, x, y); }
    /// See `Tile::trackType`; 0 where there is no track.
    int getTrackType(int x, int y) const;

    // In the order of the file.
    const std::vector<CityMapData>& cities() const { return mCities; }
    const std::vector<FactoryMapData>& factories() const { return mFactories; }
    const std::vector<ConnectionMapData>& connections() const { return mConnections; }
    const std::vector<PropMapData>& props() const { return mPropData; }
    /// By column + row * width.
    const std::unordered_map<int, TrackMapData>& tracks() const { return mTracks; }

protected:
    /// Reads the size and hands over to `readContent`. The tutorial's file has its width first.
    virtual void readRegion(MapFileReader& file);
    void readContent(MapFileReader& file, int width, int height);

private:
    void readCell(MapFileReader& file);
    void readConnections(MapFileReader& file);
    void readProps(MapFileReader& file);
    int lookUp(const std::vector<int>& grid, int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<int> mTerrainType;
    std::vector<int> mTileType;
    std::vector<CityMapData> mCities;
    std::vector<FactoryMapData> mFactories;
    std::vector<ConnectionMapData> mConnections;
    std::vector<PropMapData> mPropData;
    std::unordered_map<int, TrackMapData> mTracks;
};
