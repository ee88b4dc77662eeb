/*
 * Assembles a small map file in memory and feeds it to MapData whole, cut short and damaged. The
 * same bytes serve all the tests, so the offsets used for damage and the expected values depend on
 * the layout of SMALL_MAP. A file is either read or refused with MapFileError.
 */
#include "region/mapdata/MapData.h"

#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

// Values are written in the machine's own byte order, and the offsets used further down count four
// bytes for each.
std::string mapInts(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

// The length must be given, because the first byte is zero and would otherwise end the string at
// once. Distinct bytes reveal the order in which they are read: the first three groups of the text
// come out reversed, 03020100-0504-0706.
const std::string CITY_GUID("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
const std::string FACTORY_GUID(16, '\xab');

/// Two rows of three tiles, out of order, up to the end of the connections.
const std::string SMALL_MAP = mapInts({2, 3, -1, -1}) + mapInts({1, 2, 1, 0}) + mapInts({0, 0, 0, 2}) + CITY_GUID +
                              mapInts({7}) + mapInts({0, 1, 0, 4, 4, 1}) + mapInts({0, 2, 1, 3}) + FACTORY_GUID +
                              mapInts({5}) + CITY_GUID + mapInts({2, 1}) + mapInts({1, 0, 0, 9}) +
                              mapInts({1, 1, 0, 0}) + mapInts({1}) + CITY_GUID + FACTORY_GUID + mapInts({12});
const std::string TWO_PROPS = mapInts({38, 2, 100, -20}) + mapInts({45, 3, 0, 0});

} // namespace

TEST(MapData, ReadsEveryKindOfRecord) {
    MapData map;
    map.read(SMALL_MAP + TWO_PROPS + std::string(12, '\0'));

    ASSERT_EQ(map.cities().size(), 1u);
    EXPECT_EQ(map.cities()[0].cityID, "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(map.cities()[0].lastCityNameId, 7);
    const FactoryMapData& factory = map.factories().at(0);
    EXPECT_EQ(factory.tile(), Tile(2, 0));
    EXPECT_EQ(std::tuple(factory.resourceType, factory.direction, factory.iteration), std::tuple(5, 2, 1));
    EXPECT_EQ(factory.factoryCityID, map.cities()[0].cityID);
    EXPECT_EQ(map.connections().at(0).destination, "abababab-abab-abab-abab-abababababab");
    EXPECT_EQ(map.connections().at(0).cost, 12);
    // The tile's record ends in the sides 4 and 1, which are combined into the single number 33.
    EXPECT_EQ(map.getTrackType(1, 0), 33);
    EXPECT_EQ(map.getTileType(0, 1), 9);
    const PropMapData& prop = map.props().at(0);
    EXPECT_EQ(std::tuple(prop.type, prop.layer, prop.tileIndexX, prop.tileIndexY), std::tuple(38, 2, 100, -20));
}

TEST(MapData, LookUpsOutsideTheMapStayInTheGrid) {
    MapData map;
    map.read(SMALL_MAP);
    // Column 8 falls back to the last column, 2. Below, column -1 of row 1 is the tile before it
    // in row order, again (2, 0), and row -1 ends at the first tile.
    EXPECT_EQ(map.getTileType(8, 0), MapData::MAPEDITOR_ENUM_FACTORY);
    EXPECT_EQ(map.getTileType(-1, 1), MapData::MAPEDITOR_ENUM_FACTORY);
    EXPECT_EQ(map.getTileType(0, -1), MapData::MAPEDITOR_ENUM_CITY);
    EXPECT_EQ(map.getTerrainType(9, 9), 1);
}

TEST(MapData, TheLastPropNeedsATail) {
    // A prop takes 16 bytes and counts only when more than 8 bytes follow it. With a tail of 8 the
    // second prop is dropped, with 9 it is read, and 24 zero bytes do not make a third.
    for (const auto& [tail, props] : {std::pair{8, 1u}, {9, 2u}, {24, 2u}}) {
        MapData map;
        map.read(SMALL_MAP + TWO_PROPS + std::string(tail, '\0'));
        EXPECT_EQ(map.props().size(), props) << tail;
    }
}

TEST(MapData, RefusesEveryTruncation) {
    for (std::size_t size = 0; size < SMALL_MAP.size(); ++size) {
        MapData map;
        // A copy of exactly this size keeps the rest of SMALL_MAP from lying behind the cut, where
        // a read past the end would find plausible data.
        const std::vector<char> exactCopy(SMALL_MAP.begin(), SMALL_MAP.begin() + size);
        EXPECT_THROW(map.read({exactCopy.data(), size}), MapFileError) << size;
        EXPECT_TRUE(map.width() == 0 && map.cities().empty());
    }
}

TEST(MapData, RefusesImpossibleValues) {
    // The last 40 bytes are the count (4), two identifiers (32) and the cost (4).
    const std::size_t connectionCount = SMALL_MAP.size() - 40;
    // In order: a negative number of rows, a huge number of columns, row 2 of two, column -1, side
    // 6 where sides end at 5, a negative count and a negative cost.
    const std::pair<std::size_t, int> damages[] = {
        {0, -2}, {4, 0x7fffffff}, {16, 2}, {20, -1}, {84, 6}, {connectionCount, -1}, {SMALL_MAP.size() - 4, -1}};
    for (const auto& [offset, value] : damages)
        EXPECT_THROW(MapData().read(std::string(SMALL_MAP).replace(offset, 4, mapInts({value}))), MapFileError)
            << offset;
}

TEST(MapData, AMutatedFileIsRefusedOrStaysWithinItsSize) {
    // The fixed seed makes a failing round repeatable; each round overwrites one to three bytes.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string file = SMALL_MAP + TWO_PROPS;
        for (int hit = 0; hit <= round % 3; ++hit)
            file[random.below(file.size())] = static_cast<char>(random.below(256));
        MapData map;
        try {
            map.read(file);
        } catch (const MapFileError&) {
            continue;
        }
        for (const CityMapData& city : map.cities())
            EXPECT_TRUE(city.tileIndexX < map.width() && city.tileIndexY < map.height());
        EXPECT_LT(map.getTrackType(1, 0), Tile::trackType(Tile::SIDE_COUNT, 0));
    }
}
