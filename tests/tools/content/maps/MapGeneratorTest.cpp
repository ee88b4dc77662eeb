#include "content/maps/MapGenerator.h"

#include "content/maps/MapValidator.h"
#include "region/mapdata/MapData.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace content::maps;

namespace {

MapContent generateScenario(const std::string& name) {
    std::ostringstream sketch;
    sketch << std::ifstream(sourceFolder() + "/content/maps/" + name + ".json").rdbuf();
    return generateMap(parseScenario(sketch.str()));
}

MapData writtenAndRead(const MapContent& content) {
    MapData map;
    map.read(writeMapFile(content));
    return map;
}

} // namespace

TEST(MapGenerator, EveryScenarioReadsBackPlayable) {
    for (const char* name : {"classic", "usa", "europe"}) {
        SCOPED_TRACE(name);
        const MapContent content = generateScenario(name);
        const MapData map = writtenAndRead(content);
        EXPECT_THAT(findMapFaults(map), testing::IsEmpty());
        EXPECT_EQ(map.cities().size(), 50u);
        EXPECT_EQ(map.factories().size(), 600u);
        EXPECT_EQ(map.props().size(), content.props.size());
        EXPECT_EQ(map.connections().front().origin, content.connections.front().origin);
    }
}

TEST(MapGenerator, TheSameSketchGivesTheSameFile) {
    EXPECT_TRUE(writeMapFile(generateScenario("europe")) == writeMapFile(generateScenario("europe")));
}

TEST(MapValidator, NamesWhatIsWrong) {
    const std::pair<const char*, std::function<void(MapContent&)>> damages[] = {
        {"border", [](MapContent& map) { map.isWater[Tile(0, 9)] = false; }},
        {"in water", [](MapContent& map) { map.isWater[map.cities[0].tile()] = true; }},
        {"used twice", [](MapContent& map) { map.factories[1].factoryID = map.factories[0].factoryID; }},
        {"nearby", [](MapContent& map) { map.factories.erase(map.factories.begin(), map.factories.begin() + 50); }},
        {"too sharply", [](MapContent& map) { map.tracks[0].origin = (map.tracks[0].destination + 1) % 6; }},
        {"No track", [](MapContent& map) { map.tracks.pop_back(); }},
        {"listed twice", [](MapContent& map) { map.connections.push_back(map.connections[0]); }},
        {"no connection", [](MapContent& map) { map.connections.pop_back(); }},
        {"falls apart", [](MapContent& map) { map.connections.resize(100); }},
    };
    const MapContent sound = generateScenario("classic");
    for (const auto& [fault, damage] : damages) {
        MapContent content = sound;
        damage(content);
        EXPECT_THAT(findMapFaults(writtenAndRead(content)), testing::Contains(testing::HasSubstr(fault)));
    }
}
