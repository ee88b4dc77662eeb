/*
 * Turns a MapContent into the bytes of a map file: the size, a record for each tile row by row,
 * the connections, the props and a tail of zeros. Tracks, cities and factories come in separate
 * lists while the file runs tile by tile, so cellContents first sorts them into a grid that
 * writeMapFile then reads in file order.
 */
#include "content/maps/MapFileWriter.h"

#include "base/Text.h"
#include "region/mapdata/MapData.h"

#include <cstdint>

namespace content::maps {

namespace {

/// Long enough for the last prop to be read, and too short to be taken for one more.
constexpr std::size_t TAIL_SIZE = 16;

// Four bytes for each value, lowest first on any machine: 258 becomes 02 01 00 00. Negative values
// go through unsigned, so -1 becomes four bytes of FF.
std::string intBytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
    }
    return bytes;
}

// The pair of hex digits at `index` goes to the place that the reader's table names, so both sides
// share one order. A missing pair makes substr or stoi throw.
std::string guidBytes(const std::string& guid) {
    const std::string digits = replaceAll(guid, "-", "");
    std::string bytes(MapFileReader::GUID_BYTE_ORDER.size(), '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[MapFileReader::GUID_BYTE_ORDER[index]] =
            static_cast<char>(std::stoi(digits.substr(2 * index, 2), {}, 16));
    return bytes;
}

/// For each tile, its kind and what follows that.
Grid<std::string> cellContents(const MapContent& map) {
    // Tiles that nothing claims keep this kind. Later lists overwrite earlier ones, so a location
    // replaces a track on the same tile.
    Grid<std::string> cells(intBytes({MapData::MAPEDITOR_ENUM_NONE}));
    for (const TrackMapData& track : map.tracks)
        cells[track.tile()] = intBytes({MapData::MAPEDITOR_ENUM_ROAD, track.origin, track.destination});
    for (const CityMapData& city : map.cities)
        cells[city.tile()] =
            intBytes({MapData::MAPEDITOR_ENUM_CITY}) + guidBytes(city.cityID) + intBytes({city.lastCityNameId});
    for (const FactoryMapData& factory : map.factories) {
        cells[factory.tile()] = intBytes({MapData::MAPEDITOR_ENUM_FACTORY}) + guidBytes(factory.factoryID) +
                                intBytes({factory.resourceType}) + guidBytes(factory.factoryCityID) +
                                intBytes({factory.direction, factory.iteration});
    }
    return cells;
}

} // namespace

std::string writeMapFile(const MapContent& map, bool widthFirst) {
    const std::string size = widthFirst ? intBytes({map.width, map.height}) : intBytes({map.height, map.width});
    // Zero bytes fill the place of a double between the size and the tiles.
    std::string file = size + std::string(sizeof(double), '\0');
    const Grid<std::string> cells = cellContents(map);
    // Width and height must not exceed COLUMNS and ROWS, as both grids are indexed by these tiles.
    // Records differ in length: an empty tile takes four ints, a track six.
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) {
            const Tile tile(column, row);
            const int terrain =
                map.isWater[tile] ? Region2DProperties::TERRAIN_TYPE_WATER : Region2DProperties::TERRAIN_TYPE_GRAS;
            file += intBytes({row, column, terrain}) + cells[tile];
        }
    }
    // The connections are preceded by their number; the props after them are not.
    file += intBytes({static_cast<int>(map.connections.size())});
    for (const ConnectionMapData& connection : map.connections)
        file += guidBytes(connection.origin) + guidBytes(connection.destination) + intBytes({connection.cost});
    for (const PropMapData& prop : map.props)
        file += intBytes({prop.type, prop.layer, prop.tileIndexX, prop.tileIndexY});
    return file + std::string(TAIL_SIZE, '\0');
}

} // namespace content::maps
